// SPDX-License-Identifier: GPL-3.0-or-later
// What "Mot du jour" does today: a new grid, today's result, or why there is no word.
#pragma once

#include "session/statistics.h"
#include "words/daily_calendar.h"

#include <QByteArray>
#include <QString>

namespace peldo {

struct DailyChoice {
    enum class Action {
        Play,       // today's word was never begun: it is recorded as begun, the grid can start
        ShowResult, // today's word was played (or begun and left): its result is shown instead
        Refuse,     // the calendar has no word for today
    };
    Action action = Action::Refuse;
    int number = 0;
    QByteArray word;  // the day's word when the calendar gives it
    QString message;  // Refuse: what to tell the player
};

// The calendar, beside the dictionary files.
QString dailyCalendarPath();

// The word of day `number` in a calendar read with `load`, or why there is none.
DailyWord calendarWord(const DailyCalendar& calendar, CalendarLoad load, int number);

// Decides for day `today`, after taking in what another window recorded.
DailyChoice chooseDaily(Statistics& statistics, const DailyCalendar& calendar, CalendarLoad load, int today);

} // namespace peldo
