// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles/fake_settings_store.h"
#include "session/settings.h"
#include "words/code_page.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace peldo::testing {
namespace {

// What the store holds (an invalid QVariant: absent) and the options `readSettings` gives.
struct ReadCase {
    const char* name;
    QVariant player1Name;
    QVariant player2Name;
    QVariant son;
    QString edit1;
    QString edit2;
    bool sound;
};

class SettingsRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SettingsRead, ShowsTheStoredValuesOrTheDefaults)
{
    const ReadCase& c = GetParam();
    FakeSettingsStore store;
    if (c.player1Name.isValid())
        store.values[QStringLiteral("NOM1")] = c.player1Name;
    if (c.player2Name.isValid())
        store.values[QStringLiteral("NOM2")] = c.player2Name;
    if (c.son.isValid())
        store.values[QStringLiteral("Son")] = c.son;
    // What the options held before does not count: an absent value gives its default.
    GameOptions base;
    base.name1 = QStringLiteral("layout");
    base.sound = !c.sound;

    // The store's log must then show the three keys read in the order NOM1, NOM2, Son, followed by
    // the entries optionLog gives for the remaining options.
    const GameOptions read = readSettings(store, base);

    EXPECT_EQ(read.name1, c.edit1);
    EXPECT_EQ(read.name2, c.edit2);
    EXPECT_EQ(read.sound, c.sound);
    // A name goes into the results file as it is shown.
    for (const QString& name : {read.name1, read.name2})
        EXPECT_EQ(decodeCp1252(encodeCp1252(name)), name);
    // The three first, then the options.
    EXPECT_EQ(store.log, QStringList({"read NOM1", "read NOM2", "read Son"}) + optionLog("read "));
}

// A default-constructed QVariant is invalid, so each case field set to kAbsent leaves its key out
// of the store.
const QVariant kAbsent;
// Names expected when the key is absent, or holds something other than text.
const QString kOne = QStringLiteral("JOUEUR 1");
const QString kTwo = QStringLiteral("JOUEUR 2");

// Each case's name becomes its test name. Son is off only when its text reads as zero up to a NUL:
// "0" and "0\0009" are off, while "2", "-1", "abc" and "" are on. A name is cut at its first NUL,
// stripped of control characters, upper-cased, then cut to fifteen characters. For example, six
// line feeds followed by seventeen lowercase letters leave seventeen letters after stripping, and
// the first fifteen become "ABCDEFGHIJKLMNO".
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsRead,
    ::testing::Values(
        ReadCase{"nothingStored", kAbsent, kAbsent, kAbsent, kOne, kTwo, true},
        ReadCase{"storedValues", QStringLiteral("PAUL"), QStringLiteral("ANNE"), QStringLiteral("1"), "PAUL", "ANNE",
                 true},
        ReadCase{"soundZeroIsOff", kAbsent, kAbsent, QStringLiteral("0"), kOne, kTwo, false},
        ReadCase{"soundTwoIsOn", kAbsent, kAbsent, QStringLiteral("2"), kOne, kTwo, true},
        ReadCase{"soundMinusOneIsOn", kAbsent, kAbsent, QStringLiteral("-1"), kOne, kTwo, true},
        ReadCase{"soundNotANumberIsOn", kAbsent, kAbsent, QStringLiteral("abc"), kOne, kTwo, true},
        ReadCase{"soundEmptyIsOn", kAbsent, kAbsent, QString(""), kOne, kTwo, true},
        ReadCase{"soundZeroBeforeNulIsOff", kAbsent, kAbsent, QString::fromLatin1("0\0" "9", 3), kOne, kTwo, false},
        ReadCase{"emptyNameStaysEmpty", QString(""), kAbsent, kAbsent, "", kTwo, true},
        ReadCase{"longLowerCaseNameCutToFifteenInUpperCase", kAbsent, QStringLiteral("abcdefghijklmnopqrst"), kAbsent,
                 kOne, "ABCDEFGHIJKLMNO", true},
        ReadCase{"lineBreakAndOtherControlsLeftOut", QString::fromUtf8("LIGNE1\r\nLIGNE2"),
                 QString::fromUtf8("A\tB\x7f" "C\u0085D"), kAbsent, "LIGNE1LIGNE2", "ABCD", true},
        ReadCase{"controlsLeftOutBeforeTheCut", QStringLiteral("\n\n\n\n\n\nabcdefghijklmnopq"), kAbsent, kAbsent,
                 "ABCDEFGHIJKLMNO", kTwo, true},
        ReadCase{"accentedNameInUpperCase", QString::fromUtf8("émile"), kAbsent, kAbsent, QString::fromUtf8("ÉMILE"),
                 kTwo, true},
        // Names hold what the results file can hold: what it cannot shows as the "?" the file will hold. The
        // settings file reads a byte that is not UTF-8 as U+FFFD.
        ReadCase{"euroAndOeAreKept", QString::fromUtf8("€ œuvre"), kAbsent, kAbsent, QString::fromUtf8("€ ŒUVRE"), kTwo,
                 true},
        ReadCase{"charactersTheResultsFileCannotHoldShowAsQuestionMarks", QString::fromUtf8("Ωmega µ 😀"),
                 QString::fromUtf8("PAUL\uFFFD"), kAbsent, "?MEGA ? ?", "PAUL?", true},
        ReadCase{"nameCutAtItsFirstNul", QString::fromLatin1("PAUL\0XY", 7), kAbsent, kAbsent, "PAUL", kTwo, true},
        // A text split at its commas by the store is one name.
        ReadCase{"nameWithACommaIsOneName", kAbsent, QStringList{"ALICE", "bob"}, kAbsent, kOne, "ALICE, BOB", true},
        // A value of another type (a number, bytes) counts as absent.
        ReadCase{"numberNameIsAbsent", QVariant(12), kAbsent, kAbsent, kOne, kTwo, true},
        ReadCase{"numberSoundIsAbsent", kAbsent, kAbsent, QVariant(0), kOne, kTwo, true},
        ReadCase{"bytesSoundIsAbsent", kAbsent, kAbsent, QByteArray("0"), kOne, kTwo, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsWrite, WritesTheThreeFieldsAsTextInOrder)
{
    FakeSettingsStore store;
    GameOptions options;
    options.name1 = QStringLiteral("PAUL");
    // A null name must still be written as an empty text, as the NOM2 check below shows.
    options.name2 = QString();
    // Both sound values are written, to show true becomes "1" and false becomes "0".
    for (const bool sound : {false, true}) {
        options.sound = sound;
        // The log is cleared so that each pass compares only the entries of its own write.
        store.log.clear();
        EXPECT_TRUE(writeSettings(options, store));
        EXPECT_EQ(store.log, QStringList({"write NOM1", "write NOM2", "write Son"}) + optionLog("write "));
        EXPECT_EQ(store.values.value(QStringLiteral("NOM1")), QStringLiteral("PAUL"));
        EXPECT_EQ(store.values.value(QStringLiteral("NOM2")), QString(""));
        EXPECT_EQ(store.values.value(QStringLiteral("Son")), sound ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

// A value normalised on reading is written back in its normalised form: twenty lowercase letters
// return as their first fifteen in upper case.
TEST(SettingsWrite, ALongNameReadInLowerCaseGoesBackCutInUpperCase)
{
    FakeSettingsStore store;
    store.values[QStringLiteral("NOM2")] = QStringLiteral("abcdefghijklmnopqrst");
    ASSERT_TRUE(writeSettings(readSettings(store), store));
    EXPECT_EQ(store.values.value(QStringLiteral("NOM2")), QStringLiteral("ABCDEFGHIJKLMNO"));
}

// A store that refuses writes makes writeSettings return false, and the store is still flushed
// exactly once.
TEST(SettingsWrite, ReportsAStoreThatCannotBeWritten)
{
    FakeSettingsStore store;
    store.writable = false;
    EXPECT_FALSE(writeSettings(GameOptions(), store));
    EXPECT_EQ(store.flushes, 1);
}

} // namespace
} // namespace peldo::testing
