// SPDX-License-Identifier: GPL-3.0-or-later
// The options panel's rules and the turn label.
#include "doubles/match_rig.h"
#include "support/qstring_printer.h"

namespace peldo::testing {
namespace {

struct GriseCase {
    const char* name;
    bool limitPerWord;
    ToggleCtl gameType;   // RadioButton4 (points) or RadioButton5 (timed)
    ToggleCtl players;    // checked before the rules apply
    bool seconds;   // SpinEdit3
    bool timed;     // SpinEdit4 and SpinEdit1
    bool points;    // SpinEdit2, RadioButton2, RadioButton3
    ToggleCtl playersAfter;
};

class GriseTest : public ::testing::TestWithParam<GriseCase> {};

TEST_P(GriseTest, EnablesOnlyTheFieldsOfTheChosenGame)
{
    const GriseCase& c = GetParam();
    MatchRig rig;
    rig.controls.setChecked(ctl::CheckBox1, c.limitPerWord);
    rig.controls.setChecked(c.gameType, true);
    rig.controls.setChecked(c.players, true);

    rig.engine.grise();

    const FakeControls& k = rig.controls;
    EXPECT_EQ(k.isEnabled(ctl::SpinEdit3), c.seconds);
    EXPECT_EQ(k.isEnabled(ctl::SpinEdit4), c.timed);
    EXPECT_EQ(k.isEnabled(ctl::SpinEdit1), c.timed);
    EXPECT_EQ(k.isEnabled(ctl::SpinEdit2), c.points);
    EXPECT_EQ(k.isEnabled(ctl::RadioButton2), c.points);
    EXPECT_EQ(k.isEnabled(ctl::RadioButton3), c.points);
    EXPECT_TRUE(k.isChecked(c.playersAfter));
}

INSTANTIATE_TEST_SUITE_P(
    Options, GriseTest,
    ::testing::Values(
        GriseCase{"PointsTwoPlayers", false, ctl::RadioButton4, ctl::RadioButton2, false, false, true, ctl::RadioButton2},
        GriseCase{"PointsSharedLimited", true, ctl::RadioButton4, ctl::RadioButton3, true, false, true, ctl::RadioButton3},
        GriseCase{"TimedForcesOnePlayer", false, ctl::RadioButton5, ctl::RadioButton3, false, true, false, ctl::RadioButton1},
        GriseCase{"TimedLimited", true, ctl::RadioButton5, ctl::RadioButton2, true, true, false, ctl::RadioButton1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GriseTest, BackToPointsReenablesTwoPlayersButKeepsOnePlayerChecked)
{
    MatchRig rig;
    rig.controls.setChecked(ctl::RadioButton2, true);
    rig.controls.setChecked(ctl::RadioButton5, true);
    rig.engine.grise();
    rig.controls.setChecked(ctl::RadioButton4, true);
    rig.engine.grise();

    EXPECT_TRUE(rig.controls.isEnabled(ctl::RadioButton2));
    EXPECT_TRUE(rig.controls.isEnabled(ctl::RadioButton3));
    EXPECT_TRUE(rig.controls.isChecked(ctl::RadioButton1));
}

TEST(ChangejoueurTest, MovesTheTurnLabelToTheOtherPlayersSide)
{
    MatchRig rig;
    rig.controls.setText(ctl::Edit1, QStringLiteral("ANNE"));
    rig.controls.setText(ctl::Edit2, QStringLiteral("BRUNO"));
    rig.choosePlayers(ctl::RadioButton2);
    rig.start(QStringLiteral("BATEAU"), 1); // ANNE plays first
    ASSERT_EQ(rig.etat().joueur, 1);
    const std::size_t cuesBefore = rig.sound.cues().size();

    rig.engine.changejoueur();
    EXPECT_EQ(rig.etat().joueur, 2);
    EXPECT_EQ(rig.controls.left(ctl::RxLabel2), 790);
    EXPECT_EQ(rig.text(ctl::RxLabel2), QStringLiteral("À BRUNO de jouer"));

    rig.engine.changejoueur();
    EXPECT_EQ(rig.etat().joueur, 1);
    EXPECT_EQ(rig.controls.left(ctl::RxLabel2), 41);
    EXPECT_EQ(rig.text(ctl::RxLabel2), QStringLiteral("À ANNE de jouer"));
    EXPECT_EQ(rig.sound.cues().size(), cuesBefore) << "the callers play the turn cue, not the change itself";
}

} // namespace
} // namespace peldo::testing
