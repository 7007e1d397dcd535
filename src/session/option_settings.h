// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/controls.h"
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

struct OptionSetting {
    const char* name;
    OptionKind kind;
    int minimum = 0;
    int maximum = 1;
    // A switch's check box, or a choice's radio buttons in order.
    std::vector<ToggleCtl> toggles{};
    // A number's spin field.
    std::optional<SpinCtl> field{};
};

// Every option of the options and dictionary panels that is remembered between runs. A new check box is one
// more Switch row here.
const std::vector<OptionSetting>& optionSettings();

// Puts each stored option into its controls. An absent value, one not stored as a whole number, or one
// outside its range leaves the controls as they are (the layout's defaults at start-up).
void readOptions(Controls& controls, const SettingsStore& store);

// Writes every option from its controls.
void writeOptions(const Controls& controls, SettingsStore& store);

} // namespace peldo
