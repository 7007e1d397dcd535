// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace peldo {

// The faces of the layout, at their pixel heights. The metric-compatible Liberation faces stand in for the
// classic desktop ones, so every caption keeps the width the layout was drawn for.
enum class FontRole {
    Window,        // "MS Sans Serif" 11 px bold: the window's font
    WindowRegular, // "MS Sans Serif" 11 px
    CourierBold13, // "Courier New" 13 px bold
    Courier12,     // "Courier New" 12 px
    ArialBold12,   // "Arial" 12 px bold
    ArialBlack13,  // "Arial Black" 13 px
};

} // namespace peldo
