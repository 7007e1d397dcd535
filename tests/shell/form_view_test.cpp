// SPDX-License-Identifier: GPL-3.0-or-later
// The window shows what the game tells: the start button, the turn line, the scores, the grid counter, the
// clocks, the message panel and the lists; and the options panel hands the game what it shows.
#include "form_rig.h"
#include "keyboard_rig.h"
#include "support/qstring_printer.h"

#include "widgets/sorted_list_box.h"
#include "widgets/spin_field.h"
#include "widgets/time_bar.h"

#include <gtest/gtest.h>

namespace peldo::testing {
namespace {

struct WindowGame : FormRig {
    explicit WindowGame(const char* word = "ECOLE")
    {
        holdOnlyWord(form.engine(), word);
        form.engine().setMessageShowing(false);
        click(std::strlen(word) == 5 ? "length5" : "length6");
    }
    Controls& c() { return form.controls(); }
    Engine& engine() { return form.engine(); }
    void play(const char* letters)
    {
        for (const char* l = letters; *l; ++l)
            engine().keyPressed(*l);
        for (int tick = 0; tick < 40 && engine().revealRunning(); ++tick)
            engine().revealTick();
    }
};

TEST(FormView, ShowsTheTurnTheScoresAndTheGridCounterOfAGameForTwo)
{
    WindowGame rig;
    rig.click("playersTakingTurns");
    rig.platform.draws.push_back(1); // player 2 is drawn, and the turn passes to player 1 as the game starts
    rig.click("startButton");

    EXPECT_EQ(rig.c().text(ctl::startButton), QStringLiteral("Stopper"));
    EXPECT_FALSE(rig.c().isEnabled(ctl::optionsButton));
    EXPECT_FALSE(rig.c().isEnabled(ctl::dailyButton));
    EXPECT_EQ(rig.c().text(ctl::turnLabel), QStringLiteral("À JOUEUR 1 de jouer"));
    EXPECT_EQ(rig.get("turnLabel")->x(), 41);
    EXPECT_EQ(rig.c().text(ctl::player2Name), QStringLiteral("JOUEUR 2"));
    EXPECT_EQ(rig.c().text(ctl::gridLabel), QStringLiteral("Grille :1"));
    EXPECT_EQ(rig.c().text(ctl::score1Field), QStringLiteral("0"));

    rig.play("ECOLE");
    EXPECT_EQ(rig.c().text(ctl::score1Field), QStringLiteral("50 PTS"));
    EXPECT_EQ(rig.c().text(ctl::score2Field), QStringLiteral("0 PTS"));
    EXPECT_EQ(rig.c().text(ctl::gridLabel), QStringLiteral("Grille :2"));

    // A lost grid passes the turn: the line moves under the other player's name.
    for (int row = 0; row < 6; ++row)
        rig.play("EZZZZ");
    EXPECT_EQ(rig.c().text(ctl::turnLabel), QStringLiteral("À JOUEUR 2 de jouer"));
    EXPECT_EQ(rig.get("turnLabel")->x(), 790);
}

// "Ok" on a lost Super Partie's message ends it: the options and the word of the day are open again.
TEST(FormView, ALostSuperPartieGivesBackTheOptionsAndTheWordOfTheDay)
{
    WindowGame rig;
    rig.click("timedGame");
    rig.get<SpinField>("minutesField")->setValue(1);
    rig.click("startButton");
    EXPECT_EQ(rig.get<TimeBar>("gameTimeBar")->maximum(), 60);
    for (int second = 0; second < 60; ++second)
        rig.engine().gameClockTick();

    EXPECT_EQ(rig.c().text(ctl::secondsLabel), QStringLiteral("Secondes : 0"));
    EXPECT_TRUE(rig.c().isVisible(ctl::messagePanel));
    EXPECT_FALSE(rig.c().isVisible(ctl::messageTitle)) << "a loss is not recorded";
    EXPECT_TRUE(rig.c().text(ctl::messageText).startsWith(QStringLiteral("Super Partie Perdue")));

    rig.click("messageOkButton");
    EXPECT_FALSE(rig.c().isVisible(ctl::messagePanel));
    EXPECT_EQ(rig.c().text(ctl::turnLabel), QStringLiteral("Cliquez sur commencer")) << "nobody's turn any more";
    EXPECT_EQ(rig.get("turnLabel")->x(), 37);
    EXPECT_EQ(rig.c().text(ctl::startButton), QStringLiteral("Commencer"));
    EXPECT_TRUE(rig.c().isEnabled(ctl::optionsButton));
    EXPECT_TRUE(rig.c().isEnabled(ctl::dailyButton));
}

struct AvailabilityCase {
    const char* name;
    const char* choice;     // clicked on top of the defaults
    bool seconds, minutes, words, points, twoPlayers;
};

void PrintTo(const AvailabilityCase& c, std::ostream* out) { *out << c.name; }

class OptionsAvailability : public ::testing::TestWithParam<AvailabilityCase> {};

// The panel greys out what does not apply to the choices made, and a Super Partie is for one player: the game
// hears that too.
TEST_P(OptionsAvailability, GreysOutWhatDoesNotApplyAndTheGameHoldsWhatThePanelShows)
{
    const AvailabilityCase& c = GetParam();
    FormRig rig;
    rig.click("playersSharingGrid");
    rig.click("optionsButton");
    rig.click(c.choice);
    Controls& k = rig.form.controls();
    EXPECT_EQ(k.isEnabled(ctl::secondsField), c.seconds);
    EXPECT_EQ(k.isEnabled(ctl::minutesField), c.minutes);
    EXPECT_EQ(k.isEnabled(ctl::wordsField), c.words);
    EXPECT_EQ(k.isEnabled(ctl::pointsField), c.points);
    EXPECT_EQ(k.isEnabled(ctl::playersTakingTurns), c.twoPlayers);
    EXPECT_EQ(k.isEnabled(ctl::playersSharingGrid), c.twoPlayers);
    EXPECT_EQ(rig.form.engine().playerOptions(), rig.form.optionsForm().read());
    EXPECT_EQ(rig.form.engine().playerOptions().players == Players::SharingGrid, c.twoPlayers);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, OptionsAvailability,
    ::testing::Values(AvailabilityCase{"pointsGame", "pointsGame", false, false, false, true, true},
                      AvailabilityCase{"timedGame", "timedGame", false, true, true, false, false},
                      AvailabilityCase{"wordTimeLimit", "wordTimeLimitBox", true, false, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Every option control reaches the game the moment it changes.
TEST(OptionsForm, EveryChangeReachesTheGame)
{
    FormRig rig;
    const Engine& engine = rig.form.engine();
    rig.click("length9");
    rig.click("secondLetterBox");
    rig.click("slowReveal");
    rig.click("addWordsBox");
    rig.get<SpinField>("pointsField")->setValue(350);
    rig.form.controls().setText(ctl::nameField2, QStringLiteral("ANNE"));
    const GameOptions& o = engine.playerOptions();
    EXPECT_EQ(o.wordLength, 9);
    EXPECT_TRUE(o.secondLetter);
    EXPECT_TRUE(o.slowReveal);
    EXPECT_TRUE(o.addWordsDuringGame);
    EXPECT_EQ(o.targetPoints, 350);
    EXPECT_EQ(o.name2, QStringLiteral("ANNE"));
}

// A result shows at its place in the results list; "Sup. ligne" asks, then removes the selected one from the
// list and from the game's data, which the player's file follows. "Non" keeps it.
TEST(FormView, TheResultsListFollowsTheGamesList)
{
    FormRig rig;
    Engine& engine = rig.form.engine();
    engine.showMessage(true, QStringLiteral("JOUEUR 1 a réalisé 100 points en 2 grilles"));
    engine.showMessage(true, QStringLiteral("ANNE a réalisé 150 points en 3 grilles"));
    auto* list = rig.get<ListBox>("resultsList");
    EXPECT_EQ(list->entries(), engine.list(PlayerList::Results));
    ASSERT_EQ(list->count(), 2);

    list->selectRow(1);
    const QString kept = list->entries().at(0);
    const QString deleted = list->entries().at(1);
    rig.click("deleteResultButton"); // "Non"
    EXPECT_EQ(rig.platform.questions.value(0), QStringLiteral("Supprimer la ligne « %1 » ?").arg(deleted));
    EXPECT_EQ(list->count(), 2);

    rig.platform.answers.push_back(true);
    rig.click("deleteResultButton");
    EXPECT_EQ(list->entries(), QStringList{kept});
    EXPECT_EQ(engine.list(PlayerList::Results), QStringList{kept});
}

} // namespace
} // namespace peldo::testing
