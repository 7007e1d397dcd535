// SPDX-License-Identifier: GPL-3.0-or-later
// The rule between the options, and the turn passing from one player to the other.
#include "doubles/match_rig.h"
#include "support/qstring_printer.h"

namespace peldo::testing {
namespace {

// Each case holds the players chosen for a game type and the players settledOptions must leave.
struct SettledCase {
    const char* name;
    GameType type;
    Players players;
    Players playersAfter;
};

class SettledOptionsTest : public ::testing::TestWithParam<SettledCase> {};

// settledOptions forces Players::One for a timed game and leaves the players of a points game as
// chosen.
TEST_P(SettledOptionsTest, ASuperPartieIsForOnePlayer)
{
    const SettledCase& c = GetParam();
    GameOptions chosen;
    chosen.type = c.type;
    chosen.players = c.players;
    // This field is set away from the default so that the whole-struct comparison below would
    // catch a change to it.
    chosen.wordTimeLimit = true;

    const GameOptions settled = settledOptions(chosen);

    EXPECT_EQ(settled.players, c.playersAfter);
    // The settled copy gets the chosen players back, so that equality with the chosen options
    // proves players was the only field changed.
    GameOptions rest = settled;
    rest.players = chosen.players;
    EXPECT_EQ(rest, chosen) << "nothing else changes";
}

// The name generator gives each case its own name in the test output.
INSTANTIATE_TEST_SUITE_P(
    Options, SettledOptionsTest,
    ::testing::Values(SettledCase{"PointsTakingTurns", GameType::Points, Players::TakingTurns, Players::TakingTurns},
                      SettledCase{"PointsSharing", GameType::Points, Players::SharingGrid, Players::SharingGrid},
                      SettledCase{"TimedSharing", GameType::Timed, Players::SharingGrid, Players::One},
                      SettledCase{"TimedTakingTurns", GameType::Timed, Players::TakingTurns, Players::One}),
    [](const auto& info) { return std::string(info.param.name); });

// Once a timed game has settled the players to One, switching back to Points does not bring
// TakingTurns back.
TEST(SettledOptionsTest, BackToPointsKeepsOnePlayer)
{
    GameOptions o;
    o.players = Players::TakingTurns;
    o.type = GameType::Timed;
    o = settledOptions(o);
    o.type = GameType::Points;
    EXPECT_EQ(settledOptions(o).players, Players::One);
}

// A name field left empty (or blank) plays under the default name, never as "À  de jouer".
TEST(PlayerNamesTest, AnEmptyNameTakesTheDefaultOne)
{
    MatchRig rig;
    // One name is null and the other is only spaces; both must fall back to the numbered default.
    rig.changeOptions([](GameOptions& o) {
        o.name1 = QString();
        o.name2 = QStringLiteral("  ");
    });
    rig.choosePlayers(Players::TakingTurns);
    // A draw of 1 gives player 1 the first turn, where a draw of 0 gave it to player 2.
    rig.start(QStringLiteral("BATEAU"), 1);
    EXPECT_EQ(rig.engine.playerName(1), QStringLiteral("JOUEUR 1"));
    EXPECT_EQ(rig.engine.playerName(2), QStringLiteral("JOUEUR 2"));
    EXPECT_EQ(rig.view.turn, QStringLiteral("À JOUEUR 1 de jouer"));
}

// Once the game is over nobody has the turn: the line invites the player to start again, whichever way it ended.
TEST(PlayerNamesTest, TheTurnLineInvitesToStartAgainOnceTheGameIsOver)
{
    MatchRig rig;
    EXPECT_EQ(rig.engine.turnText(), QStringLiteral("Cliquez sur commencer"));
    rig.start(QStringLiteral("BATEAU"));
    ASSERT_EQ(rig.view.turn, QStringLiteral("À JOUEUR 1 de jouer"));
    // Clicking while a game runs stops it, which sets the turn player to 0 and brings back the
    // start invitation.
    rig.engine.startOrStopClicked();
    EXPECT_EQ(rig.view.turnPlayer, 0);
    EXPECT_EQ(rig.view.turn, QStringLiteral("Cliquez sur commencer"));
    EXPECT_EQ(rig.engine.turnText(), rig.view.turn);
}

TEST(PassTurnTest, MovesTheTurnLabelToTheOtherPlayersSide)
{
    MatchRig rig;
    rig.changeOptions([](GameOptions& o) {
        o.name1 = QStringLiteral("ANNE");
        o.name2 = QStringLiteral("BRUNO");
    });
    rig.choosePlayers(Players::TakingTurns);
    rig.start(QStringLiteral("BATEAU"), 1); // ANNE plays first
    ASSERT_EQ(rig.state().player, 1);
    // Cue count, settles and events are all taken just before passTurn, so that the checks below
    // measure only the two passes.
    const std::size_t cuesBefore = rig.sound.cues().size();
    const int settlesBefore = rig.view.settles;
    rig.events.clear();

    // passTurn moves the turn from one player to the other: 1 becomes 2 here, and 2 becomes 1
    // below.
    rig.engine.passTurn();
    EXPECT_EQ(rig.state().player, 2);
    EXPECT_EQ(rig.view.turnPlayer, 2) << "the label on the right";
    EXPECT_EQ(rig.view.turn, QStringLiteral("À BRUNO de jouer"));
    EXPECT_EQ(rig.engine.turnText(), rig.view.turn);

    rig.engine.passTurn();
    EXPECT_EQ(rig.state().player, 1);
    EXPECT_EQ(rig.view.turnPlayer, 1) << "the label on the left";
    EXPECT_EQ(rig.view.turn, QStringLiteral("À ANNE de jouer"));
    EXPECT_EQ(rig.sound.cues().size(), cuesBefore) << "the callers play the turn cue, not the change itself";
    EXPECT_EQ(rig.view.settles, settlesBefore + 2) << "screen readers hear of each turn";
    EXPECT_EQ(rig.events.lines,
              (QStringList{QStringLiteral("TurnPassed player=2"), QStringLiteral("TurnPassed player=1")}));
    // The first event carries the name of the player who now has the turn.
    EXPECT_EQ(rig.events.events.at(0).name, QStringLiteral("BRUNO"));
}

} // namespace
} // namespace peldo::testing
