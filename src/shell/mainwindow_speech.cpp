// SPDX-License-Identifier: GPL-3.0-or-later
// What a blind player hears: the game's news told to the screen reader as they happen, the board and the
// time on demand, and the pop-up panels kept as dialogs for the keyboard.
#include "shell/accessibility.h"
#include "shell/dialog_focus.h"
#include "shell/full_screen_view.h"
#include "shell/mainwindow.h"
#include "shell/news_point.h"
#include "shell/panel_table.h"
#include "shell/statistics_panel.h"
#include "widgets/picture_box.h"

#include <QAccessible>
#include <QApplication>
#include <QProcess>
#include <QTimer>
#include <QVariant>

namespace peldo {
namespace {

// How long the desktop takes to give an activated window its focus back.
constexpr int kSettleMilliseconds = 150;

// Tells when a window of the application is activated.
class ActivationWatch : public QObject {
public:
    ActivationWatch(QObject* parent, std::function<void(QObject*)> activated)
        : QObject(parent), m_activated(std::move(activated))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            m_activated(watched);
        return false;
    }

private:
    std::function<void(QObject*)> m_activated;
};

} // namespace

void MainWindow::createSpeech()
{
    m_newsPoint = std::make_unique<NewsPoint>(*m_boardPicture);
    m_news.setNewsHandler([this] { newsArrived(); });
    m_news.setNewsTold([this] { return listening(); });
    // The clocks' thresholds are said to a screen reader, or to a player who asked for them.
    m_news.setTimeTold([this] { return listening() || m_engine.options().announceTime; });
    m_engine.addListener(&m_news);

    std::vector<QWidget*> panels;
    for (const PanelRow& row : kPanels)
        panels.push_back(m_controls.widget(row.panel));
    m_dialogs = new DialogFocus(*this, panels);
    m_dialogs->setOpenHandler([this](QWidget* panel) { panelOpening(panel); });
    // The statistics open on what a player does next, and the keyboard goes on from the button that starts a
    // game once they close.
    m_dialogs->setPlaces(m_controls.widget(ctl::statsPanel), [this] { return statisticsEntry(m_controls); },
                         m_controls.widget(ctl::startButton));
    m_dialogs->setReturnHandler([this](QWidget* where) { return returnFocusFromPanels(where); });
    new ActivationWatch(this, [this](QObject* window) {
        if (window == hostWindow(this))
            windowBack();
    });
}

bool MainWindow::windowActive() const
{
    const QWidget* window = hostWindow(const_cast<MainWindow*>(this));
    return window && window->isActiveWindow();
}

bool MainWindow::listening() const
{
    return m_listening ? m_listening() : QAccessible::isActive();
}

void MainWindow::newsArrived()
{
    // Everything one move of the game leads to (a row, the grid it ends, the scores, the next grid) is
    // said at once, when the game has done acting: a new focus cuts short what the screen reader says.
    if (m_newsDue)
        return;
    m_newsDue = true;
    QTimer::singleShot(0, this, [this] { sayNews(); });
}

void MainWindow::sayNews()
{
    m_newsDue = false;
    if (!m_news.hasNews())
        return;
    if (!listening()) {
        // Only the time is told then, and the game says it in its own voice.
        speakInOwnVoice(m_news.take());
        return;
    }
    // A panel keeps the keyboard: its news wait until it closes. A window in the background (a question
    // box is open, or was just closed) sends no change of focus: they wait until it is active again.
    if (m_dialogs->top() || !windowActive())
        return;
    m_newsPoint->say(m_news.take());
}

void MainWindow::windowBack()
{
    if (!listening())
        return;
    // The window is active again (a question box closed, the player came back to the game): once its own
    // focus has settled, which the screen reader hears as the window's name alone, the news that waited are
    // said, or else the control with the focus is named again.
    QTimer::singleShot(kSettleMilliseconds, this, [this] {
        if (!windowActive())
            return;
        if (m_news.hasNews()) {
            sayNews();
        } else if (QWidget* focused = QWidget::focusWidget(); focused && !m_newsPoint->holds(focused)) {
            focused->clearFocus();
            focused->setFocus(Qt::ActiveWindowFocusReason);
        }
    });
}

void MainWindow::panelOpening(QWidget* panel)
{
    // The message panel says the news that led to it first: the last row, the grid found, the scores.
    if (panel == m_controls.widget(ctl::messagePanel))
        panel->setProperty(kSpokenLead, listening() ? m_news.take() : QString());
}

bool MainWindow::returnFocusFromPanels(QWidget* where)
{
    if (!m_engine.gameRunning() || !listening() || (where && where != m_boardPicture && !m_newsPoint->holds(where)))
        return false;
    // Back to the board: the news that waited, or else the board itself.
    m_newsPoint->say(m_news.hasNews() ? m_news.take() : boardAloud());
    return true;
}

QString MainWindow::boardAloud() const
{
    const QString scores = m_news.scores();
    return m_engine.boardReading() + (scores.isEmpty() ? QString() : QLatin1Char(' ') + scores + QLatin1Char('.'));
}

bool MainWindow::readBoardAloud()
{
    if (!listening() || m_dialogs->top())
        return false;
    m_newsPoint->say(boardAloud());
    return true;
}

bool MainWindow::sayTimeLeft()
{
    const GameOptions o = m_engine.options();
    const bool ownVoice = !listening() && o.announceTime;
    if ((!listening() && !ownVoice) || m_dialogs->top())
        return false;
    const GameState& e = m_engine.state();
    const QString text = timeLeftNews(m_engine.gameRunning(), o.timed() ? std::max(0, e.gameSecondsLeft) : -1,
                                      o.wordTimeLimit ? std::max(0, e.wordSecondsLeft) : -1);
    if (ownVoice)
        speakInOwnVoice(text);
    else
        m_newsPoint->say(text);
    return true;
}

void MainWindow::speakInOwnVoice(const QString& text)
{
    if (m_voice)
        m_voice(text);
    else
        QProcess::startDetached(QStringLiteral("spd-say"), {QStringLiteral("--language"), QStringLiteral("fr"), text});
}

} // namespace peldo
