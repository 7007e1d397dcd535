// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/option_settings.h"

#include "session/settings.h"
#include "words/dictionary_format.h"

#include <cstring>

namespace peldo {
namespace {

using K = OptionKind;

// Builds a Switch row with range 0..1: true is stored as 1 and false as 0, and restoring treats
// any nonzero value as true, though readStoredOptions only ever passes 0 or 1.
template <bool GameOptions::*field>
OptionSetting switchOf(const char* key)
{
    return {key, K::Switch, 0, 1, [](const GameOptions& o) { return o.*field ? 1 : 0; },
            [](GameOptions& o, int stored) { o.*field = stored != 0; }};
}

// Builds a Number row that stores the field's value unchanged and also records the field itself,
// so numberRange can find this row by member pointer; the other builders leave that pointer null.
template <int GameOptions::*field>
OptionSetting number(const char* key, int minimum, int maximum)
{
    return {key, K::Number, minimum, maximum, [](const GameOptions& o) { return o.*field; },
            [](GameOptions& o, int stored) { o.*field = stored; }, field};
}

// The values of an enumeration in their declared order, stored as 1, 2, 3...
template <typename E, E GameOptions::*field>
OptionSetting choiceOf(const char* key, int count)
{
    // Each enumerator's underlying value is shifted up by one, so the enumerator with value 1 is
    // stored as 2 and restoring 2 gives E(1).
    return {key, K::Choice, 1, count, [](const GameOptions& o) { return 1 + int(o.*field); },
            [](GameOptions& o, int stored) { o.*field = E(stored - 1); }};
}

// The length itself, from "5 lettres" to "10 lettres". With no length chosen (0), the first button is
// written, as for a radio group with none checked.
int storedLength(const GameOptions& o)
{
    // Any length outside kMinWordLength..kMaxWordLength is written as kMinWordLength. Restoring
    // needs no check of its own because readStoredOptions only passes values within the row's
    // range.
    return o.wordLength >= kMinWordLength && o.wordLength <= kMaxWordLength ? o.wordLength : kMinWordLength;
}
void restoreLength(GameOptions& o, int stored) { o.wordLength = stored; }

// 1 "1/4 de seconde" (slow), 2 "1/8 de seconde".
int storedSpeed(const GameOptions& o) { return o.slowReveal ? 1 : 2; }
// Only 1 means slow, so a restored 2 clears slowReveal.
void restoreSpeed(GameOptions& o, int stored) { o.slowReveal = stored == 1; }

// The stored whole number, when there is one.
std::optional<int> storedNumber(const SettingsStore& store, const char* key)
{
    // An absent value, or one not stored as text, gives nothing.
    const std::optional<QString> text = storedText(store, key);
    if (!text)
        return std::nullopt;
    bool isNumber = false;
    // Surrounding blanks are ignored, so " 12 " gives 12, while "12a" or an empty text fails the
    // base-10 parse and gives nothing.
    const int number = text->trimmed().toInt(&isNumber, 10);
    return isNumber ? std::optional<int>(number) : std::nullopt;
}

} // namespace

// The table is built once, on the first call, and lives until the program ends, so pointers to its
// rows stay valid. Its row order is the order in which options are read and written.
const std::vector<OptionSetting>& optionSettings()
{
    static const std::vector<OptionSetting> rows = {
        choiceOf<Players, &GameOptions::players>("Joueurs", 3),
        {"Longueur", K::Choice, kMinWordLength, kMaxWordLength, storedLength, restoreLength},
        choiceOf<GameType, &GameOptions::type>("Partie", 2), // 1 "En points", 2 "Super Partie"
        number<&GameOptions::targetPoints>("Points", 100, 2000),
        number<&GameOptions::targetWords>("Mots", 2, 30),
        number<&GameOptions::minutes>("Minutes", 1, 30),
        switchOf<&GameOptions::secondLetter>("DeuxLettres"),
        switchOf<&GameOptions::wordTimeLimit>("LimiteMot"),
        number<&GameOptions::secondsPerWord>("Secondes", 4, 60),
        {"Vitesse", K::Choice, 1, 2, storedSpeed, restoreSpeed},
        switchOf<&GameOptions::addWordsDuringGame>("AjoutMots"),
        switchOf<&GameOptions::rareWords>("MotsRares"),
        switchOf<&GameOptions::lightLetters>("LettresClaires"),
        switchOf<&GameOptions::screenKeyboard>("ClavierEcran"),
        switchOf<&GameOptions::announceTime>("AnnoncerTemps"),
    };
    return rows;
}

// Linear search comparing C strings. The 15 keys are all distinct, so at most one row can match.
const OptionSetting* optionSetting(const char* key)
{
    for (const OptionSetting& row : optionSettings())
        if (std::strcmp(row.key, key) == 0)
            return &row;
    return nullptr;
}

// Only rows built by number() carry a field pointer. For example, &GameOptions::minutes gives {1,
// 30}, while a field stored as a Choice, such as wordLength, gives nothing.
std::optional<NumberRange> numberRange(int GameOptions::*field)
{
    for (const OptionSetting& row : optionSettings())
        if (row.kind == K::Number && row.number == field)
            return NumberRange{row.minimum, row.maximum};
    return std::nullopt;
}

// Each row is handled on its own, so one bad value never blocks the others. For example, "Mots"
// stored as 40 lies outside 2..30 and leaves targetWords as it was.
void readStoredOptions(const SettingsStore& store, GameOptions& options)
{
    for (const OptionSetting& row : optionSettings()) {
        const std::optional<int> stored = storedNumber(store, row.key);
        if (stored && *stored >= row.minimum && *stored <= row.maximum)
            row.restore(options, *stored);
    }
}

void writeStoredOptions(const GameOptions& options, SettingsStore& store)
{
    // Every row is written, whether or not it changed. Putting the values on disk is left to the
    // caller's flush.
    for (const OptionSetting& row : optionSettings())
        store.setText(QLatin1String(row.key), QString::number(row.stored(options)));
}

} // namespace peldo
