// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session/session.h"
#include "session/settings_store.h"
#include "session/window_placement.h"

#include <QObject>

#include <memory>

namespace peldo {

class DailyHost;
class MainWindow;

// Runs the start-up and close sequences of the main window: it answers the window's first activation,
// "Quitter" and the close, and holds the settings store. It lives as long as the window (its child).
class SessionHost : public QObject, private SessionWindow {
public:
    SessionHost(MainWindow& form, std::unique_ptr<SettingsStore> settings);

    Session& session() { return m_session; }
    // Full screen or framed, and where: read before the first show, written with the other settings.
    WindowPlacement& placement() { return m_placement; }
    // "Mot du jour" and the statistics panel.
    DailyHost& daily() { return *m_daily; }

private:
    void close();
    void showMinimized() override;
    void showMaximized() override;
    void setClientSize(int width, int height) override;
    void setBoardGeometry(int left, int top, int width, int height) override;

    MainWindow& m_form;
    std::unique_ptr<SettingsStore> m_settings;
    Session m_session;
    WindowPlacement m_placement;
    DailyHost* m_daily = nullptr; // a child
};

// Attaches the session to the window, with the player's settings file unless a store is given.
SessionHost& attachSession(MainWindow& form, std::unique_ptr<SettingsStore> settings = nullptr);

} // namespace peldo
