// SPDX-License-Identifier: GPL-3.0-or-later
// The options remembered beside the names and the sound switch: every row of the table round trips, and a
// hand-edited value outside its range never reaches the options.
#include "doubles/fake_settings_store.h"
#include "doubles/session_rig.h"
#include "session/option_settings.h"
#include "session/settings.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>

namespace peldo::testing {
namespace {

// Every option away from its default: the last value of each choice, each switch flipped, each number at its
// maximum. Set field by field, so that a row bound to the wrong field cannot pass.
GameOptions awayFromTheDefaults()
{
    GameOptions o;
    o.players = Players::SharingGrid;
    o.wordLength = 10;
    o.type = GameType::Timed;
    o.targetPoints = 2000;
    o.targetWords = 30;
    o.minutes = 30;
    o.secondLetter = true;
    o.wordTimeLimit = true;
    o.secondsPerWord = 60;
    o.slowReveal = true;
    o.addWordsDuringGame = true;
    o.rareWords = true;
    o.lightLetters = true;
    o.screenKeyboard = false;
    o.announceTime = true;
    o.name1 = QStringLiteral("PAUL");
    o.name2 = QStringLiteral("ANNE");
    o.sound = false;
    return o;
}

TEST(OptionSettings, EveryOptionComesBackAfterAClose)
{
    const GameOptions before = awayFromTheDefaults();
    FakeSettingsStore store;
    ASSERT_TRUE(writeSettings(before, store));
    EXPECT_EQ(readSettings(store), before);

    // As the file holds them, with the encodings of the radio groups.
    const std::map<std::string, QString> written = {
        {"Joueurs", "3"},  {"Longueur", "10"},  {"Partie", "2"},    {"Points", "2000"},    {"Mots", "30"},
        {"Minutes", "30"}, {"DeuxLettres", "1"}, {"LimiteMot", "1"}, {"Secondes", "60"},   {"Vitesse", "1"},
        {"AjoutMots", "1"}, {"MotsRares", "1"},  {"LettresClaires", "1"}, {"ClavierEcran", "0"}, {"AnnoncerTemps", "1"},
    };
    ASSERT_EQ(written.size(), optionSettings().size());
    for (const OptionSetting& row : optionSettings()) {
        const QVariant value = store.values.value(QLatin1String(row.key));
        EXPECT_EQ(value.typeId(), QMetaType::QString) << row.key;
        EXPECT_EQ(value.toString(), written.at(row.key)) << row.key;
        EXPECT_NE(row.stored(before), row.stored(GameOptions())) << row.key << " was left at its default";
    }
}

// The options before any setting is read are the panels' defaults, each a value its row can store.
TEST(OptionSettings, NothingStoredGivesTheDefaults)
{
    EXPECT_EQ(readSettings(FakeSettingsStore()), GameOptions());
    // Even over options set otherwise: the names and the sound take their defaults, the rest stays.
    const GameOptions changed = awayFromTheDefaults();
    GameOptions expected = changed;
    expected.name1 = GameOptions().name1;
    expected.name2 = GameOptions().name2;
    expected.sound = GameOptions().sound;
    EXPECT_EQ(readSettings(FakeSettingsStore(), changed), expected);

    for (const OptionSetting& row : optionSettings()) {
        const int stored = row.stored(GameOptions());
        EXPECT_GE(stored, row.minimum) << row.key;
        EXPECT_LE(stored, row.maximum) << row.key;
        GameOptions restored = changed;
        row.restore(restored, stored);
        EXPECT_EQ(row.stored(restored), stored) << row.key;
    }
    // The defaults written and read back over other options are the defaults again.
    FakeSettingsStore store;
    ASSERT_TRUE(writeSettings(GameOptions(), store));
    EXPECT_EQ(readSettings(store, changed), GameOptions());
}

// The spin fields take their limits from the table.
TEST(OptionSettings, NumbersKeepTheSpinFieldsRanges)
{
    struct Range {
        const char* key;
        int GameOptions::*field;
        int minimum;
        int maximum;
    };
    const Range ranges[] = {
        {"Points", &GameOptions::targetPoints, 100, 2000},
        {"Mots", &GameOptions::targetWords, 2, 30},
        {"Minutes", &GameOptions::minutes, 1, 30},
        {"Secondes", &GameOptions::secondsPerWord, 4, 60},
    };
    for (const Range& r : ranges) {
        const std::optional<NumberRange> range = numberRange(r.field);
        ASSERT_TRUE(range) << r.key;
        EXPECT_EQ(range->minimum, r.minimum) << r.key;
        EXPECT_EQ(range->maximum, r.maximum) << r.key;
        const OptionSetting* row = optionSetting(r.key);
        ASSERT_NE(row, nullptr) << r.key;
        EXPECT_EQ(row->kind, OptionKind::Number) << r.key;
        EXPECT_EQ(row->number, r.field) << r.key;
    }
    const auto numbers = std::count_if(optionSettings().begin(), optionSettings().end(),
                                       [](const OptionSetting& row) { return row.kind == OptionKind::Number; });
    EXPECT_EQ(std::size_t(numbers), std::size(ranges));
    // The length is a choice of radio buttons, not a spin field.
    EXPECT_FALSE(numberRange(&GameOptions::wordLength));
    EXPECT_EQ(optionSetting("NOM1"), nullptr);
}

// With no length chosen, the first button is written, as for a radio group with none checked.
TEST(OptionSettings, NoLengthChosenIsWrittenAsTheFirst)
{
    GameOptions options;
    options.wordLength = 0;
    FakeSettingsStore store;
    writeStoredOptions(options, store);
    EXPECT_EQ(store.values.value(QStringLiteral("Longueur")), QStringLiteral("5"));
}

struct StoredCase {
    const char* key;
    const char* value; // the stored text
    int reads;         // the option read over the defaults, as its row stores it
};

void PrintTo(const StoredCase& c, std::ostream* out) { *out << c.key << '=' << c.value; }

class StoredOption : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredOption, AValueOutsideItsRangeLeavesTheDefault)
{
    const StoredCase& c = GetParam();
    const OptionSetting* row = optionSetting(c.key);
    ASSERT_NE(row, nullptr);
    FakeSettingsStore store;
    store.values[QLatin1String(c.key)] = QString::fromUtf8(c.value);
    const GameOptions read = readSettings(store);
    EXPECT_EQ(row->stored(read), c.reads);
    // No other option moves.
    GameOptions others = read;
    row->restore(others, row->stored(GameOptions()));
    EXPECT_EQ(others, GameOptions());
}

// Choices: Joueurs 1 one player, 2 taking turns, 3 sharing the grid; Partie 1 points, 2 Super Partie; Vitesse 1
// slow, 2 fast (the default).
INSTANTIATE_TEST_SUITE_P(
    Values, StoredOption,
    ::testing::Values(StoredCase{"Joueurs", "2", 2}, StoredCase{"Joueurs", "0", 1}, StoredCase{"Joueurs", "4", 1},
                      StoredCase{"Longueur", "10", 10}, StoredCase{"Longueur", "4", 6},
                      StoredCase{"Longueur", "11", 6}, StoredCase{"Longueur", "-6", 6},
                      StoredCase{"Partie", "2", 2}, StoredCase{"Partie", "3", 1},
                      StoredCase{"Points", "2000", 2000}, StoredCase{"Points", "5000", 100},
                      StoredCase{"Points", "99", 100}, StoredCase{"Points", "1e3", 100},
                      StoredCase{"Points", " 150 ", 150}, StoredCase{"Mots", "1", 10}, StoredCase{"Mots", "31", 10},
                      StoredCase{"Minutes", "0", 5}, StoredCase{"Minutes", "99999999999", 5},
                      StoredCase{"Secondes", "3", 10}, StoredCase{"Secondes", "60", 60},
                      StoredCase{"DeuxLettres", "1", 1}, StoredCase{"DeuxLettres", "2", 0},
                      StoredCase{"DeuxLettres", "oui", 0}, StoredCase{"LimiteMot", "-1", 0},
                      StoredCase{"Vitesse", "1", 1}, StoredCase{"Vitesse", "0", 2}, StoredCase{"AjoutMots", "1", 1},
                      StoredCase{"Longueur", "", 6}, StoredCase{"ClavierEcran", "0", 0},
                      StoredCase{"ClavierEcran", "2", 1}),
    [](const auto& info) {
        std::string name = std::string(info.param.key) + "_" + std::to_string(info.index);
        return name;
    });

TEST(OptionSettings, ASuperPartieStoredForTwoPlayersStartsForOne)
{
    SessionRig rig;
    rig.settings.values[QStringLiteral("Partie")] = QStringLiteral("2");
    rig.settings.values[QStringLiteral("Joueurs")] = QStringLiteral("3");
    rig.session.startUp();
    const GameOptions& options = rig.engine.playerOptions();
    EXPECT_TRUE(options.timed());
    EXPECT_EQ(options.players, Players::One);
    // The window hears of the settled options once, and shows them.
    EXPECT_EQ(rig.view.optionsChanges, 1);
    EXPECT_EQ(rig.view.options, options);
}

} // namespace
} // namespace peldo::testing
