// SPDX-License-Identifier: GPL-3.0-or-later
// The results list shows the newest game first, whatever order its file holds.
#include "support/qstring_printer.h"
#include "words/result_order.h"

#include <gtest/gtest.h>

namespace peldo::testing {
namespace {

struct DayCase {
    const char* line;
    int day;
};

TEST(ResultOrder, ReadsTheDayALineBeginsWith)
{
    const DayCase cases[] = {
        {"Le 14/12/2026 JOUEUR 1 a réalisé 100 points en 2 grilles", 20261214},
        {"Le 01/01/2027 JOUEUR 1 à realisé 100 points en 2 grilles", 20270101}, // as earlier versions wrote it
        {"Le 29/02/2024 X", 20240229},
        {"Le 05/06/2026", 20260605},
        {"Le 29/02/2026 X", -1}, // no such day
        {"Le 14/13/2026 X", -1},
        {"Le 1/1/2026 X", -1},
        {"Le 14/12/26 X", -1},
        {"Le 14/12/2026X", -1},
        {"le 14/12/2026 X", -1},
        {"Le 14-12-2026 X", -1},
        {"Le ab/12/2026 X", -1},
        {"JOUEUR 1 - 14/12/2026", -1},
        {"", -1},
    };
    for (const DayCase& c : cases)
        EXPECT_EQ(resultDay(QString::fromUtf8(c.line)), c.day) << c.line;
}

const QStringList kInFileOrder = {
    "Le 14/12/2026 B 2", "Le 01/01/2027 C", "quelque chose d'autre", "Le 20/11/2026 A", "Le 14/12/2026 B 1", "",
    "Le 31/12/2026 D",
};
const QStringList kNewestFirst = {
    "Le 01/01/2027 C",
    "Le 31/12/2026 D",
    "Le 14/12/2026 B 2",
    "Le 14/12/2026 B 1",
    "Le 20/11/2026 A",
    "quelque chose d'autre",
    "",
};

TEST(ResultOrder, AWholeListShowsTheNewestFirstAndUndatedLinesLast)
{
    QStringList lines = kInFileOrder;
    sortResultLines(lines);
    EXPECT_EQ(lines, kNewestFirst);
}

// A won game is added with today's date: it goes above the other games of its day. An older line (restored
// by hand) goes to its day, an undated one to the end.
TEST(ResultOrder, ANewLineGoesAtItsPlace)
{
    struct Case {
        const char* line;
        qsizetype at;
    };
    const Case cases[] = {
        {"Le 02/01/2027 E", 0}, {"Le 01/01/2027 E", 0}, {"Le 14/12/2026 E", 2}, {"Le 15/12/2026 E", 2},
        {"Le 20/11/2026 E", 4}, {"Le 19/11/2026 E", 5}, {"undated", 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resultInsertIndex(kNewestFirst, QString::fromUtf8(c.line)), c.at) << c.line;
    EXPECT_EQ(resultInsertIndex({}, QStringLiteral("Le 14/12/2026 E")), 0);
}

} // namespace
} // namespace peldo::testing
