// SPDX-License-Identifier: GPL-3.0-or-later
// The same checks on the window and on its test double: the game's routines are tested on the double, so the
// double has to start and answer as the window does.
#include "form_rig.h"
#include "support/qstring_printer.h"

#include "shell/fake_controls.h"
#include "widgets/sorted_list_box.h"
#include "words/sorted_list.h"

#include <gtest/gtest.h>


namespace peldo::testing {
namespace {

// Runs the same contract checks on the game's test double, FakeControls, and on the real window
// reached through FormRig, so the two are held to one starting state and one behaviour. Each side
// gives the suite its Controls and its own way to select a list row, the window's going through
// the list box's selectRow. The typed fixture binds c to the side's controls once the side is
// built, and every case talks only to c, apart from the row selection. Checked are the layout's
// initial states, radio grouping, text and flag round trips, and the ordering of the two sorted
// lists.
struct OnTheDouble {
    Controls& controls() { return fake; }
    void select(ListCtl list, int row) { fake.select(list, row); }
    FakeControls fake;
};

struct OnTheWindow {
    Controls& controls() { return rig.form.controls(); }
    void select(ListCtl list, int row) { rig.get<ListBox>(controlName(list))->selectRow(row); }
    FormRig rig;
};

template <typename Side>
class ControlsContract : public ::testing::Test {
protected:
    Side side;
    // Members initialize in declaration order: side must stay above c, or c would bind to an
    // object not yet constructed.
    Controls& c = side.controls();
};

using Sides = ::testing::Types<OnTheDouble, OnTheWindow>;

// Gives each typed instantiation the suffix "double" or "window" in test names.
struct SideNames {
    template <typename Side>
    static std::string GetName(int)
    {
        return std::is_same_v<Side, OnTheDouble> ? "double" : "window";
    }
};

TYPED_TEST_SUITE(ControlsContract, Sides, SideNames);

// The starting state the game reads, as the window's layout gives it.
TYPED_TEST(ControlsContract, StartsAsTheLayoutGivesIt)
{
    // this-> is required because c belongs to a dependent base in a typed test.
    Controls& c = this->c;
    for (auto checked : {ctl::onePlayer, ctl::length6, ctl::pointsGame, ctl::fastReveal, ctl::soundBox})
        EXPECT_TRUE(c.isChecked(checked)) << controlName(checked);
    for (auto unchecked : {ctl::playersTakingTurns, ctl::playersSharingGrid, ctl::length5, ctl::length7,
                          ctl::length8, ctl::length9, ctl::length10, ctl::timedGame,
                          ctl::slowReveal, ctl::wordTimeLimitBox, ctl::addWordsBox, ctl::secondLetterBox, ctl::rareWordsBox})
        EXPECT_FALSE(c.isChecked(unchecked)) << controlName(unchecked);
    EXPECT_EQ(c.value(ctl::pointsField), 100);
    EXPECT_EQ(c.value(ctl::wordsField), 10);
    EXPECT_EQ(c.value(ctl::minutesField), 5);
    EXPECT_EQ(c.value(ctl::secondsField), 10);
    const std::pair<TextCtl, const char*> texts[] = {
        {ctl::startButton, "Commencer"},
        {ctl::optionsButton, "Options de jeu"},
        {ctl::scoresButton, "Voir Scores"},
        {ctl::turnLabel, "Cliquez sur commencer"},
        {ctl::messageText, "Cliquez sur commencer"},
        {ctl::messageTitle, "Fin de la partie"},
        {ctl::gridLabel, "Grille :"},
        {ctl::dictionarySizeLabel, "Le dictionnaire "},
        {ctl::nameField1, "JOUEUR 1"},
        {ctl::nameField2, "JOUEUR 2"},
        {ctl::score1Field, "0"},
        {ctl::score2Field, "0"},
        {ctl::player1Name, ""},
        {ctl::player2Name, ""},
    };
    for (const auto& [control, text] : texts)
        EXPECT_EQ(c.text(control), QString::fromUtf8(text)) << controlName(control);
    // gridLabel is hidden although its text is checked above: text reads back whether or not a
    // control shows.
    const WidgetCtl hidden[] = {ctl::optionsPanel, ctl::helpPanel, ctl::resultsPanel, ctl::dictionaryPanel, ctl::wordCountLabel, ctl::gridLabel,
                                ctl::secondsLabel};
    for (WidgetCtl control : hidden)
        EXPECT_FALSE(c.isVisible(control)) << controlName(control);
    const WidgetCtl shown[] = {ctl::boardPicture, ctl::messagePanel, ctl::messageText, ctl::messageTitle, ctl::turnLabel, ctl::gameTimeBar,
                               ctl::wordTimeBar,   ctl::startButton,   ctl::score1Field,       ctl::player1Name};
    for (WidgetCtl control : shown)
        EXPECT_TRUE(c.isVisible(control)) << controlName(control);
    for (auto timer : {ctl::revealTimer, ctl::gameClockTimer, ctl::wordClockTimer})
        EXPECT_FALSE(c.isEnabled(timer)) << controlName(timer);
    EXPECT_TRUE(c.isEnabled(ctl::optionsButton));
    // The added-words list starts with these 24 entries, already in sorted order.
    EXPECT_EQ(c.items(ctl::addedWordsList),
              (QStringList{"COUPEUR", "COUPEURS", "COUPEUSE", "COUPEUSES", "CRUCHE",   "CRUCHES",
                           "EOLIEN",  "ETETANT",  "ETETE",    "ETETEE",    "ETETEES",  "ETETES",
                           "FOUTUES", "LITRON",   "LITRONS",  "RAPEUR",    "RAPEUSE",  "RAPEUSES",
                           "SUCEURS", "SUCEUSE",  "SUCEUSES", "TOLARD",    "TOLARDS",  "TUILEES"}));
    EXPECT_TRUE(c.items(ctl::resultsList).isEmpty());
    // No row is selected at start, reported as -1.
    EXPECT_EQ(c.selectedIndex(ctl::addedWordsList), -1);
}

TYPED_TEST(ControlsContract, ARadioButtonUnchecksOnlyTheOthersOfItsGroup)
{
    Controls& c = this->c;
    // Three radio groups are probed: word length, game kind and player mode; checking one button
    // unchecks only the others of its own group.
    c.setChecked(ctl::length9, true);
    EXPECT_FALSE(c.isChecked(ctl::length6));
    EXPECT_TRUE(c.isChecked(ctl::length9));
    EXPECT_TRUE(c.isChecked(ctl::onePlayer));
    EXPECT_TRUE(c.isChecked(ctl::pointsGame));
    EXPECT_TRUE(c.isChecked(ctl::fastReveal));
    c.setChecked(ctl::timedGame, true);
    EXPECT_FALSE(c.isChecked(ctl::pointsGame));
    EXPECT_TRUE(c.isChecked(ctl::length9));
    c.setChecked(ctl::playersSharingGrid, true);
    EXPECT_FALSE(c.isChecked(ctl::onePlayer));
    EXPECT_TRUE(c.isChecked(ctl::timedGame));
    // The game may also clear a radio button outright, leaving its group without a choice.
    c.setChecked(ctl::timedGame, false);
    EXPECT_FALSE(c.isChecked(ctl::timedGame));
    // Clearing the checked button does not fall back to another one in its group.
    EXPECT_FALSE(c.isChecked(ctl::pointsGame));
    c.setChecked(ctl::secondLetterBox, true);
    EXPECT_TRUE(c.isChecked(ctl::secondLetterBox));
    EXPECT_TRUE(c.isChecked(ctl::soundBox)) << "check boxes are no group";
}

TYPED_TEST(ControlsContract, TextsAndFlagsReadBackAsTheGameSetsThem)
{
    Controls& c = this->c;
    c.setText(ctl::player1Name, QStringLiteral("paul"));
    // The name and score fields store their text in upper case; the start button and the message
    // keep theirs as given, \r\n included.
    EXPECT_EQ(c.text(ctl::player1Name), QStringLiteral("PAUL")) << "the name fields are upper case";
    c.setText(ctl::score1Field, QStringLiteral("2 mots"));
    EXPECT_EQ(c.text(ctl::score1Field), QStringLiteral("2 MOTS"));
    c.setText(ctl::startButton, QStringLiteral("Stopper"));
    EXPECT_EQ(c.text(ctl::startButton), QStringLiteral("Stopper"));
    c.setText(ctl::messageText, QStringLiteral("Super Partie Perdue 1 mot en 5 mn\r\n par JOUEUR 1"));
    EXPECT_EQ(c.text(ctl::messageText), QStringLiteral("Super Partie Perdue 1 mot en 5 mn\r\n par JOUEUR 1"));
    c.setVisible(ctl::messagePanel, false);
    EXPECT_FALSE(c.isVisible(ctl::messagePanel));
    c.setVisible(ctl::resultsPanel, true);
    EXPECT_TRUE(c.isVisible(ctl::resultsPanel));
    c.setEnabled(ctl::optionsButton, false);
    EXPECT_FALSE(c.isEnabled(ctl::optionsButton));
    // The timers are driven as enable flags through the same calls as the controls.
    for (auto timer : {ctl::revealTimer, ctl::gameClockTimer, ctl::wordClockTimer}) {
        c.setEnabled(timer, true);
        EXPECT_TRUE(c.isEnabled(timer)) << controlName(timer);
        c.setEnabled(timer, false);
        EXPECT_FALSE(c.isEnabled(timer)) << controlName(timer);
    }
}

TYPED_TEST(ControlsContract, SortedListsInsertAtTheirPlace)
{
    Controls& c = this->c;
    // The results, newest first; a new one above the others of its day.
    c.addItem(ctl::resultsList, QStringLiteral("Le 13/12/2001 Paul"));
    c.addItem(ctl::resultsList, QStringLiteral("Le 12/12/2001 anne"));
    c.addItem(ctl::resultsList, QStringLiteral("Le 01/01/2002 Zoé"));
    c.addItem(ctl::resultsList, QStringLiteral("Le 12/12/2001 ANNE"));
    // Newest date first, and within a day the later insertion goes on top: "ANNE", added after
    // "anne", lands above it.
    EXPECT_EQ(c.items(ctl::resultsList),
              (QStringList{QStringLiteral("Le 01/01/2002 Zoé"), QStringLiteral("Le 13/12/2001 Paul"),
                           QStringLiteral("Le 12/12/2001 ANNE"), QStringLiteral("Le 12/12/2001 anne")}));
    c.addItem(ctl::addedWordsList, QStringLiteral("ABACA"));
    c.addItem(ctl::addedWordsList, QStringLiteral("ZOZOTER"));
    EXPECT_EQ(c.items(ctl::addedWordsList).first(), QStringLiteral("ABACA"));
    EXPECT_EQ(c.items(ctl::addedWordsList).last(), QStringLiteral("ZOZOTER"));

    EXPECT_EQ(c.selectedIndex(ctl::resultsList), -1);
    this->side.select(ctl::resultsList, 1);
    EXPECT_EQ(c.selectedIndex(ctl::resultsList), 1);
    // Removing the selected row leaves no selection, and the row that followed moves up to index
    // 1.
    c.removeItem(ctl::resultsList, 1);
    EXPECT_EQ(c.items(ctl::resultsList).size(), 3);
    EXPECT_EQ(c.items(ctl::resultsList).at(1), QStringLiteral("Le 12/12/2001 ANNE"));
    EXPECT_EQ(c.selectedIndex(ctl::resultsList), -1);
    c.clearItems(ctl::resultsList);
    EXPECT_TRUE(c.items(ctl::resultsList).isEmpty());
}

// A whole list put in at once (a list file at start-up) comes out in the order one-by-one insertion gives:
// sorted ignoring case, equal entries in their arrival order.
TYPED_TEST(ControlsContract, AWholeListPutInAtOnceIsSortedAsInsertionWouldSortIt)
{
    Controls& c = this->c;
    const QStringList entries = {"TERRE", "", "abri", "ARBRE", QStringLiteral("Été"), "arbre", "ete", "bol", ""};
    // The expected order is built by inserting each entry with sortedInsertIndex, then also
    // spelled out: empty strings first, "ARBRE" before "arbre" by arrival, "ete" before "Été"
    // though it arrived later, and "TERRE" last though it came first.
    c.setItems(ctl::addedWordsList, entries);
    QStringList oneByOne;
    for (const QString& entry : entries)
        oneByOne.insert(sortedInsertIndex(oneByOne, entry), entry);
    EXPECT_EQ(c.items(ctl::addedWordsList), oneByOne);
    EXPECT_EQ(c.items(ctl::addedWordsList), (QStringList{"", "", "abri", "ARBRE", "arbre", "bol", "ete", QStringLiteral("Été"),
                                                   "TERRE"}));
}

// The results file's lines in the order it holds them: the list shows the newest first.
TYPED_TEST(ControlsContract, TheResultsListShowsTheNewestFirst)
{
    Controls& c = this->c;
    // Dated lines are reordered newest first, across a year change, and the undated line goes
    // last.
    c.setItems(ctl::resultsList,
               {"Le 14/12/2026 JOUEUR 1", "Le 01/01/2027 JOUEUR 2", "sans date", "Le 20/11/2026 JOUEUR 1"});
    EXPECT_EQ(c.items(ctl::resultsList),
              (QStringList{"Le 01/01/2027 JOUEUR 2", "Le 14/12/2026 JOUEUR 1", "Le 20/11/2026 JOUEUR 1", "sans date"}));
}

} // namespace
} // namespace peldo::testing
