// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session/settings_store.h"

#include <QList>
#include <QRect>

namespace peldo {

// Beside "NOM1", "NOM2" and "Son": whether the game was full screen ("1" or "0"), and the framed window's
// geometry as "x,y,width,height".
inline constexpr char kSettingFullScreen[] = "PleinEcran";
inline constexpr char kSettingWindow[] = "Fenetre";

// The smallest framed window: the layout at a little over half its size stays readable.
inline constexpr int kMinWindowWidth = 640;
inline constexpr int kMinWindowHeight = 480;

struct WindowPlacement {
    bool fullScreen = true;
    // The framed window's geometry; a null rectangle for the default one, centred on its screen.
    QRect framed;
};

// The stored placement. Full screen when nothing (or no whole number) is stored; a stored geometry that
// is malformed, smaller than the smallest window, not wholly on one of `screens` or a whole screen counts as none.
WindowPlacement readWindowPlacement(const SettingsStore& store, const QList<QRect>& screens);

// Writes the choice, and the framed geometry when there is one (otherwise the stored one stays).
void writeWindowPlacement(SettingsStore& store, const WindowPlacement& placement);

} // namespace peldo
