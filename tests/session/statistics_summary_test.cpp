// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of the statistics panel from sequences of grids.
#include "session/statistics_summary.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace peldo {
namespace {

// A grid in a sequence: a day's number (words of the day) or a position (other grids), how it went, its tries.
struct Played {
    // For words of the day this is the day number that streaks are counted on; for other grids it
    // is only a position.
    int number;
    GridState state;
    int tries;
};

// One-letter aliases keep each row of the case tables on one line.
constexpr GridState F = GridState::Found;
constexpr GridState L = GridState::Lost;
constexpr GridState S = GridState::Started;

struct Expected {
    // percent is rounded: two found out of three gives 67.
    int played, percent, current, best;
    // Counts of found grids by the number of tries they took: index 0 holds one-try finds, and so
    // on up to kMaxTries.
    std::array<int, kMaxTries> tries;
    // highlighted is the tries of the latest grid when it was found, and 0 when it was lost.
    // lostStreak is the length of the streak that a final loss broke, so a loss after a missing
    // day gives 0.
    int highlighted, lostStreak;
};

// Each failed field is labelled with the case name, since one test runs many cases.
void expectSummary(const StatisticsSummary& s, const Expected& e, const char* name)
{
    EXPECT_EQ(s.played, e.played) << name;
    EXPECT_EQ(s.percentFound, e.percent) << name;
    EXPECT_EQ(s.currentStreak, e.current) << name;
    EXPECT_EQ(s.bestStreak, e.best) << name;
    EXPECT_EQ(s.tries, e.tries) << name;
    EXPECT_EQ(s.highlighted, e.highlighted) << name;
    EXPECT_EQ(s.lostStreak, e.lostStreak) << name;
}

std::vector<GridResult> days(const std::vector<Played>& sequence)
{
    std::vector<GridResult> results;
    // Given out of order, as two windows' records may be.
    for (auto it = sequence.rbegin(); it != sequence.rend(); ++it) {
        GridResult r;
        r.daily = true;
        r.number = it->number;
        r.state = it->state;
        r.tries = it->tries;
        results.push_back(r);
    }
    return results;
}

TEST(StatisticsSummary, WordsOfTheDay)
{
    struct Case {
        const char* name;
        std::vector<Played> sequence;
        int today;
        // The day now in play, or 0 for none. A Started record for that day is left out, while a
        // Started record for any other day counts as lost.
        int playing;
        Expected expected;
    };
    // Take "a day skipped between two": days 1 and 2 are found in one try and day 4 in five. With
    // today at 4, the current streak is 1 (day 3 is missing), the best is 2, the tries are
    // {2,0,0,0,1,0} and highlighted is 5.
    const Case cases[] = {
        {"none yet", {}, 5, 0, {0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 0}},
        {"three days in a row", {{1, F, 3}, {2, F, 4}, {3, F, 3}}, 3, 0, {3, 100, 3, 3, {0, 0, 2, 1, 0, 0}, 3, 0}},
        {"yesterday's streak holds today", {{1, F, 2}, {2, F, 6}}, 3, 0, {2, 100, 2, 2, {0, 1, 0, 0, 0, 1}, 6, 0}},
        {"a day without a word ends it", {{1, F, 2}, {2, F, 6}}, 4, 0, {2, 100, 0, 2, {0, 1, 0, 0, 0, 1}, 6, 0}},
        {"a day skipped between two", {{1, F, 1}, {2, F, 1}, {4, F, 5}}, 4, 0, {3, 100, 1, 2, {2, 0, 0, 0, 1, 0}, 5, 0}},
        {"a loss after three", {{1, F, 3}, {2, F, 4}, {3, F, 3}, {4, L, 6}}, 4, 0, {4, 75, 0, 3, {0, 0, 2, 1, 0, 0}, 0, 3}},
        {"a loss then a find", {{1, F, 3}, {2, L, 6}, {3, F, 2}}, 3, 0, {3, 67, 1, 1, {0, 1, 1, 0, 0, 0}, 2, 0}},
        {"begun and left: lost at the next start", {{1, F, 3}, {2, S, 2}}, 3, 0, {2, 50, 0, 1, {0, 0, 1, 0, 0, 0}, 0, 1}},
        {"begun and being played: not counted yet", {{1, F, 3}, {2, S, 2}}, 2, 2, {1, 100, 1, 1, {0, 0, 1, 0, 0, 0}, 3, 0}},
        {"a loss after a gap ends no streak", {{1, F, 3}, {3, L, 6}}, 3, 0, {2, 50, 0, 1, {0, 0, 1, 0, 0, 0}, 0, 0}},
    };
    for (const Case& c : cases)
        expectSummary(summarizeDaily(days(c.sequence), c.today, c.playing), c.expected, c.name);
}

TEST(StatisticsSummary, OtherGridsCountByNameAndLengthInTheOrderTheyEnded)
{
    std::vector<GridResult> results;
    // Each grid is inserted at the front, so the list runs newest first and the summary has to
    // order the grids by their end time.
    const auto add = [&results](int second, const QString& player, int length, GridState state, int tries) {
        GridResult r;
        r.when = QDateTime(QDate(2026, 12, 14), QTime(10, 0, second), Qt::UTC);
        r.token = QStringLiteral("a1");
        r.player = player;
        r.length = length;
        r.state = state;
        r.tries = tries;
        results.insert(results.begin(), r);
    };
    const QString one = QStringLiteral("JOUEUR 1");
    const QString two = QStringLiteral("JOUEUR 2");
    add(1, one, 6, F, 2);
    add(2, one, 6, F, 3);
    add(3, two, 6, L, 6); // the other player's
    add(4, one, 7, L, 6); // another length
    add(5, one, 6, L, 4); // a Super Partie lost on time, four rows in
    add(6, one, 6, F, 1);
    // JOUEUR 1 at six letters has grids at seconds 1, 2, 5 and 6: found in 2, found in 3, lost
    // after 4 rows, found in 1. That makes 4 played, 3 found (75 %), a current streak of 1 after
    // the loss and a best of 2. The loss after four rows counts as played but not in tries.
    expectSummary(summarizeGrids(results, one, 6), {4, 75, 1, 2, {1, 1, 1, 0, 0, 0}, 1, 0}, "JOUEUR 1, 6 letters");
    expectSummary(summarizeGrids(results, two, 6), {1, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 0}, "JOUEUR 2, 6 letters");
    expectSummary(summarizeGrids(results, one, 8), {0, 0, 0, 0, {0, 0, 0, 0, 0, 0}, 0, 0}, "none of 8 letters");
}

} // namespace
} // namespace peldo
