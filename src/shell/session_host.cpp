// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/session_host.h"

#include "shell/daily_host.h"
#include "shell/full_screen_view.h"
#include "shell/mainwindow.h"
#include "session/qt_settings_store.h"
#include "shell/window_mode.h"

#include <QCoreApplication>

namespace peldo {

SessionHost::SessionHost(MainWindow& form, std::unique_ptr<SettingsStore> settings)
    : QObject(&form), m_form(form), m_settings(std::move(settings)),
      m_session(form.engine(), *this, *m_settings),
      m_placement(readWindowPlacement(*m_settings, screenGeometries()))
{
    form.setFirstActivationHandler([this] { m_session.startUp(); });
    form.setQuitHandler([this] { m_session.quitClicked(); });
    form.setCloseHandler([this] { close(); });
    // The word of the day and the statistics panel.
    m_daily = new DailyHost(form, m_session, this);
    // Logging out ends the application without closing its windows: save as a close does.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { close(); });
}

// The window's mode and geometry join the settings the close writes.
void SessionHost::close()
{
    if (m_session.stage() != Session::Stage::Closed && m_session.settingsRead())
        writeWindowPlacement(*m_settings, currentPlacement(*hostWindow(&m_form), m_placement));
    m_session.closeDown();
}

// The window stays on screen while the files load: the load is short, a full-screen window that
// vanishes and comes back only flickers, and a minimised window could hide the missing-files box.
void SessionHost::showMinimized() {}

// A borderless game window covers the whole screen: its maximised state is full screen.
void SessionHost::showMaximized()
{
    QWidget* window = hostWindow(&m_form);
    // A player who chose a framed window (F11) while the files loaded keeps it.
    if (window->isFullScreen() || !window->isVisible())
        showFullScreenOn(*window, window->screen() ? window->screen() : screenUnderMouse());
    else
        window->activateWindow();
}

void SessionHost::setClientSize(int width, int height)
{
    m_form.setFixedSize(width, height);
}

void SessionHost::setBoardGeometry(int left, int top, int width, int height)
{
    m_form.controls().widget(ctl::boardPicture)->setGeometry(left, top, width, height);
}

SessionHost& attachSession(MainWindow& form, std::unique_ptr<SettingsStore> settings)
{
    if (!settings)
        settings = std::make_unique<QtSettingsStore>();
    // Owned by the window, as a child object.
    return *new SessionHost(form, std::move(settings));
}

} // namespace peldo
