// SPDX-License-Identifier: GPL-3.0-or-later
// The same checks on the window and on its test double: the game's routines are tested on the double, so the
// double has to start and answer as the window does.
#include "form_rig.h"
#include "support/qstring_printer.h"

#include "doubles/fake_controls.h"
#include "widgets/sorted_list_box.h"
#include "words/sorted_list.h"

#include <gtest/gtest.h>


namespace peldo::testing {
namespace {

struct OnTheDouble {
    Controls& controls() { return fake; }
    void select(Ctl list, int row) { fake.select(list, row); }
    FakeControls fake;
};

struct OnTheWindow {
    Controls& controls() { return rig.form; }
    void select(Ctl list, int row) { rig.get<ListBox>(controlName(list))->selectRow(row); }
    FormRig rig;
};

template <typename Side>
class ControlsContract : public ::testing::Test {
protected:
    Side side;
    Controls& c = side.controls();
};

using Sides = ::testing::Types<OnTheDouble, OnTheWindow>;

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
    Controls& c = this->c;
    for (Ctl checked : {Ctl::RadioButton1, Ctl::RadioButton9, Ctl::RadioButton4, Ctl::RadioButton7, Ctl::CheckBox4})
        EXPECT_TRUE(c.isChecked(checked)) << controlName(checked);
    for (Ctl unchecked : {Ctl::RadioButton2, Ctl::RadioButton3, Ctl::RadioButton8, Ctl::RadioButton10,
                          Ctl::RadioButton11, Ctl::RadioButton12, Ctl::RadioButton13, Ctl::RadioButton5,
                          Ctl::RadioButton6, Ctl::CheckBox1, Ctl::CheckBox2, Ctl::CheckBox3, Ctl::CheckBox5})
        EXPECT_FALSE(c.isChecked(unchecked)) << controlName(unchecked);
    EXPECT_EQ(c.value(Ctl::SpinEdit2), 100);
    EXPECT_EQ(c.value(Ctl::SpinEdit1), 10);
    EXPECT_EQ(c.value(Ctl::SpinEdit4), 5);
    EXPECT_EQ(c.value(Ctl::SpinEdit3), 10);
    const std::pair<Ctl, const char*> texts[] = {
        {Ctl::button1, "Commencer"},
        {Ctl::GradBtn1, "Options de jeu"},
        {Ctl::GradBtn9, "Voir Scores"},
        {Ctl::RxLabel2, "Cliquez sur commencer"},
        {Ctl::RxLabel1, "Cliquez sur commencer"},
        {Ctl::RxLabel3, "Fin de la partie"},
        {Ctl::LabelGrille, "Grille :"},
        {Ctl::Label10, "Le dictionnaire "},
        {Ctl::Edit1, "JOUEUR 1"},
        {Ctl::Edit2, "JOUEUR 2"},
        {Ctl::S1, "0"},
        {Ctl::S2, "0"},
        {Ctl::nom1, ""},
        {Ctl::nom2, ""},
    };
    for (const auto& [control, text] : texts)
        EXPECT_EQ(c.text(control), QString::fromUtf8(text)) << controlName(control);
    for (Ctl hidden : {Ctl::Panel1, Ctl::Panel4, Ctl::Panel3, Ctl::Panel2, Ctl::Label1, Ctl::LabelGrille,
                       Ctl::RxLabel6})
        EXPECT_FALSE(c.isVisible(hidden)) << controlName(hidden);
    for (Ctl shown : {Ctl::Ecran, Ctl::qvlPanel1, Ctl::RxLabel1, Ctl::RxLabel3, Ctl::RxLabel2, Ctl::TpsGlobal,
                      Ctl::tps, Ctl::button1, Ctl::S1, Ctl::nom1})
        EXPECT_TRUE(c.isVisible(shown)) << controlName(shown);
    for (Ctl timer : {Ctl::Timer1, Ctl::horloge, Ctl::Timer2})
        EXPECT_FALSE(c.isEnabled(timer)) << controlName(timer);
    EXPECT_TRUE(c.isEnabled(Ctl::GradBtn1));
    EXPECT_EQ(c.items(Ctl::ListBox2),
              (QStringList{"COUPEUR", "COUPEURS", "COUPEUSE", "COUPEUSES", "CRUCHE",   "CRUCHES",
                           "EOLIEN",  "ETETANT",  "ETETE",    "ETETEE",    "ETETEES",  "ETETES",
                           "FOUTUES", "LITRON",   "LITRONS",  "RAPEUR",    "RAPEUSE",  "RAPEUSES",
                           "SUCEURS", "SUCEUSE",  "SUCEUSES", "TOLARD",    "TOLARDS",  "TUILEES"}));
    EXPECT_TRUE(c.items(Ctl::ListBox3).isEmpty());
    EXPECT_EQ(c.selectedIndex(Ctl::ListBox2), -1);
}

TYPED_TEST(ControlsContract, ARadioButtonUnchecksOnlyTheOthersOfItsGroup)
{
    Controls& c = this->c;
    c.setChecked(Ctl::RadioButton12, true);
    EXPECT_FALSE(c.isChecked(Ctl::RadioButton9));
    EXPECT_TRUE(c.isChecked(Ctl::RadioButton12));
    EXPECT_TRUE(c.isChecked(Ctl::RadioButton1));
    EXPECT_TRUE(c.isChecked(Ctl::RadioButton4));
    EXPECT_TRUE(c.isChecked(Ctl::RadioButton7));
    c.setChecked(Ctl::RadioButton5, true);
    EXPECT_FALSE(c.isChecked(Ctl::RadioButton4));
    EXPECT_TRUE(c.isChecked(Ctl::RadioButton12));
    c.setChecked(Ctl::RadioButton3, true);
    EXPECT_FALSE(c.isChecked(Ctl::RadioButton1));
    EXPECT_TRUE(c.isChecked(Ctl::RadioButton5));
    // The game may also clear a radio button outright, leaving its group without a choice.
    c.setChecked(Ctl::RadioButton5, false);
    EXPECT_FALSE(c.isChecked(Ctl::RadioButton5));
    EXPECT_FALSE(c.isChecked(Ctl::RadioButton4));
    c.setChecked(Ctl::CheckBox3, true);
    EXPECT_TRUE(c.isChecked(Ctl::CheckBox3));
    EXPECT_TRUE(c.isChecked(Ctl::CheckBox4)) << "check boxes are no group";
}

TYPED_TEST(ControlsContract, TextsAndFlagsReadBackAsTheGameSetsThem)
{
    Controls& c = this->c;
    c.setText(Ctl::nom1, QStringLiteral("paul"));
    EXPECT_EQ(c.text(Ctl::nom1), QStringLiteral("PAUL")) << "the name fields are upper case";
    c.setText(Ctl::S1, QStringLiteral("2 mots"));
    EXPECT_EQ(c.text(Ctl::S1), QStringLiteral("2 MOTS"));
    c.setText(Ctl::button1, QStringLiteral("Stopper"));
    EXPECT_EQ(c.text(Ctl::button1), QStringLiteral("Stopper"));
    c.setText(Ctl::RxLabel1, QStringLiteral("Super Partie Perdue 1 mot en 5 mn\r\n par JOUEUR 1"));
    EXPECT_EQ(c.text(Ctl::RxLabel1), QStringLiteral("Super Partie Perdue 1 mot en 5 mn\r\n par JOUEUR 1"));
    c.setVisible(Ctl::qvlPanel1, false);
    EXPECT_FALSE(c.isVisible(Ctl::qvlPanel1));
    c.setVisible(Ctl::Panel3, true);
    EXPECT_TRUE(c.isVisible(Ctl::Panel3));
    c.setEnabled(Ctl::GradBtn1, false);
    EXPECT_FALSE(c.isEnabled(Ctl::GradBtn1));
    for (Ctl timer : {Ctl::Timer1, Ctl::horloge, Ctl::Timer2}) {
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
    c.addItem(Ctl::ListBox3, QStringLiteral("Le 13/12/2001 Paul"));
    c.addItem(Ctl::ListBox3, QStringLiteral("Le 12/12/2001 anne"));
    c.addItem(Ctl::ListBox3, QStringLiteral("Le 01/01/2002 Zoé"));
    c.addItem(Ctl::ListBox3, QStringLiteral("Le 12/12/2001 ANNE"));
    EXPECT_EQ(c.items(Ctl::ListBox3),
              (QStringList{QStringLiteral("Le 01/01/2002 Zoé"), QStringLiteral("Le 13/12/2001 Paul"),
                           QStringLiteral("Le 12/12/2001 ANNE"), QStringLiteral("Le 12/12/2001 anne")}));
    c.addItem(Ctl::ListBox2, QStringLiteral("ABACA"));
    c.addItem(Ctl::ListBox2, QStringLiteral("ZOZOTER"));
    EXPECT_EQ(c.items(Ctl::ListBox2).first(), QStringLiteral("ABACA"));
    EXPECT_EQ(c.items(Ctl::ListBox2).last(), QStringLiteral("ZOZOTER"));

    EXPECT_EQ(c.selectedIndex(Ctl::ListBox3), -1);
    this->side.select(Ctl::ListBox3, 1);
    EXPECT_EQ(c.selectedIndex(Ctl::ListBox3), 1);
    c.removeItem(Ctl::ListBox3, 1);
    EXPECT_EQ(c.items(Ctl::ListBox3).size(), 3);
    EXPECT_EQ(c.items(Ctl::ListBox3).at(1), QStringLiteral("Le 12/12/2001 ANNE"));
    EXPECT_EQ(c.selectedIndex(Ctl::ListBox3), -1);
    c.clearItems(Ctl::ListBox3);
    EXPECT_TRUE(c.items(Ctl::ListBox3).isEmpty());
}

// A whole list put in at once (a list file at start-up) comes out in the order one-by-one insertion gives:
// sorted ignoring case, equal entries in their arrival order.
TYPED_TEST(ControlsContract, AWholeListPutInAtOnceIsSortedAsInsertionWouldSortIt)
{
    Controls& c = this->c;
    const QStringList entries = {"TERRE", "", "abri", "ARBRE", QStringLiteral("Été"), "arbre", "ete", "bol", ""};
    c.setItems(Ctl::ListBox2, entries);
    QStringList oneByOne;
    for (const QString& entry : entries)
        oneByOne.insert(sortedInsertIndex(oneByOne, entry), entry);
    EXPECT_EQ(c.items(Ctl::ListBox2), oneByOne);
    EXPECT_EQ(c.items(Ctl::ListBox2), (QStringList{"", "", "abri", "ARBRE", "arbre", "bol", "ete", QStringLiteral("Été"),
                                                   "TERRE"}));
}

// The results file's lines in the order it holds them: the list shows the newest first.
TYPED_TEST(ControlsContract, TheResultsListShowsTheNewestFirst)
{
    Controls& c = this->c;
    c.setItems(Ctl::ListBox3,
               {"Le 14/12/2026 JOUEUR 1", "Le 01/01/2027 JOUEUR 2", "sans date", "Le 20/11/2026 JOUEUR 1"});
    EXPECT_EQ(c.items(Ctl::ListBox3),
              (QStringList{"Le 01/01/2027 JOUEUR 2", "Le 14/12/2026 JOUEUR 1", "Le 20/11/2026 JOUEUR 1", "sans date"}));
}

} // namespace
} // namespace peldo::testing
