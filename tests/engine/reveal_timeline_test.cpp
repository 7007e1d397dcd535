// SPDX-License-Identifier: GPL-3.0-or-later
// The reveal tick by tick: which cell each tick shows and finishes, the cues, and how a grid ends.
#include "doubles/event_recorder.h"
#include "doubles/grid_rig.h"
#include "doubles/match_rig.h"
#include "support/qstring_printer.h"

namespace peldo::testing {
namespace {

using Cues = std::vector<int>;

// Secret TERRE, proposal TREET: red, yellow, yellow, yellow, navy.
class RevealTimelineTest : public ::testing::Test {
protected:
    void SetUp() override { rig.startGrid(QStringLiteral("TERRE"), {QStringLiteral("TREET")}); }

    // Cues played since the last call.
    Cues newCues()
    {
        const Cues all = rig.sound.cues();
        Cues fresh(all.begin() + long(m_seen), all.end());
        m_seen = all.size();
        return fresh;
    }
    void failRows(int rows)
    {
        for (int i = 0; i < rows; ++i)
            rig.proposeWord(QStringLiteral("TZZZZ"));
    }
    // A white patch where the column-0 seed of `row` falls, left of the grid.
    QPoint whitePatchAtColumnZero(int row)
    {
        const QPoint seed = fillSeed(rig.state().gridLeft, 0, row);
        rig.board().setBrushColor(kWhite);
        rig.board().setPenColor(kWhite);
        rig.board().rectangle(QRect(seed - QPoint(3, 3), QSize(7, 7)));
        rig.board().setPenColor(kBlack);
        rig.board().setBrushColor(rig.state().backgroundColour);
        return seed;
    }

    GridRig rig;
    std::size_t m_seen = 0;
};

struct TickStep {
    int shown;        // cell shown as being revealed by this tick (0: none)
    int shownBand;    // its band colour: white, or yellow for a disc
    int finished;     // cell finished by this tick (0: none)
    int finalColour;  // its band and letter box
    Cues cues;
};

TEST_F(RevealTimelineTest, EachTickFinishesThePreviousCellAndShowsTheNext)
{
    rig.typeWord(QStringLiteral("TREET"));
    ASSERT_TRUE(rig.revealRunning());
    EXPECT_EQ(rig.state().column, 0);
    const TickStep steps[] = {
        {1, kWhite, 0, 0, {}},         // nothing pending in a fresh grid: the first tick is silent
        {2, kYellow, 1, kRed, {1}},
        {3, kYellow, 2, kYellow, {9}},
        {4, kYellow, 3, kYellow, {9}},
        {5, kWhite, 4, kYellow, {9}},
        {0, 0, 5, kNavy, {0}},         // tick L + 1 finishes cell L and ends the row
    };
    int tick = 0;
    for (const TickStep& s : steps) {
        SCOPED_TRACE("tick " + std::to_string(++tick));
        rig.tick();
        EXPECT_EQ(newCues(), s.cues);
        if (s.shown) {
            EXPECT_EQ(rig.state().column, s.shown);
            EXPECT_EQ(rig.bandColor(s.shown, 1), s.shownBand);
            EXPECT_EQ(rig.revealBoxColor(s.shown, 1), kWhite);
            EXPECT_EQ(rig.outlineColor(s.shown, 1), kBlack);
            EXPECT_EQ(rig.cornerColor(s.shown, 1), s.shownBand == kYellow ? kNavy : kWhite);
        }
        if (s.finished) {
            EXPECT_EQ(rig.bandColor(s.finished, 1), s.finalColour);
            EXPECT_EQ(rig.revealBoxColor(s.finished, 1), s.finalColour);
        }
        EXPECT_EQ(rig.revealRunning(), s.shown != 0);
    }
    EXPECT_FALSE(rig.revealRunning());
    EXPECT_TRUE(rig.sound.waitedCues().empty());
    EXPECT_EQ(rig.state().column, 6);
    EXPECT_EQ(rig.state().shownColour, kNavy); // left pending for the next reveal
    EXPECT_EQ(rig.state().row, 1);
}

TEST_F(RevealTimelineTest, FailedRowBlanksTheEntryRowAndShowsTheKnownLettersInTheNextRow)
{
    rig.changeOptions([](GameOptions& o) { o.secondLetter = true; });
    rig.drawNext(QStringLiteral("TERRE"));
    rig.platform.draws.push_back(1); // the given letter at column 2 + 1
    rig.engine.newGrid();
    ASSERT_EQ(rig.state().knownLetters.left(5), QByteArray("T R  "));
    rig.proposeWord(QStringLiteral("TREET")); // no right place beyond the first letter
    rig.submitAccepted(QStringLiteral("XXXRX"));
    rig.revealRow(); // column 4 is found in row 2
    for (int c = 1; c <= 5; ++c)
        EXPECT_TRUE(rig.interiorIs(c, kEntryRow, kNavy)) << "entry cell " << c;
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(rig.showsSetLetter(c, 3), c == 1 || c == 3 || c == 4) << "row 3 cell " << c;
        EXPECT_EQ(rig.setBoxColor(c, 3), kNavy);
    }
    EXPECT_EQ(rig.state().knownLetters.left(5), QByteArray("T RR "));
}

TEST_F(RevealTimelineTest, RevealAfterAFailedRowBeginsWithThePendingNavyAtColumnZero)
{
    rig.proposeWord(QStringLiteral("TREET"));
    newCues();
    const QPoint seed = whitePatchAtColumnZero(2);
    rig.typeWord(QStringLiteral("TREET"));
    rig.tick();
    EXPECT_EQ(newCues(), Cues{0});
    EXPECT_EQ(rig.board().colorAt(seed.x(), seed.y()), kNavy);
    EXPECT_EQ(rig.board().colorAt(seed.x() - 3, seed.y() - 3), kNavy);
    EXPECT_EQ(rig.state().column, 1);
    EXPECT_EQ(rig.bandColor(1, 2), kWhite);
}

TEST_F(RevealTimelineTest, RevealCutShortLeavesItsColourForTheNextGridsFirstTick)
{
    rig.typeWord(QStringLiteral("TREET"));
    rig.tick();
    rig.tick(); // cell 2 shown yellow, still pending
    rig.engine.startOrStopClicked(); // "Stopper" mid-reveal
    ASSERT_FALSE(rig.revealRunning());
    rig.drawNext(QStringLiteral("TERRE"));
    rig.engine.startOrStopClicked(); // "Commencer": a new game and its first grid
    ASSERT_TRUE(rig.engine.gameRunning());
    EXPECT_EQ(rig.state().shownColour, kYellow);
    newCues();
    const QPoint seed = whitePatchAtColumnZero(1);
    rig.typeWord(QStringLiteral("TREET"));
    rig.tick();
    EXPECT_EQ(newCues(), Cues{9});
    EXPECT_EQ(rig.board().colorAt(seed.x(), seed.y()), kYellow);
}

TEST_F(RevealTimelineTest, RefusedWordWaitsForItsCueAtTheFirstCellAndIsShownInLowerCase)
{
    rig.typeWord(QStringLiteral("TZZZZ"));
    EXPECT_EQ(rig.state().proposal, QByteArray("tzzzz"));
    rig.tick();
    EXPECT_EQ(rig.sound.waitedCues(), Cues{4});
    rig.revealRow();
    EXPECT_EQ(newCues(), (Cues{4, 0, 0, 0, 0, 0}));
    EXPECT_EQ(rig.sound.waitedCues(), Cues{4});

    // The first cell holds a lower-case t on navy, drawn where a revealed letter stands.
    Board reference;
    reference.reset(rig.board().image());
    reference.setFont(rig.board().font());
    reference.setBrushColor(kNavy);
    const QPoint at = revealLetterPosition(rig.state().gridLeft, 1, 1);
    reference.drawText(at, "t");
    EXPECT_EQ(reference.image(), rig.board().image());
    reference.drawText(at, "T");
    EXPECT_NE(reference.image(), rig.board().image());
}

TEST_F(RevealTimelineTest, SimultaneousPlayersChangeTurnAfterEachFailedRowUpToTheFifth)
{
    rig.changeOptions([](GameOptions& o) { o.players = Players::SharingGrid; });
    rig.state().player = 1;
    for (int row = 1; row <= 5; ++row) {
        rig.proposeWord(QStringLiteral("TZZZZ"));
        EXPECT_EQ(rig.state().player, row % 2 == 1 ? 2 : 1) << "after row " << row;
        EXPECT_EQ(rig.view.turnPlayer, rig.state().player) << "the turn line moves to the player's side";
    }
    rig.typeWord(QStringLiteral("TZZZZ"));
    rig.revealRow(6); // the sixth row fails: its turn change belongs to the end of the grid
    ASSERT_TRUE(rig.state().showingSolution);
    EXPECT_EQ(rig.state().player, 2);
}

TEST_F(RevealTimelineTest, FoundWordEndsTheGridWithoutSettingUpANextRow)
{
    EventRecorder events;
    rig.engine.addListener(&events);
    rig.typeWord(QStringLiteral("TERRE"));
    EXPECT_EQ(rig.platform.beeps, 1);
    EXPECT_EQ(rig.revealRow(), 6);
    const Cues cues = newCues();
    ASSERT_GE(cues.size(), 5u);
    EXPECT_EQ(Cues(cues.begin(), cues.begin() + 5), (Cues{1, 1, 1, 1, 1}));
    EXPECT_FALSE(rig.revealRunning());
    EXPECT_FALSE(rig.state().showingSolution);
    EXPECT_EQ(rig.state().row, 1);
    EXPECT_EQ(events.of(GameEventKind::CellRevealed).size(), 5); // no cell for column L + 1
    rig.engine.removeListener(&events);
}

TEST_F(RevealTimelineTest, FoundOnTheSixthTryCountsAsFound)
{
    failRows(5);
    rig.typeWord(QStringLiteral("TERRE"));
    rig.revealRow();
    EXPECT_EQ(rig.state().row, 6);
    EXPECT_FALSE(rig.state().showingSolution);
    EXPECT_FALSE(rig.revealRunning());
    EXPECT_EQ(rig.platform.beeps, 1); // the typed word only: the solution is never submitted
}

TEST_F(RevealTimelineTest, SixthFailureRevealsTheSolutionInRowSevenThenEndsTheGrid)
{
    failRows(5);
    rig.typeWord(QStringLiteral("TZZZZ"));
    rig.revealRow(6);
    // The solution is submitted at once: accepted with a beep, revealed in the entry row over the typed word.
    EXPECT_TRUE(rig.revealRunning());
    EXPECT_TRUE(rig.state().showingSolution);
    EXPECT_EQ(rig.state().row, 7);
    EXPECT_EQ(rig.state().proposal, QByteArray("TERRE"));
    EXPECT_FALSE(rig.state().refused);
    EXPECT_EQ(rig.state().column, 0);
    EXPECT_EQ(rig.platform.beeps, 1);
    for (int c = 1; c <= 5; ++c)
        EXPECT_TRUE(rig.showsSetLetter(c, kEntryRow)) << c;
    newCues();

    for (int c = 1; c <= 5; ++c) {
        rig.tick();
        EXPECT_EQ(rig.bandColor(c, kEntryRow), kRed) << "red from the tick that shows cell " << c;
        EXPECT_EQ(rig.revealBoxColor(c, kEntryRow), kRed);
        EXPECT_EQ(newCues(), c == 1 ? Cues{} : Cues{1});
    }
    rig.tick(); // finishes cell 5, then the cue "Mot non trouvé" to its end
    EXPECT_EQ(newCues(), (Cues{1, 6}));
    EXPECT_EQ(rig.sound.waitedCues().back(), 6);
    EXPECT_TRUE(rig.revealRunning());
    EXPECT_EQ(rig.state().length, 5);

    rig.tick(); // ends the grid
    EXPECT_FALSE(rig.revealRunning());
    EXPECT_EQ(rig.state().length, 0);
    EXPECT_EQ(rig.state().secret, QByteArray(14, ' '));
    EXPECT_TRUE(rig.state().showingSolution);
    EXPECT_EQ(rig.state().row, 7);
    for (int c = 1; c <= 5; ++c)
        EXPECT_TRUE(rig.bandColor(c, kEntryRow) == kRed) << "the solution stays on the board, cell " << c;

    rig.press(kKeyA); // nothing can be typed against an ended grid
    EXPECT_EQ(rig.state().typedCount, 0);
}

TEST_F(RevealTimelineTest, AStrayTickWithNoGridInPlayOnlyStopsTheReveal)
{
    rig.proposeWord(QStringLiteral("TERRE")); // found: the grid is over, the next one held back
    ASSERT_EQ(rig.state().length, 0);
    rig.engine.submitRow("TERRE"); // turns the reveal clock on, with no grid to reveal
    ASSERT_TRUE(rig.revealRunning());
    const GameState before = rig.state();
    const QImage board = rig.board().image();
    const Cues cues = rig.sound.cues();
    const int paints = rig.view.paints;
    rig.tick();
    EXPECT_FALSE(rig.revealRunning());
    EXPECT_EQ(rig.state().score1 + rig.state().score2, before.score1 + before.score2);
    EXPECT_EQ(rig.state().column, before.column);
    EXPECT_EQ(rig.board().image(), board);
    EXPECT_EQ(rig.view.paints, paints);
    EXPECT_EQ(rig.sound.cues(), cues);
}

// A reveal tick that comes after its row has ended (a queued tick of a stopped timer) changes nothing:
// the turn does not pass a second time and nothing is painted.
TEST(StrayRevealTick, AfterTheRowEndedDoesNothing)
{
    MatchRig rig;
    rig.choosePlayers(Players::SharingGrid);
    rig.start(QStringLiteral("BATEAU"), 1);
    rig.propose(QStringLiteral("BZZZZZ"));
    ASSERT_FALSE(rig.running(Clock::Reveal));
    const int player = rig.state().player;
    const QString turn = rig.view.turn;
    const QImage board = rig.engine.board().image();
    const int paints = rig.view.paints;
    const int settles = rig.view.settles;
    EventRecorder events;
    rig.engine.addListener(&events);

    rig.engine.revealTick();

    EXPECT_EQ(rig.state().player, player);
    EXPECT_EQ(rig.view.turn, turn);
    EXPECT_EQ(rig.engine.board().image(), board);
    EXPECT_EQ(rig.view.paints, paints);
    EXPECT_EQ(rig.view.settles, settles) << "screen readers hear nothing new";
    EXPECT_TRUE(events.events.empty());
    EXPECT_FALSE(rig.running(Clock::Reveal));
    rig.engine.removeListener(&events);
}

} // namespace
} // namespace peldo::testing
