// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "doubles/fake_platform.h"
#include "doubles/recording_sound_device.h"
#include "named_widget.h"
#include "shell/mainwindow.h"

#include <QAbstractButton>
#include <QApplication>

namespace peldo::testing {

// The real window on the offscreen platform, with a scripted desktop and a recording mixer.
struct FormRig {
    FormRig()
    {
        form.show();
        form.activateWindow();
        QApplication::processEvents();
    }

    template <typename T = QWidget>
    T* get(const char* name) const
    {
        return widgetNamed<T>(form, name);
    }

    void click(const char* button) const { get<QAbstractButton>(button)->click(); }

    RecordingSoundDevice sound;
    FakePlatform platform;
    MainWindow form{sound, &platform};
};

} // namespace peldo::testing
