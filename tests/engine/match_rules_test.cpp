// SPDX-License-Identifier: GPL-3.0-or-later
// The options panel's rules and the turn label.
#include "doubles/match_rig.h"
#include "support/qstring_printer.h"

namespace peldo::testing {
namespace {

struct GriseCase {
    const char* name;
    bool limitPerWord;
    Ctl gameType;   // RadioButton4 (points) or RadioButton5 (timed)
    Ctl players;    // checked before the rules apply
    bool seconds;   // SpinEdit3
    bool timed;     // SpinEdit4 and SpinEdit1
    bool points;    // SpinEdit2, RadioButton2, RadioButton3
    Ctl playersAfter;
};

class GriseTest : public ::testing::TestWithParam<GriseCase> {};

TEST_P(GriseTest, EnablesOnlyTheFieldsOfTheChosenGame)
{
    const GriseCase& c = GetParam();
    MatchRig rig;
    rig.controls.setChecked(Ctl::CheckBox1, c.limitPerWord);
    rig.controls.setChecked(c.gameType, true);
    rig.controls.setChecked(c.players, true);

    rig.engine.grise();

    const FakeControls& k = rig.controls;
    EXPECT_EQ(k.isEnabled(Ctl::SpinEdit3), c.seconds);
    EXPECT_EQ(k.isEnabled(Ctl::SpinEdit4), c.timed);
    EXPECT_EQ(k.isEnabled(Ctl::SpinEdit1), c.timed);
    EXPECT_EQ(k.isEnabled(Ctl::SpinEdit2), c.points);
    EXPECT_EQ(k.isEnabled(Ctl::RadioButton2), c.points);
    EXPECT_EQ(k.isEnabled(Ctl::RadioButton3), c.points);
    EXPECT_TRUE(k.isChecked(c.playersAfter));
}

INSTANTIATE_TEST_SUITE_P(
    Options, GriseTest,
    ::testing::Values(
        GriseCase{"PointsTwoPlayers", false, Ctl::RadioButton4, Ctl::RadioButton2, false, false, true, Ctl::RadioButton2},
        GriseCase{"PointsSharedLimited", true, Ctl::RadioButton4, Ctl::RadioButton3, true, false, true, Ctl::RadioButton3},
        GriseCase{"TimedForcesOnePlayer", false, Ctl::RadioButton5, Ctl::RadioButton3, false, true, false, Ctl::RadioButton1},
        GriseCase{"TimedLimited", true, Ctl::RadioButton5, Ctl::RadioButton2, true, true, false, Ctl::RadioButton1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GriseTest, BackToPointsReenablesTwoPlayersButKeepsOnePlayerChecked)
{
    MatchRig rig;
    rig.controls.setChecked(Ctl::RadioButton2, true);
    rig.controls.setChecked(Ctl::RadioButton5, true);
    rig.engine.grise();
    rig.controls.setChecked(Ctl::RadioButton4, true);
    rig.engine.grise();

    EXPECT_TRUE(rig.controls.isEnabled(Ctl::RadioButton2));
    EXPECT_TRUE(rig.controls.isEnabled(Ctl::RadioButton3));
    EXPECT_TRUE(rig.controls.isChecked(Ctl::RadioButton1));
}

TEST(ChangejoueurTest, MovesTheTurnLabelToTheOtherPlayersSide)
{
    MatchRig rig;
    rig.controls.setText(Ctl::Edit1, QStringLiteral("ANNE"));
    rig.controls.setText(Ctl::Edit2, QStringLiteral("BRUNO"));
    rig.choosePlayers(Ctl::RadioButton2);
    rig.start(QStringLiteral("BATEAU"), 1); // ANNE plays first
    ASSERT_EQ(rig.etat().joueur, 1);
    const std::size_t cuesBefore = rig.sound.cues().size();

    rig.engine.changejoueur();
    EXPECT_EQ(rig.etat().joueur, 2);
    EXPECT_EQ(rig.controls.left(Ctl::RxLabel2), 790);
    EXPECT_EQ(rig.text(Ctl::RxLabel2), QStringLiteral("À BRUNO de jouer"));

    rig.engine.changejoueur();
    EXPECT_EQ(rig.etat().joueur, 1);
    EXPECT_EQ(rig.controls.left(Ctl::RxLabel2), 41);
    EXPECT_EQ(rig.text(Ctl::RxLabel2), QStringLiteral("À ANNE de jouer"));
    EXPECT_EQ(rig.sound.cues().size(), cuesBefore) << "the callers play the turn cue, not the change itself";
}

} // namespace
} // namespace peldo::testing
