// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace peldo {

// The game's colours, as 0x00BBGGRR values.
inline constexpr int kBlack = 0x000000;
inline constexpr int kWhite = 0xFFFFFF;
inline constexpr int kRed = 0x0000FF;
inline constexpr int kYellow = 0x00FFFF;
inline constexpr int kNavy = 0x800000;
inline constexpr int kOlive = 0x008080;
inline constexpr int kPurple = 0x800080;
inline constexpr int kSilver = 0xC0C0C0;
inline constexpr int kBlue = 0xFF0000;

} // namespace peldo
