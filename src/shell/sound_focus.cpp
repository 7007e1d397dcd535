// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/sound_focus.h"

#include "shell/openal_sound_device.h"

#include <QGuiApplication>

namespace peldo {

void muteWhileInBackground(OpenAlSoundDevice& device, QObject* context)
{
    // With no GUI application there is no state signal, so nothing is connected and the device is
    // left as it is.
    if (!qGuiApp)
        return;
    // Every state other than Active mutes, whether the application is only inactive, hidden or
    // suspended.
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, context,
                     [&device](Qt::ApplicationState state) { device.setMuted(state != Qt::ApplicationActive); });
}

} // namespace peldo
