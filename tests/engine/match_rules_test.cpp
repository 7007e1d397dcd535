// SPDX-License-Identifier: GPL-3.0-or-later
// The options panel's rules and the turn label.
#include "doubles/match_rig.h"
#include "support/qstring_printer.h"

namespace peldo::testing {
namespace {

struct GriseCase {
    const char* name;
    bool limitPerWord;
    ToggleCtl gameType;   // pointsGame (points) or timedGame (timed)
    ToggleCtl players;    // checked before the rules apply
    bool seconds;   // secondsField
    bool timed;     // minutesField and wordsField
    bool points;    // pointsField, playersTakingTurns, playersSharingGrid
    ToggleCtl playersAfter;
};

class GriseTest : public ::testing::TestWithParam<GriseCase> {};

TEST_P(GriseTest, EnablesOnlyTheFieldsOfTheChosenGame)
{
    const GriseCase& c = GetParam();
    MatchRig rig;
    rig.controls.setChecked(ctl::wordTimeLimitBox, c.limitPerWord);
    rig.controls.setChecked(c.gameType, true);
    rig.controls.setChecked(c.players, true);

    rig.engine.updateOptionAvailability();

    const FakeControls& k = rig.controls;
    EXPECT_EQ(k.isEnabled(ctl::secondsField), c.seconds);
    EXPECT_EQ(k.isEnabled(ctl::minutesField), c.timed);
    EXPECT_EQ(k.isEnabled(ctl::wordsField), c.timed);
    EXPECT_EQ(k.isEnabled(ctl::pointsField), c.points);
    EXPECT_EQ(k.isEnabled(ctl::playersTakingTurns), c.points);
    EXPECT_EQ(k.isEnabled(ctl::playersSharingGrid), c.points);
    EXPECT_TRUE(k.isChecked(c.playersAfter));
}

INSTANTIATE_TEST_SUITE_P(
    Options, GriseTest,
    ::testing::Values(
        GriseCase{"PointsTwoPlayers", false, ctl::pointsGame, ctl::playersTakingTurns, false, false, true, ctl::playersTakingTurns},
        GriseCase{"PointsSharedLimited", true, ctl::pointsGame, ctl::playersSharingGrid, true, false, true, ctl::playersSharingGrid},
        GriseCase{"TimedForcesOnePlayer", false, ctl::timedGame, ctl::playersSharingGrid, false, true, false, ctl::onePlayer},
        GriseCase{"TimedLimited", true, ctl::timedGame, ctl::playersTakingTurns, true, true, false, ctl::onePlayer}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GriseTest, BackToPointsReenablesTwoPlayersButKeepsOnePlayerChecked)
{
    MatchRig rig;
    rig.controls.setChecked(ctl::playersTakingTurns, true);
    rig.controls.setChecked(ctl::timedGame, true);
    rig.engine.updateOptionAvailability();
    rig.controls.setChecked(ctl::pointsGame, true);
    rig.engine.updateOptionAvailability();

    EXPECT_TRUE(rig.controls.isEnabled(ctl::playersTakingTurns));
    EXPECT_TRUE(rig.controls.isEnabled(ctl::playersSharingGrid));
    EXPECT_TRUE(rig.controls.isChecked(ctl::onePlayer));
}

TEST(PassTurnTest, MovesTheTurnLabelToTheOtherPlayersSide)
{
    MatchRig rig;
    rig.controls.setText(ctl::nameField1, QStringLiteral("ANNE"));
    rig.controls.setText(ctl::nameField2, QStringLiteral("BRUNO"));
    rig.choosePlayers(ctl::playersTakingTurns);
    rig.start(QStringLiteral("BATEAU"), 1); // ANNE plays first
    ASSERT_EQ(rig.state().player, 1);
    const std::size_t cuesBefore = rig.sound.cues().size();

    rig.engine.passTurn();
    EXPECT_EQ(rig.state().player, 2);
    EXPECT_EQ(rig.controls.left(ctl::turnLabel), 790);
    EXPECT_EQ(rig.text(ctl::turnLabel), QStringLiteral("À BRUNO de jouer"));

    rig.engine.passTurn();
    EXPECT_EQ(rig.state().player, 1);
    EXPECT_EQ(rig.controls.left(ctl::turnLabel), 41);
    EXPECT_EQ(rig.text(ctl::turnLabel), QStringLiteral("À ANNE de jouer"));
    EXPECT_EQ(rig.sound.cues().size(), cuesBefore) << "the callers play the turn cue, not the change itself";
}

} // namespace
} // namespace peldo::testing
