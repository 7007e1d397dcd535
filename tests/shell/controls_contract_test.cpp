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
    for (auto checked : {ctl::RadioButton1, ctl::RadioButton9, ctl::RadioButton4, ctl::RadioButton7, ctl::CheckBox4})
        EXPECT_TRUE(c.isChecked(checked)) << controlName(checked);
    for (auto unchecked : {ctl::RadioButton2, ctl::RadioButton3, ctl::RadioButton8, ctl::RadioButton10,
                          ctl::RadioButton11, ctl::RadioButton12, ctl::RadioButton13, ctl::RadioButton5,
                          ctl::RadioButton6, ctl::CheckBox1, ctl::CheckBox2, ctl::CheckBox3, ctl::CheckBox5})
        EXPECT_FALSE(c.isChecked(unchecked)) << controlName(unchecked);
    EXPECT_EQ(c.value(ctl::SpinEdit2), 100);
    EXPECT_EQ(c.value(ctl::SpinEdit1), 10);
    EXPECT_EQ(c.value(ctl::SpinEdit4), 5);
    EXPECT_EQ(c.value(ctl::SpinEdit3), 10);
    const std::pair<TextCtl, const char*> texts[] = {
        {ctl::button1, "Commencer"},
        {ctl::GradBtn1, "Options de jeu"},
        {ctl::GradBtn9, "Voir Scores"},
        {ctl::RxLabel2, "Cliquez sur commencer"},
        {ctl::RxLabel1, "Cliquez sur commencer"},
        {ctl::RxLabel3, "Fin de la partie"},
        {ctl::LabelGrille, "Grille :"},
        {ctl::Label10, "Le dictionnaire "},
        {ctl::Edit1, "JOUEUR 1"},
        {ctl::Edit2, "JOUEUR 2"},
        {ctl::S1, "0"},
        {ctl::S2, "0"},
        {ctl::nom1, ""},
        {ctl::nom2, ""},
    };
    for (const auto& [control, text] : texts)
        EXPECT_EQ(c.text(control), QString::fromUtf8(text)) << controlName(control);
    const WidgetCtl hidden[] = {ctl::Panel1, ctl::Panel4, ctl::Panel3, ctl::Panel2, ctl::Label1, ctl::LabelGrille,
                                ctl::RxLabel6};
    for (WidgetCtl control : hidden)
        EXPECT_FALSE(c.isVisible(control)) << controlName(control);
    const WidgetCtl shown[] = {ctl::Ecran, ctl::qvlPanel1, ctl::RxLabel1, ctl::RxLabel3, ctl::RxLabel2, ctl::TpsGlobal,
                               ctl::tps,   ctl::button1,   ctl::S1,       ctl::nom1};
    for (WidgetCtl control : shown)
        EXPECT_TRUE(c.isVisible(control)) << controlName(control);
    for (auto timer : {ctl::Timer1, ctl::horloge, ctl::Timer2})
        EXPECT_FALSE(c.isEnabled(timer)) << controlName(timer);
    EXPECT_TRUE(c.isEnabled(ctl::GradBtn1));
    EXPECT_EQ(c.items(ctl::ListBox2),
              (QStringList{"COUPEUR", "COUPEURS", "COUPEUSE", "COUPEUSES", "CRUCHE",   "CRUCHES",
                           "EOLIEN",  "ETETANT",  "ETETE",    "ETETEE",    "ETETEES",  "ETETES",
                           "FOUTUES", "LITRON",   "LITRONS",  "RAPEUR",    "RAPEUSE",  "RAPEUSES",
                           "SUCEURS", "SUCEUSE",  "SUCEUSES", "TOLARD",    "TOLARDS",  "TUILEES"}));
    EXPECT_TRUE(c.items(ctl::ListBox3).isEmpty());
    EXPECT_EQ(c.selectedIndex(ctl::ListBox2), -1);
}

TYPED_TEST(ControlsContract, ARadioButtonUnchecksOnlyTheOthersOfItsGroup)
{
    Controls& c = this->c;
    c.setChecked(ctl::RadioButton12, true);
    EXPECT_FALSE(c.isChecked(ctl::RadioButton9));
    EXPECT_TRUE(c.isChecked(ctl::RadioButton12));
    EXPECT_TRUE(c.isChecked(ctl::RadioButton1));
    EXPECT_TRUE(c.isChecked(ctl::RadioButton4));
    EXPECT_TRUE(c.isChecked(ctl::RadioButton7));
    c.setChecked(ctl::RadioButton5, true);
    EXPECT_FALSE(c.isChecked(ctl::RadioButton4));
    EXPECT_TRUE(c.isChecked(ctl::RadioButton12));
    c.setChecked(ctl::RadioButton3, true);
    EXPECT_FALSE(c.isChecked(ctl::RadioButton1));
    EXPECT_TRUE(c.isChecked(ctl::RadioButton5));
    // The game may also clear a radio button outright, leaving its group without a choice.
    c.setChecked(ctl::RadioButton5, false);
    EXPECT_FALSE(c.isChecked(ctl::RadioButton5));
    EXPECT_FALSE(c.isChecked(ctl::RadioButton4));
    c.setChecked(ctl::CheckBox3, true);
    EXPECT_TRUE(c.isChecked(ctl::CheckBox3));
    EXPECT_TRUE(c.isChecked(ctl::CheckBox4)) << "check boxes are no group";
}

TYPED_TEST(ControlsContract, TextsAndFlagsReadBackAsTheGameSetsThem)
{
    Controls& c = this->c;
    c.setText(ctl::nom1, QStringLiteral("paul"));
    EXPECT_EQ(c.text(ctl::nom1), QStringLiteral("PAUL")) << "the name fields are upper case";
    c.setText(ctl::S1, QStringLiteral("2 mots"));
    EXPECT_EQ(c.text(ctl::S1), QStringLiteral("2 MOTS"));
    c.setText(ctl::button1, QStringLiteral("Stopper"));
    EXPECT_EQ(c.text(ctl::button1), QStringLiteral("Stopper"));
    c.setText(ctl::RxLabel1, QStringLiteral("Super Partie Perdue 1 mot en 5 mn\r\n par JOUEUR 1"));
    EXPECT_EQ(c.text(ctl::RxLabel1), QStringLiteral("Super Partie Perdue 1 mot en 5 mn\r\n par JOUEUR 1"));
    c.setVisible(ctl::qvlPanel1, false);
    EXPECT_FALSE(c.isVisible(ctl::qvlPanel1));
    c.setVisible(ctl::Panel3, true);
    EXPECT_TRUE(c.isVisible(ctl::Panel3));
    c.setEnabled(ctl::GradBtn1, false);
    EXPECT_FALSE(c.isEnabled(ctl::GradBtn1));
    for (auto timer : {ctl::Timer1, ctl::horloge, ctl::Timer2}) {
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
    c.addItem(ctl::ListBox3, QStringLiteral("Le 13/12/2001 Paul"));
    c.addItem(ctl::ListBox3, QStringLiteral("Le 12/12/2001 anne"));
    c.addItem(ctl::ListBox3, QStringLiteral("Le 01/01/2002 Zoé"));
    c.addItem(ctl::ListBox3, QStringLiteral("Le 12/12/2001 ANNE"));
    EXPECT_EQ(c.items(ctl::ListBox3),
              (QStringList{QStringLiteral("Le 01/01/2002 Zoé"), QStringLiteral("Le 13/12/2001 Paul"),
                           QStringLiteral("Le 12/12/2001 ANNE"), QStringLiteral("Le 12/12/2001 anne")}));
    c.addItem(ctl::ListBox2, QStringLiteral("ABACA"));
    c.addItem(ctl::ListBox2, QStringLiteral("ZOZOTER"));
    EXPECT_EQ(c.items(ctl::ListBox2).first(), QStringLiteral("ABACA"));
    EXPECT_EQ(c.items(ctl::ListBox2).last(), QStringLiteral("ZOZOTER"));

    EXPECT_EQ(c.selectedIndex(ctl::ListBox3), -1);
    this->side.select(ctl::ListBox3, 1);
    EXPECT_EQ(c.selectedIndex(ctl::ListBox3), 1);
    c.removeItem(ctl::ListBox3, 1);
    EXPECT_EQ(c.items(ctl::ListBox3).size(), 3);
    EXPECT_EQ(c.items(ctl::ListBox3).at(1), QStringLiteral("Le 12/12/2001 ANNE"));
    EXPECT_EQ(c.selectedIndex(ctl::ListBox3), -1);
    c.clearItems(ctl::ListBox3);
    EXPECT_TRUE(c.items(ctl::ListBox3).isEmpty());
}

// A whole list put in at once (a list file at start-up) comes out in the order one-by-one insertion gives:
// sorted ignoring case, equal entries in their arrival order.
TYPED_TEST(ControlsContract, AWholeListPutInAtOnceIsSortedAsInsertionWouldSortIt)
{
    Controls& c = this->c;
    const QStringList entries = {"TERRE", "", "abri", "ARBRE", QStringLiteral("Été"), "arbre", "ete", "bol", ""};
    c.setItems(ctl::ListBox2, entries);
    QStringList oneByOne;
    for (const QString& entry : entries)
        oneByOne.insert(sortedInsertIndex(oneByOne, entry), entry);
    EXPECT_EQ(c.items(ctl::ListBox2), oneByOne);
    EXPECT_EQ(c.items(ctl::ListBox2), (QStringList{"", "", "abri", "ARBRE", "arbre", "bol", "ete", QStringLiteral("Été"),
                                                   "TERRE"}));
}

// The results file's lines in the order it holds them: the list shows the newest first.
TYPED_TEST(ControlsContract, TheResultsListShowsTheNewestFirst)
{
    Controls& c = this->c;
    c.setItems(ctl::ListBox3,
               {"Le 14/12/2026 JOUEUR 1", "Le 01/01/2027 JOUEUR 2", "sans date", "Le 20/11/2026 JOUEUR 1"});
    EXPECT_EQ(c.items(ctl::ListBox3),
              (QStringList{"Le 01/01/2027 JOUEUR 2", "Le 14/12/2026 JOUEUR 1", "Le 20/11/2026 JOUEUR 1", "sans date"}));
}

} // namespace
} // namespace peldo::testing
