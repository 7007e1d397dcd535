// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/daily_host.h"

#include "session/daily_start.h"
#include "session/session.h"
#include "shell/mainwindow.h"
#include "words/daily_calendar.h"

#include <QAbstractButton>

#include <algorithm>

namespace peldo {
namespace {

// The grid's last row, or its solution, shows this long before the panel comes.
constexpr int kPanelDelayMs = 1200;

} // namespace

// The engine reports its game events to this host from construction on. The panel is built on the
// window's own controls. The clock reads the local date until setToday replaces it.
DailyHost::DailyHost(MainWindow& form, Session& session, QObject* parent)
    : QObject(parent), m_form(form), m_session(session), m_panel(form.controls(), this),
      m_today([] { return QDate::currentDate(); })
{
    // With this registration, gameEvent receives the start, grid end and game end of every game,
    // daily or not.
    form.engine().addListener(this);
    m_showAfterGrid.setSingleShot(true);
    m_showAfterGrid.setInterval(kPanelDelayMs);
    // The delayed show opens on the default category. showStatistics falls back to the first
    // category when that one is not listed.
    connect(&m_showAfterGrid, &QTimer::timeout, this, [this] { showStatistics(StatisticsCategory{}); });
    const auto onClick = [this, &form](ButtonCtl button, auto action) {
        connect(&form.controls().button(button), &QAbstractButton::clicked, this, action);
    };
    onClick(ctl::dailyButton, [this] { dailyClicked(); });
    onClick(ctl::showStatistics, [this] { showStatistics(m_lastPlayed); });
    onClick(ctl::statsOk, [this] { m_panel.hide(); });
    onClick(ctl::statsCopy, [this] { m_panel.copyResult(); });
    // Previous and next wrap around, because step's modulo turns index 0 minus one into the last
    // category.
    onClick(ctl::statsPrevious, [this] { step(-1); });
    onClick(ctl::statsNext, [this] { step(1); });
    // Both keys report true, as handled.
    form.setStatisticsKeys([this] { return toggleStatistics(); }, [this] { return copyResult(); });
}

int DailyHost::today() const
{
    return dayNumber(m_today());
}

void DailyHost::readCalendar()
{
    if (m_calendarRead)
        return;
    m_calendarRead = true;
    m_calendarLoad = m_calendar.load(dailyCalendarPath());
}

void DailyHost::tellProblem()
{
    const QString problem = m_session.statistics().takeProblem();
    if (!problem.isEmpty())
        m_form.platform().message(problem);
}

void DailyHost::dailyClicked()
{
    Engine& engine = m_form.engine();
    // Nothing happens while a game runs or before the session reaches its Running stage, so a
    // daily grid never starts over another game.
    if (engine.gameRunning() || m_session.stage() != Session::Stage::Running)
        return;
    readCalendar();
    // chooseDaily needs the calendar's words and also how the load went, so the calendar is read
    // first. A problem that statistics recorded meanwhile is told before the choice is acted on.
    const DailyChoice choice = chooseDaily(m_session.statistics(), m_calendar, m_calendarLoad, today());
    tellProblem();
    switch (choice.action) {
    case DailyChoice::Action::Refuse:
        m_form.platform().message(choice.message);
        break;
    case DailyChoice::Action::ShowResult:
        showStatistics(StatisticsCategory{});
        break;
    case DailyChoice::Action::Play:
        engine.startDaily(DailyGrid{choice.number, choice.word});
        break;
    }
}

bool DailyHost::toggleStatistics()
{
    if (m_panel.isShown())
        m_panel.hide();
    else
        showStatistics(m_lastPlayed);
    return true;
}

void DailyHost::showStatistics(const StatisticsCategory& category)
{
    // Stopping the timer keeps a pending delayed show from reopening the panel once it has been
    // shown by hand.
    m_showAfterGrid.stop();
    Statistics& statistics = m_session.statistics();
    statistics.refresh();
    tellProblem();
    m_categories = statisticsCategories(statistics, m_form.engine().options().name1);
    const auto at = std::find(m_categories.begin(), m_categories.end(), category);
    // A category that is not listed, such as one for a name with no statistics, falls back to
    // index 0.
    m_shown = at == m_categories.end() ? 0 : std::size_t(at - m_categories.begin());
    step(0);
}

void DailyHost::step(int by)
{
    if (m_categories.empty())
        return;
    const int count = int(m_categories.size());
    // The double modulo keeps the index in range for negative steps. With 3 categories, index 0
    // and by -1 give ((-1 % 3) + 3) % 3 = 2.
    m_shown = std::size_t(((int(m_shown) + by) % count + count) % count);
    const StatisticsCategory& category = m_categories[m_shown];
    const int day = today();
    QString word;
    if (category.daily) {
        readCalendar();
        // This is the word of the last daily grid counted up to today. It is empty when the
        // calendar has none for that number, and then no word is shown.
        const QByteArray plain = m_calendar.word(lastDailyNumber(m_session.statistics(), day));
        // Spelled as the solutions are: plain capitals when the start-up found no accent table.
        if (!plain.isEmpty())
            word = m_form.engine().accents().display(plain);
    }
    m_panel.show(statisticsView(m_session.statistics(), category, day, word));
}

void DailyHost::gameEvent(const GameEvent& event)
{
    switch (event.kind) {
    case GameEventKind::GameStarted:
        m_names[0] = event.options.name1;
        m_names[1] = event.options.name2;
        m_showAfterGrid.stop();
        m_panel.hide();
        break;
    case GameEventKind::GridEnded:
        // A daily grid records the default category. Any other grid records a category made of its
        // player's name (player 2 takes the second name, any other value the first) and its
        // solution's length.
        m_lastPlayed = event.daily != 0 ? StatisticsCategory{}
                                        : StatisticsCategory{false, m_names[event.player == 2 ? 1 : 0],
                                                             int(event.solution.size())};
        break;
    case GameEventKind::GameEnded:
        // The word of the day ends with its statistics.
        if (event.daily != 0)
            m_showAfterGrid.start();
        break;
    default:
        break;
    }
}

} // namespace peldo
