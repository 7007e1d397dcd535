// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/option_settings.h"

#include "session/settings.h"

#include <optional>

namespace peldo {
namespace {

using K = OptionKind;

OptionSetting choice(const char* name, int first, std::initializer_list<Ctl> buttons)
{
    OptionSetting row{name, K::Choice, first, first + int(buttons.size()) - 1};
    std::copy(buttons.begin(), buttons.end(), row.controls.begin());
    row.count = int(buttons.size());
    return row;
}

OptionSetting number(const char* name, Ctl field, int minimum, int maximum)
{
    return {name, K::Number, minimum, maximum, {field}};
}

OptionSetting switchOf(const char* name, Ctl box) { return {name, K::Switch, 0, 1, {box}}; }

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
        choice("Joueurs", 1, {Ctl::RadioButton1, Ctl::RadioButton2, Ctl::RadioButton3}),
        choice("Longueur", 5,
               {Ctl::RadioButton8, Ctl::RadioButton9, Ctl::RadioButton10, Ctl::RadioButton11, Ctl::RadioButton12,
                Ctl::RadioButton13}),
        choice("Partie", 1, {Ctl::RadioButton4, Ctl::RadioButton5}), // 1 "En points", 2 "Super Partie"
        number("Points", Ctl::SpinEdit2, 100, 2000),
        number("Mots", Ctl::SpinEdit1, 2, 30),
        number("Minutes", Ctl::SpinEdit4, 1, 30),
        switchOf("DeuxLettres", Ctl::CheckBox3),
        switchOf("LimiteMot", Ctl::CheckBox1),
        number("Secondes", Ctl::SpinEdit3, 4, 60),
        choice("Vitesse", 1, {Ctl::RadioButton6, Ctl::RadioButton7}), // 1 "1/4 de seconde", 2 "1/8 de seconde"
        switchOf("AjoutMots", Ctl::CheckBox2),
        switchOf("MotsRares", Ctl::CheckBox5),
        switchOf("LettresClaires", Ctl::lightLetters),
        switchOf("ClavierEcran", Ctl::screenKeyboard),
        switchOf("AnnoncerTemps", Ctl::announceTime),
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
        case K::Switch: controls.setChecked(row.controls[0], *stored != 0); break;
        case K::Number: controls.setValue(row.controls[0], *stored); break;
        case K::Choice: controls.setChecked(row.controls[std::size_t(*stored - row.minimum)], true); break;
        }
    }
}

void writeOptions(const Controls& controls, SettingsStore& store)
{
    for (const OptionSetting& row : optionSettings()) {
        int value = 0;
        switch (row.kind) {
        case K::Switch: value = controls.isChecked(row.controls[0]) ? 1 : 0; break;
        case K::Number: value = controls.value(row.controls[0]); break;
        case K::Choice:
            value = row.minimum;
            for (int i = 0; i < row.count; ++i)
                if (controls.isChecked(row.controls[std::size_t(i)]))
                    value = row.minimum + i;
            break;
        }
        store.setText(QLatin1String(row.name), QString::number(value));
    }
}

} // namespace peldo
