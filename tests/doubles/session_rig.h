// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "doubles/fake_platform.h"
#include "doubles/fake_session_window.h"
#include "doubles/fake_settings_store.h"
#include "doubles/recording_sound_device.h"
#include "doubles/recording_view.h"
#include "engine/engine.h"
#include "session/session.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <functional>

namespace peldo::testing {

// A desktop whose close runs the window's close handler, as closing a real window does.
class ClosingPlatform : public FakePlatform {
public:
    void closeWindow() override
    {
        FakePlatform::closeWindow();
        if (onClose)
            onClose();
    }
    std::function<void()> onClose;
};

// A game folder holding the seven needed files (two words of each length, a plain background) and a
// player data folder not made yet. Both stand in for the real folders until the fixture is destroyed.
struct GameFolders {
    GameFolders();
    ~GameFolders();

    QString gameFile(const QString& name) const { return game.filePath(name); }
    QString dataFolder() const { return data.filePath(QStringLiteral("player")); }
    void writeGameFile(const QString& name, const QByteArray& bytes) const;

    static QByteArray backgroundJpeg();
    static QByteArray readFile(const QString& path); // empty when it cannot be read

    QTemporaryDir game;
    QTemporaryDir data;
};

// A window over the doubles with its session, in whatever game and data folders are set: several of them
// over one GameFolders are several windows of the game open on the same player.
struct WindowRig {
    WindowRig();

    // Runs what waits in the event loop: the messages the session shows once the game's routine has returned.
    static void showWaitingMessages();

    ClosingPlatform platform;
    RecordingSoundDevice sound;
    CuePlayer cues{sound};
    RecordingView view; // what the window would show
    Engine engine{platform, cues};
    FakeSessionWindow window;
    FakeSettingsStore settings;
    Session session{engine, window, settings};
};

// A session over the doubles, in its own game folders.
struct SessionRig : GameFolders, WindowRig {};

} // namespace peldo::testing
