// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace peldo {

// Every word found is worth the same; a Super Partie counts its words through the score.
inline constexpr int kPointsPerWord = 50;

} // namespace peldo
