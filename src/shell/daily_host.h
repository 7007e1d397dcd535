// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/game_events.h"
#include "session/statistics_view.h"
#include "shell/statistics_panel.h"
#include "words/daily_calendar.h"

#include <QDate>
#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

namespace peldo {

class Session;
class MainWindow;

// "Mot du jour" (its button and F3) and the statistics panel (F4, "Statistiques" in the results panel, Ctrl+C
// while it shows), between the window and the player's statistics.
class DailyHost : public QObject, private GameListener {
public:
    DailyHost(MainWindow& form, Session& session, QObject* parent = nullptr);

    // Today's word: a new grid, or today's result once it was played.
    void dailyClicked();
    bool toggleStatistics();
    bool copyResult() { return m_panel.copyResult(); }
    StatisticsPanel& panel() { return m_panel; }

    // The local date; tests set another clock.
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }
    // How long the finished grid shows before the panel comes over it.
    void setPanelDelay(int milliseconds) { m_showAfterGrid.setInterval(milliseconds); }

private:
    void gameEvent(const GameEvent& event) override;
    void showStatistics(const StatisticsCategory& category);
    void step(int by);
    int today() const;
    void tellProblem();
    // The calendar, read at its first use: it does not change while the game runs.
    void readCalendar();

    MainWindow& m_form;
    Session& m_session;
    StatisticsPanel m_panel;
    QTimer m_showAfterGrid;
    std::function<QDate()> m_today;
    std::vector<StatisticsCategory> m_categories;
    std::size_t m_shown = 0;
    StatisticsCategory m_lastPlayed;
    QString m_names[2];
    bool m_calendarRead = false;
    DailyCalendar m_calendar;
    CalendarLoad m_calendarLoad = CalendarLoad::Missing;
};

} // namespace peldo
