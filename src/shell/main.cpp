// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/command_line.h"
#include "shell/full_screen_view.h"
#include "shell/window_mode.h"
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
    // --help and --version answer before any window exists, so they work without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (const auto status = peldo::answerCommandLine(arguments))
        return *status;

    QApplication app(argc, argv);
    peldo::ignoreFileSizeSignal();
    QApplication::setApplicationName(QStringLiteral("QUILVANE PELDO"));
    QApplication::setApplicationDisplayName(QStringLiteral("QUILVANE PELDO"));
    // The launcher's name: the desktop shows the window under the launcher's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(PELDO_APP_ID));
    // The classic desktop look the layout was drawn for.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(style);

    // The default output of the desktop; without one the game runs silently and never waits for a cue.
    peldo::OpenAlSoundDevice sound;
    auto form = std::make_unique<peldo::MainWindow>(sound);
    // Start-up at the first activation, "Quitter" and the close, with the player's settings file.
    peldo::SessionHost& host = peldo::attachSession(*form);
    peldo::MainWindow& window = *form;
    peldo::FullScreenView view(std::move(form));
    // A framed window's title bar: the game's name alone (the form's caption would read "QUILVANE — QUILVANE
    // PELDO", as the desktop adds the application's name to any other title).
    view.setWindowTitle(QApplication::applicationDisplayName());
    // The board is painted at the resolution it is shown at.
    view.setFitHandler([&window](double scale, double ratio) { window.showBoardAtScale(scale, ratio); });
    window.setFullScreenToggle([&view, &host] { peldo::toggleFullScreen(view, &host.placement()); });
    // Covers the screen under the mouse at its current mode, unless the player left the game in a window.
    peldo::showAtStart(view, host.placement());
    peldo::muteWhileInBackground(sound, &view);
    peldo::closeOnTerminationSignals(view);
    const int status = app.exec();
    // A start that found a needed file missing has shown its message; the status tells a script as well.
    return host.session().startFailed() ? 1 : status;
}
