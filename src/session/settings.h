// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/controls.h"
#include "session/settings_store.h"

#include <optional>

namespace peldo {

inline constexpr char kDefaultName1[] = "JOUEUR 1";
inline constexpr char kDefaultName2[] = "JOUEUR 2";
// The most characters a name field takes.
inline constexpr int kMaxNameLength = 15;

// Reads "NOM1", "NOM2" and "Son" into `nameField1`, `nameField2` and `soundBox`. An absent value, or one stored
// as anything but text, gives its default; names get the typed names' rules: upper case, at most
// kMaxNameLength characters, control characters left out. A text that the store split at its commas is one text.
// Then the remembered options (option_settings.h).
void readSettings(Controls& controls, const SettingsStore& store);

// The stored text cut at its first NUL; nothing when absent or not stored as text (a text split at its
// commas is joined back).
std::optional<QString> storedText(const SettingsStore& store, const char* name);

// Writes `nameField1`, `nameField2`, "1"/"0" for `soundBox` and the options back; false when the store cannot be
// written.
bool writeSettings(const Controls& controls, SettingsStore& store);

} // namespace peldo
