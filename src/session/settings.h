// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/game_options.h"
#include "session/settings_store.h"

#include <optional>

namespace peldo {

// The most characters a name field takes.
inline constexpr int kMaxNameLength = 15;

// The player's options as the settings file holds them, over `base`. "NOM1", "NOM2" and "Son" first: an absent
// value, or one stored as anything but text, gives its default (GameOptions{}: "JOUEUR 1", "JOUEUR 2", sound
// on); names get the typed names' rules: upper case, at most kMaxNameLength characters, control characters left
// out. A text that the store split at its commas is one text. Then the remembered options (option_settings.h),
// each left as `base` holds it when its stored value cannot be taken.
GameOptions readSettings(const SettingsStore& store, GameOptions base = GameOptions());

// The stored text cut at its first NUL; nothing when absent or not stored as text (a text split at its
// commas is joined back).
std::optional<QString> storedText(const SettingsStore& store, const char* name);

// Writes the names, "1"/"0" for the sound and the options back; false when the store cannot be written.
bool writeSettings(const GameOptions& options, SettingsStore& store);

} // namespace peldo
