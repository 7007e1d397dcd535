// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/full_screen_view.h"
#include "shell/mainwindow.h"
#include "shell/openal_sound_device.h"
#include "shell/session_host.h"
#include "shell/sound_focus.h"
#include "shell/termination_signals.h"

#include <QApplication>
#include <QScreen>
#include <QStyleFactory>

#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QUILVANE PELDO"));
    QApplication::setApplicationDisplayName(QStringLiteral("QUILVANE PELDO"));
    // The classic desktop look the layout was drawn for.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);

    // The default output of the desktop; without one the game runs silently and never waits for a cue.
    peldo::OpenAlSoundDevice sound;
    auto form = std::make_unique<peldo::TForm1>(sound);
    // Start-up at the first activation, "Quitter" and the close, with the player's settings file.
    peldo::attachSession(*form);
    peldo::FullScreenView view(std::move(form));
    // Covers the screen at its current mode; the geometry also holds where no window manager applies
    // the full-screen state.
    view.setWindowFlag(Qt::FramelessWindowHint);
    view.setGeometry(QGuiApplication::primaryScreen()->geometry());
    view.showFullScreen();
    view.activateWindow();
    peldo::muteWhileInBackground(sound, &view);
    peldo::closeOnTerminationSignals(view);
    return app.exec();
}
