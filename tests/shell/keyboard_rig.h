// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "doubles/fake_platform.h"
#include "doubles/recording_sound_device.h"
#include "named_widget.h"
#include "shell/full_screen_view.h"
#include "shell/mainwindow.h"
#include "support/plain_jpeg.h"

#include <QApplication>
#include <QKeyEvent>

#include <cstring>
#include <memory>

namespace peldo::testing {

// A key pressed and let go on `target`, as the keyboard sends it; the events it posts are left queued.
inline void pressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = {})
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &up);
}

// The next game draws `word`: its length's table holds it alone, over a plain grey board.
inline void holdOnlyWord(Engine& engine, const char* word)
{
    engine.state().background.setData(plainBoardJpeg(QColor(90, 90, 90)));
    const auto length = static_cast<int>(std::strlen(word));
    WordTable& table = engine.state().wordTables[length];
    table.clear();
    table.append(word);
    engine.state().wordCounts[length] = table.stored();
}

// The real window inside the full-screen view, where it lives on a desktop: 1024x768, active, no grid held
// back; the keys reach the controls through the view.
struct ViewedFormRig {
    ViewedFormRig()
    {
        auto owned = std::make_unique<MainWindow>(sound, &platform);
        form = owned.get();
        view = std::make_unique<FullScreenView>(std::move(owned));
        form->engine().setMessageShowing(false);
        view->resize(1024, 768);
        view->show();
        view->activateWindow();
        QApplication::processEvents();
    }

    RecordingSoundDevice sound;
    FakePlatform platform;
    MainWindow* form = nullptr; // owned by the view
    std::unique_ptr<FullScreenView> view;
};

} // namespace peldo::testing
