// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/daily_start.h"

#include "words/app_folder.h"

namespace peldo {

QString dailyCalendarPath()
{
    return findGameFiles().dataFolder + QLatin1String(kCalendarFile);
}

// Sets day for every status, so that a refusal can still name the day. The checks run in order: a
// calendar not loaded or with no days is NoCalendar whatever the number, then day 0 or below, then
// past the last day (day 366 of a 365-day calendar is PastTheEnd).
DailyWord calendarWord(const DailyCalendar& calendar, CalendarLoad load, int number)
{
    DailyWord found;
    found.day = number;
    if (load != CalendarLoad::Loaded || calendar.days() == 0)
        found.status = DailyWordStatus::NoCalendar;
    else if (number < 1)
        found.status = DailyWordStatus::BeforeFirstDay;
    else if (number > calendar.days())
        found.status = DailyWordStatus::PastTheEnd;
    else {
        found.status = DailyWordStatus::Found;
        found.word = calendar.word(number);
    }
    return found;
}

DailyChoice chooseDaily(Statistics& statistics, const DailyCalendar& calendar, CalendarLoad load, int today)
{
    DailyChoice choice;
    choice.number = today;
    // Refreshed first, so that a day begun in another window shows its result instead of being
    // begun again.
    statistics.refresh();
    const DailyWord day = calendarWord(calendar, load, today);
    choice.word = day.word;
    if (statistics.daily(today)) {
        choice.action = DailyChoice::Action::ShowResult;
    } else if (day.status != DailyWordStatus::Found) {
        choice.action = DailyChoice::Action::Refuse;
        choice.message = dailyWordProblem(day.status, load);
    } else {
        choice.action = DailyChoice::Action::Play;
        // Recorded as begun before the grid opens, so a grid left unfinished still counts as that
        // day's play.
        statistics.beginDaily(today, int(day.word.size()));
    }
    return choice;
}

} // namespace peldo
