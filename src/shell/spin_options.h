// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/game_options.h"
#include "shell/controls.h"

namespace peldo {

// The options panel's spin fields, each with the option it shows. A field's limits are its option's range in
// the settings table (session/option_settings.h) and it starts at the option's default (GameOptions{}); the
// layout gives only its place and its arrows' step.
struct SpinOption {
    SpinCtl field;
    int GameOptions::*option;
};

inline constexpr SpinOption kSpinOptions[] = {
    {ctl::pointsField, &GameOptions::targetPoints},
    {ctl::wordsField, &GameOptions::targetWords},
    {ctl::minutesField, &GameOptions::minutes},
    {ctl::secondsField, &GameOptions::secondsPerWord},
};

} // namespace peldo
