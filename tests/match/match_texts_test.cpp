// SPDX-License-Identifier: GPL-3.0-or-later
// The result texts are compared to the letter: players keep them in their results list. The game tests
// compare what the game shows with these functions; every text shown is also in tests/shell/shown_texts_test.cpp.
#include "match/result_texts.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>

namespace peldo {
namespace {

// One parameter row: a number of seconds and the exact UTF-8 text expected for it.
struct ElapsedCase {
    int seconds;
    const char* text;
};

class ElapsedTextTest : public ::testing::TestWithParam<ElapsedCase> {};

TEST_P(ElapsedTextTest, MinutesOnlyFromOneMinute)
{
    // Below 60 only seconds are written; from 60 the minutes come first and the seconds are always
    // kept, even at zero: 125 is 2 × 60 + 5, giving "2 mn 5 sec", and 1800 gives "30 mn 0 sec".
    EXPECT_EQ(elapsedText(GetParam().seconds), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Seconds, ElapsedTextTest,
                         ::testing::Values(ElapsedCase{0, "0 sec"}, ElapsedCase{31, "31 sec"},
                                           ElapsedCase{59, "59 sec"}, ElapsedCase{60, "1 mn 0 sec"},
                                           ElapsedCase{125, "2 mn 5 sec"}, ElapsedCase{1800, "30 mn 0 sec"},
                                           ElapsedCase{1801, "30 mn 1 sec"}));

TEST(TimedTextTest, WonTextHasOneBlankBeforePar)
{
    // The time in the won text is the elapsed text of the seconds given, so 60 reads "1 mn 0 sec";
    // both word counts shown here, 2 and 10, take the plural "mots".
    EXPECT_EQ(timedWonText(2, 60, QStringLiteral("JOUEUR 1")),
              QStringLiteral("Super Partie Réussie 2 mots en 1 mn 0 sec par JOUEUR 1"));
    EXPECT_EQ(timedWonText(10, 31, QStringLiteral("ANNE")), QStringLiteral("Super Partie Réussie 10 mots en 31 sec par ANNE"));
    EXPECT_EQ(timedWonText(2, 125, QStringLiteral("JOUEUR 1")),
              QStringLiteral("Super Partie Réussie 2 mots en 2 mn 5 sec par JOUEUR 1"));
}

struct LostCase {
    int words;
    int minutes;
    const char* text;
};

class LostTextTest : public ::testing::TestWithParam<LostCase> {};

TEST_P(LostTextTest, SingularUpToOneWordAndALineBreakBeforePar)
{
    // Unlike the won text, the lost text takes whole minutes rather than seconds; "mot" stays
    // singular for 0 and 1 and becomes "mots" from 2, and a CR LF then one blank come before
    // "par".
    EXPECT_EQ(timedLostText(GetParam().words, GetParam().minutes, QStringLiteral("JOUEUR 1")),
              QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Words, LostTextTest,
                         ::testing::Values(LostCase{0, 1, "Super Partie Perdue 0 mot en 1 mn\r\n par JOUEUR 1"},
                                           LostCase{1, 5, "Super Partie Perdue 1 mot en 5 mn\r\n par JOUEUR 1"},
                                           LostCase{2, 5, "Super Partie Perdue 2 mots en 5 mn\r\n par JOUEUR 1"},
                                           LostCase{3, 30, "Super Partie Perdue 3 mots en 30 mn\r\n par JOUEUR 1"}));

TEST(PointsTextTest, ReadsAsFrenchForEitherPlayer)
{
    // The player's name comes first; "grilles" is plural for 4 and 40 grids, and row 364 shows the
    // singular "grille" for exactly 1.
    EXPECT_EQ(pointsWonText(QStringLiteral("JOUEUR 1"), 150, 4), QStringLiteral("JOUEUR 1 a réalisé 150 points en 4 grilles"));
    EXPECT_EQ(pointsWonText(QStringLiteral("ANNE"), 2000, 40), QStringLiteral("ANNE a réalisé 2000 points en 40 grilles"));
    EXPECT_EQ(pointsWonText(QStringLiteral("JOUEUR 2"), 100, 1), QStringLiteral("JOUEUR 2 a réalisé 100 points en 1 grille"));
}

// Results lines carry the desktop's short date; a French desktop writes day/month/year.
TEST(ResultDateTest, FrenchShortDateIsDayMonthYear)
{
    const QLocale french(QLocale::French, QLocale::France);
    // This checks Qt's French locale, not game code: the short format puts the day first, then the
    // month, then the four-digit year, each separated by a slash.
    EXPECT_EQ(french.toString(QDate(2001, 12, 13), QLocale::ShortFormat), QStringLiteral("13/12/2001"));
}

} // namespace
} // namespace peldo
