// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/game_options.h"
#include "session/settings_store.h"

#include <optional>
#include <vector>

namespace peldo {

// How an option sits in the settings section, beside "NOM1", "NOM2" and "Son", as text like them.
enum class OptionKind {
    Switch, // a check box: "1" or "0"
    Number, // a spin field: its value in decimal, within minimum..maximum
    Choice, // a group of radio buttons: minimum for the first button, minimum + 1 for the next...
};

// One remembered option: its key, how it is stored, and its field of GameOptions.
struct OptionSetting {
    const char* key;
    OptionKind kind;
    int minimum;
    int maximum;
    // The option as the file holds it (within minimum..maximum for every value the panels can hold), and back.
    int (*stored)(const GameOptions& options);
    void (*restore)(GameOptions& options, int stored);
    // A number's field: its spin field takes minimum..maximum as its limits.
    int GameOptions::*number = nullptr;
};

// Every option of the options and dictionary panels that is remembered between runs, each once. A new check
// box is one more Switch row here.
const std::vector<OptionSetting>& optionSettings();

// The row of a key; nullptr when no option is stored under it.
const OptionSetting* optionSetting(const char* key);

struct NumberRange {
    int minimum;
    int maximum;
};

// The limits of a number option, for its spin field (numberRange(&GameOptions::targetPoints)); nothing for a
// field that is not remembered as a number.
std::optional<NumberRange> numberRange(int GameOptions::*field);

// Puts each stored option into `options`. An absent value, one not stored as a whole number, or one outside its
// range leaves the option as it was.
void readStoredOptions(const SettingsStore& store, GameOptions& options);

// Writes every option of the table.
void writeStoredOptions(const GameOptions& options, SettingsStore& store);

} // namespace peldo
