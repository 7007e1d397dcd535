// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/controls.h"
#include "session/settings_store.h"

namespace peldo {

inline constexpr char kDefaultName1[] = "JOUEUR 1";
inline constexpr char kDefaultName2[] = "JOUEUR 2";
// The most characters a name field takes.
inline constexpr int kMaxNameLength = 15;

// Reads "NOM1", "NOM2" and "Son" into `Edit1`, `Edit2` and `CheckBox4`. An absent value, or one stored
// as anything but text, gives its default; names get the typed names' rules: upper case, at most
// kMaxNameLength characters, control characters left out. A text that the store split at its commas is one text.
void iniread(Controls& controls, const SettingsStore& store);

// Writes `Edit1`, `Edit2` and "1"/"0" for `CheckBox4` back; false when the store cannot be written.
bool inisauve(const Controls& controls, SettingsStore& store);

} // namespace peldo
