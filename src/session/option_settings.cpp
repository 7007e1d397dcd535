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
        choice("Joueurs", 1, {ctl::onePlayer, ctl::playersTakingTurns, ctl::playersSharingGrid}),
        choice("Longueur", 5,
               {ctl::length5, ctl::length6, ctl::length7, ctl::length8, ctl::length9,
                ctl::length10}),
        choice("Partie", 1, {ctl::pointsGame, ctl::timedGame}), // 1 "En points", 2 "Super Partie"
        number("Points", ctl::pointsField, 100, 2000),
        number("Mots", ctl::wordsField, 2, 30),
        number("Minutes", ctl::minutesField, 1, 30),
        switchOf("DeuxLettres", ctl::secondLetterBox),
        switchOf("LimiteMot", ctl::wordTimeLimitBox),
        number("Secondes", ctl::secondsField, 4, 60),
        choice("Vitesse", 1, {ctl::slowReveal, ctl::fastReveal}), // 1 "1/4 de seconde", 2 "1/8 de seconde"
        switchOf("AjoutMots", ctl::addWordsBox),
        switchOf("MotsRares", ctl::rareWordsBox),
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
