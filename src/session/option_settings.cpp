// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/option_settings.h"

#include "session/settings.h"

#include <optional>

namespace peldo {
namespace {

using K = OptionKind;

OptionSetting choice(const char* name, int first, std::initializer_list<ToggleCtl> buttons)
{
    return {name, K::Choice, first, first + int(buttons.size()) - 1, buttons};
}

OptionSetting number(const char* name, SpinCtl field, int minimum, int maximum)
{
    return {name, K::Number, minimum, maximum, {}, field};
}

OptionSetting switchOf(const char* name, ToggleCtl box) { return {name, K::Switch, 0, 1, {box}}; }

// The stored whole number, when there is one.
std::optional<int> storedNumber(const SettingsStore& store, const char* name)
{
    const std::optional<QString> text = storedText(store, name);
    if (!text)
        return std::nullopt;
    bool isNumber = false;
    const int number = text->trimmed().toInt(&isNumber, 10);
    return isNumber ? std::optional<int>(number) : std::nullopt;
}

} // namespace

const std::vector<OptionSetting>& optionSettings()
{
    static const std::vector<OptionSetting> rows = {
        choice("Joueurs", 1, {ctl::RadioButton1, ctl::RadioButton2, ctl::RadioButton3}),
        choice("Longueur", 5,
               {ctl::RadioButton8, ctl::RadioButton9, ctl::RadioButton10, ctl::RadioButton11, ctl::RadioButton12,
                ctl::RadioButton13}),
        choice("Partie", 1, {ctl::RadioButton4, ctl::RadioButton5}), // 1 "En points", 2 "Super Partie"
        number("Points", ctl::SpinEdit2, 100, 2000),
        number("Mots", ctl::SpinEdit1, 2, 30),
        number("Minutes", ctl::SpinEdit4, 1, 30),
        switchOf("DeuxLettres", ctl::CheckBox3),
        switchOf("LimiteMot", ctl::CheckBox1),
        number("Secondes", ctl::SpinEdit3, 4, 60),
        choice("Vitesse", 1, {ctl::RadioButton6, ctl::RadioButton7}), // 1 "1/4 de seconde", 2 "1/8 de seconde"
        switchOf("AjoutMots", ctl::CheckBox2),
        switchOf("MotsRares", ctl::CheckBox5),
        switchOf("LettresClaires", ctl::lightLetters),
        switchOf("ClavierEcran", ctl::screenKeyboard),
        switchOf("AnnoncerTemps", ctl::announceTime),
    };
    return rows;
}

void readOptions(Controls& controls, const SettingsStore& store)
{
    for (const OptionSetting& row : optionSettings()) {
        const std::optional<int> stored = storedNumber(store, row.name);
        if (!stored || *stored < row.minimum || *stored > row.maximum)
            continue;
        switch (row.kind) {
        case K::Switch: controls.setChecked(row.toggles.front(), *stored != 0); break;
        case K::Number: controls.setValue(*row.field, *stored); break;
        case K::Choice: controls.setChecked(row.toggles[std::size_t(*stored - row.minimum)], true); break;
        }
    }
}

void writeOptions(const Controls& controls, SettingsStore& store)
{
    for (const OptionSetting& row : optionSettings()) {
        int value = 0;
        switch (row.kind) {
        case K::Switch: value = controls.isChecked(row.toggles.front()) ? 1 : 0; break;
        case K::Number: value = controls.value(*row.field); break;
        case K::Choice:
            value = row.minimum;
            for (std::size_t i = 0; i < row.toggles.size(); ++i)
                if (controls.isChecked(row.toggles[i]))
                    value = row.minimum + int(i);
            break;
        }
        store.setText(QLatin1String(row.name), QString::number(value));
    }
}

} // namespace peldo
