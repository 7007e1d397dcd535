// SPDX-License-Identifier: GPL-3.0-or-later
// Setting up a grid: the blank grid, the first and the given letter, the state, and a table without words.
#include "doubles/grid_rig.h"

#include "grid/text.h"
#include "support/qstring_printer.h"

#include <algorithm>

#include <QSet>

namespace peldo::testing {
namespace {

constexpr int kGrey = 0x5A5A5A; // the rig's background, within the picture's compression noise

bool nearGrey(int bgr)
{
    for (int shift : {0, 8, 16})
        if (std::abs(((bgr >> shift) & 0xFF) - 0x5A) > 6)
            return false;
    return true;
}

// Where the grid starts for lengths 5 to 10, worked out by hand: the grid is centred on the board.
constexpr int kGridLefts[] = {284, 251, 217, 184, 150, 117};

class NewGridLengthTest : public ::testing::TestWithParam<const char*> {};

TEST_P(NewGridLengthTest, PaintsSevenRowsOfBlankCellsWithTheFirstLetter)
{
    const QString secret = QString::fromLatin1(GetParam());
    const int L = int(secret.size());
    GridRig rig;
    rig.changeOptions([](GameOptions& o) { o.secondsPerWord = 17; });
    rig.startGrid(secret);

    const GameState& e = rig.state();
    EXPECT_EQ(e.length, L);
    EXPECT_EQ(e.gridLeft, kGridLefts[L - 5]) << "500 - (67 x length + 97) div 2";
    EXPECT_EQ(e.secret, secret.toLatin1());
    EXPECT_EQ(e.knownLetters, secret.left(1).toLatin1() + QByteArray(kKnownLettersSize - 1, ' '));
    EXPECT_EQ(e.backgroundColour, kNavy);
    EXPECT_EQ(e.wordSecondsLeft, 17);
    EXPECT_EQ(rig.view.wordTimeMaximum, 17) << "the word bar starts full";
    EXPECT_EQ(rig.view.wordSeconds, 17);
    EXPECT_EQ(rig.platform.reseeds, 1);
    EXPECT_GT(rig.view.paints, 0);
    EXPECT_EQ(rig.view.settles, 1) << "screen readers hear of the new grid once";

    for (int c = 1; c <= L; ++c)
        for (int r = 1; r <= kEntryRow; ++r) {
            EXPECT_EQ(rig.outlineColor(c, r), kBlack);
            if (c == 1 && r == 1) {
                EXPECT_TRUE(rig.showsSetLetter(c, r));
                EXPECT_EQ(rig.setBoxColor(c, r), kNavy);
            } else {
                EXPECT_TRUE(rig.interiorIs(c, r, kNavy)) << c << "," << r;
            }
        }
    // Nothing is painted beside or below the grid.
    const QRect grid = rig.cell(1, 1) | rig.cell(L, kEntryRow);
    EXPECT_TRUE(nearGrey(rig.board().colorAt(grid.left() - 1, grid.center().y())));
    EXPECT_TRUE(nearGrey(rig.board().colorAt(grid.right() + 1, grid.center().y())));
    EXPECT_TRUE(nearGrey(rig.board().colorAt(grid.center().x(), grid.bottom() + 1)));
    EXPECT_TRUE(nearGrey(rig.board().colorAt(grid.center().x(), grid.top() - 1)));
}

INSTANTIATE_TEST_SUITE_P(Lengths, NewGridLengthTest,
                         ::testing::Values("ARBRE", "BATEAU", "CHEMINS", "ELEPHANT", "FROMAGERS", "GRENOUILLE"));

// Every value the generator can return for the given letter, at every length: exactly one more letter is
// known and shown in row 1, never in the first nor the last column, and each column between is reachable.
class GivenLetterTest : public ::testing::TestWithParam<int> {};

TEST_P(GivenLetterTest, IsOneMoreLetterNeverTheFirstNorTheLastAndAnyBetween)
{
    const int L = GetParam();
    const QByteArray secret = QByteArray("ABCDEFGHIJ").left(L);
    GridRig rig;
    rig.changeOptions([](GameOptions& o) { o.secondLetter = true; });
    rig.setWords(L, {QString::fromLatin1(secret)});
    rig.chooseLength(L);
    rig.engine.newGrid();
    // The draws of a grid: the secret word, then the given letter.
    ASSERT_EQ(rig.platform.bounds.size(), 2u);
    const int values = rig.platform.bounds.back();
    ASSERT_GT(values, 0);

    std::vector<int> columns;
    for (int value = 0; value < values; ++value) {
        rig.platform.draws = {0, value};
        rig.engine.newGrid();
        const QByteArray known = rig.state().knownLetters;
        std::vector<int> knownColumns;
        for (int c = 1; c <= kKnownLettersSize; ++c)
            if (known[c - 1] != ' ')
                knownColumns.push_back(c);
        ASSERT_EQ(knownColumns.size(), 2u) << "value " << value << ": " << known.constData();
        EXPECT_EQ(knownColumns[0], 1) << "value " << value;
        const int k = knownColumns[1];
        EXPECT_GT(k, 1) << "value " << value;
        EXPECT_LT(k, L) << "value " << value;
        EXPECT_EQ(known[k - 1], secret[k - 1]) << "value " << value;
        for (int c = 1; c <= L; ++c)
            EXPECT_EQ(rig.showsSetLetter(c, 1), c == 1 || c == k) << "value " << value << ", column " << c;
        columns.push_back(k);
    }
    std::vector<int> between;
    for (int c = 2; c < L; ++c)
        between.push_back(c);
    std::sort(columns.begin(), columns.end());
    EXPECT_EQ(columns, between) << "one value for each column from the second to the last but one";
}

INSTANTIATE_TEST_SUITE_P(Lengths, GivenLetterTest, ::testing::Range(5, 11),
                         [](const auto& info) { return "length" + std::to_string(info.param); });

// The secret is drawn from the table's pool, or from the whole table when the file gives no pool; when
// "Mots rares" is checked at the moment of the draw, from the words before the never-drawn ones (the whole
// table when the file does not say). The draws are the fake platform's seeded ones.
struct PoolDraw {
    const char* name;
    int pool;
    bool motsRares;
    QStringList secrets; // every secret that sixty grids draw
    int rare = 0;        // the file's third line
};

class PoolDrawTest : public ::testing::TestWithParam<PoolDraw> {};

TEST_P(PoolDrawTest, DrawsOnlyWithinItsRange)
{
    const PoolDraw& d = GetParam();
    GridRig rig;
    rig.setWords(5, {QStringLiteral("ARBRE"), QStringLiteral("TERRE"), QStringLiteral("POMME"), QStringLiteral("TABLE")});
    rig.state().wordTables[5].setPool(d.pool);
    rig.state().wordTables[5].setRare(d.rare);
    rig.chooseLength(5);
    QSet<QString> drawn;
    for (int grid = 0; grid < 60; ++grid) {
        rig.changeOptions([&d](GameOptions& o) { o.rareWords = d.motsRares; });
        rig.engine.newGrid();
        drawn.insert(QString::fromLatin1(rig.state().secret));
    }
    EXPECT_EQ(drawn, QSet<QString>(d.secrets.begin(), d.secrets.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PoolDrawTest,
    ::testing::Values(PoolDraw{"poolOfOneWord", 1, false, {"ARBRE"}},
                      PoolDraw{"poolOfTwoWords", 2, false, {"ARBRE", "TERRE"}},
                      PoolDraw{"noPoolLine", 0, false, {"ARBRE", "TERRE", "POMME", "TABLE"}},
                      PoolDraw{"motsRaresTakesTheWholeTable", 1, true, {"ARBRE", "TERRE", "POMME", "TABLE"}},
                      PoolDraw{"motsRaresStopsBeforeTheNeverDrawn", 1, true, {"ARBRE", "TERRE", "POMME"}, 3},
                      PoolDraw{"theNeverDrawnLineLeavesThePoolAlone", 1, false, {"ARBRE"}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NewGrid, MotsRaresIsReadAtEachDraw)
{
    GridRig rig;
    rig.setWords(5, {QStringLiteral("ARBRE"), QStringLiteral("TERRE")});
    rig.state().wordTables[5].setPool(1);
    rig.chooseLength(5);
    rig.platform.draws = {1, 1, 1};
    rig.changeOptions([](GameOptions& o) { o.rareWords = true; });
    rig.engine.newGrid();
    EXPECT_EQ(rig.state().secret, QByteArray("TERRE"));
    rig.changeOptions([](GameOptions& o) { o.rareWords = false; });
    rig.engine.newGrid();
    EXPECT_EQ(rig.state().secret, QByteArray("ARBRE")); // draw 1 of a range of one is slot 0
}

TEST(NewGrid, ResetsTheGridButKeepsWhatTheLastRevealLeft)
{
    GridRig rig;
    rig.startGrid(QStringLiteral("ARBRE"), {QStringLiteral("AVION")});
    rig.typeWord(QStringLiteral("AV"));
    rig.state().proposal = "avion";
    rig.state().refused = true;
    rig.state().unmatched = "**B*E";
    rig.state().shownColour = kYellow;
    rig.state().targetReached = true;
    rig.state().row = 3;
    rig.state().column = 4;
    rig.drawNext(QStringLiteral("AVION"));
    rig.engine.newGrid();
    rig.expectRulesHold();
    const GameState& e = rig.state();
    EXPECT_EQ(e.secret, QByteArray("AVION"));
    EXPECT_EQ(e.row, 0);
    EXPECT_EQ(e.column, 0);
    EXPECT_EQ(e.typedCount, 0);
    EXPECT_TRUE(e.typed.isEmpty());
    EXPECT_FALSE(e.showingSolution);
    EXPECT_FALSE(e.targetReached);
    EXPECT_EQ(e.proposal, QByteArray("avion"));
    EXPECT_TRUE(e.refused);
    EXPECT_EQ(e.unmatched, QByteArray("**B*E"));
    EXPECT_EQ(e.shownColour, kYellow);
}

TEST(NewGrid, WithNoLengthCheckedTheLengthStays)
{
    GridRig rig;
    rig.startGrid(QStringLiteral("BATEAU"));
    rig.chooseLength(0);
    rig.drawNext(QStringLiteral("BATEAU"));
    rig.engine.newGrid();
    EXPECT_EQ(rig.state().length, 6);
}

TEST(NewGrid, ALengthWithoutWordsStartsNoGridAndSaysSo)
{
    GridRig rig;
    rig.startGrid(QStringLiteral("ARBRE"));
    rig.setWords(7, {});
    rig.chooseLength(7);
    rig.engine.newGrid();
    rig.expectRulesHold();
    EXPECT_EQ(rig.platform.messages, QStringList{QStringLiteral("Le dictionnaire ne contient aucun mot de 7 lettres.")})
        << "one clear message";
    EXPECT_EQ(rig.state().length, 0);
    EXPECT_FALSE(rig.revealRunning());
    // No grid of seven columns was drawn.
    const QPoint lastColumn = cellRect(gridLeftFor(7), 7, 4).center();
    EXPECT_NE(rig.board().colorAt(lastColumn.x(), lastColumn.y()), kNavy);
    rig.typeWord(QStringLiteral("ABCDEFG"));
    EXPECT_EQ(rig.state().typedCount, 0);
}

TEST(NewGrid, ALengthWithoutWordsStopsTheRunningGame)
{
    GridRig rig;
    rig.setWords(6, {});
    rig.engine.setMessageShowing(false);
    rig.engine.setRunning(false);
    rig.engine.startOrStopClicked(); // starts a game whose first grid cannot be set up
    const QString message = QStringLiteral("Le dictionnaire ne contient aucun mot de 6 lettres.");
    EXPECT_EQ(rig.platform.messages, QStringList{message});
    EXPECT_EQ(rig.state().length, 0);
    for (Clock clock : {Clock::Reveal, Clock::Word, Clock::Game}) {
        EXPECT_FALSE(rig.running(clock)) << int(clock);
        EXPECT_FALSE(rig.platform.running(clock)) << "the timer is stopped too, " << int(clock);
    }
    EXPECT_FALSE(rig.engine.gameRunning());
    EXPECT_FALSE(rig.view.running) << "the start button says \"Commencer\" again";
}

TEST(NewGrid, AnUndecodableBackgroundClosesTheWindow)
{
    GridRig rig;
    rig.state().background.setData("not a picture");
    rig.startGrid(QStringLiteral("ARBRE"));
    EXPECT_EQ(rig.platform.messages, QStringList{QStringLiteral("Il manque le fichier G.frd")});
    EXPECT_EQ(rig.platform.closes, 1);
}

} // namespace
} // namespace peldo::testing
