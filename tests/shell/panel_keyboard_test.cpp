// SPDX-License-Identifier: GPL-3.0-or-later
// The pop-up panels at the keyboard, the statistics among them: Tab and the arrows stay inside the panel opened
// last, Escape closes that one, and the focus comes back where it was however a panel closes.
#include "form_rig.h"
#include "keyboard_rig.h"
#include "shell/statistics_panel.h"
#include "support/qstring_printer.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace peldo::testing {
namespace {

// A key typed where the keyboard's focus is, and what it posts handled.
void type(MainWindow& form, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
{
    pressKey(form.focusWidget() ? form.focusWidget() : &form, key, modifiers, text);
    QApplication::processEvents();
}

QString focused(const MainWindow& form)
{
    return form.focusWidget() ? form.focusWidget()->objectName() : QString();
}

// The window with its statistics panel wired as the session wires it: F4 shows or hides it, its Ok hides it.
struct StatisticsRig : FormRig {
    explicit StatisticsRig(bool withResult = true)
    {
        form.engine().setMessageShowing(false); // as the start-up leaves it
        view.title = QStringLiteral("Statistiques");
        view.category = QStringLiteral("Mot du jour");
        if (withResult)
            view.share = QStringLiteral("QUILVANE PELDO — Mot du jour n° 3 — 2/6");
        form.setStatisticsKeys(
            [this] {
                if (panel.isShown())
                    panel.hide();
                else
                    panel.show(view);
                return true;
            },
            [this] { return panel.copyResult(); });
        QObject::connect(get<QAbstractButton>("statsOk"), &QAbstractButton::clicked, [this] { panel.hide(); });
    }

    bool shown(const char* name) const { return get(name)->isVisible(); }

    StatisticsView view;
    StatisticsPanel panel{form.controls()};
};

// The controls the key visits from the focus, until it comes back there (at most 20).
QStringList round(MainWindow& form, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QString start = focused(form);
    QStringList visited{start};
    for (int i = 0; i < 20; ++i) {
        type(form, key, modifiers);
        if (focused(form) == start)
            break;
        visited.append(focused(form));
    }
    return visited;
}

struct RoundCase {
    const char* name;
    bool withResult; // "Copier le résultat" is enabled
    int key;
    Qt::KeyboardModifiers modifiers;
    QStringList expected; // from the control the panel opens on
};

void PrintTo(const RoundCase& c, std::ostream* out) { *out << c.name; }

class StatisticsKeyboard : public ::testing::TestWithParam<RoundCase> {};

// F4 on the start screen: the panel opens on what a player does next, and Tab, Shift+Tab and the arrows go round
// its own buttons only, never to "Commencer" or the other buttons of the window under it.
TEST_P(StatisticsKeyboard, GoesRoundThePanelOnly)
{
    const RoundCase& c = GetParam();
    StatisticsRig rig(c.withResult);
    type(rig.form, Qt::Key_F4);
    ASSERT_TRUE(rig.shown("statsPanel"));
    EXPECT_EQ(round(rig.form, c.key, c.modifiers), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, StatisticsKeyboard,
    ::testing::Values(
        RoundCase{"tab", true, Qt::Key_Tab, Qt::NoModifier, {"statsCopy", "statsOk", "statsPrevious", "statsNext"}},
        RoundCase{"shiftTab", true, Qt::Key_Backtab, Qt::ShiftModifier,
                  {"statsCopy", "statsNext", "statsPrevious", "statsOk"}},
        RoundCase{"right", true, Qt::Key_Right, Qt::NoModifier, {"statsCopy", "statsOk", "statsPrevious", "statsNext"}},
        RoundCase{"left", true, Qt::Key_Left, Qt::NoModifier, {"statsCopy", "statsNext", "statsPrevious", "statsOk"}},
        // Nothing to copy: the panel opens on its Ok, and the greyed button is no stop.
        RoundCase{"tabWithNoResult", false, Qt::Key_Tab, Qt::NoModifier, {"statsOk", "statsPrevious", "statsNext"}},
        RoundCase{"downWithNoResult", false, Qt::Key_Down, Qt::NoModifier, {"statsOk", "statsPrevious", "statsNext"}}),
    [](const auto& info) { return std::string(info.param.name); });

// How a panel is opened or closed in the window.
enum class Way { F1, F4, Escape, AideButton, HelpOk, ScoresButton, ResultsOk, StatisticsOk };

void act(StatisticsRig& rig, Way way)
{
    switch (way) {
    case Way::F1: type(rig.form, Qt::Key_F1); break;
    case Way::F4: type(rig.form, Qt::Key_F4); break;
    case Way::Escape: type(rig.form, Qt::Key_Escape); break;
    case Way::AideButton: rig.click("helpButton"); break;
    case Way::HelpOk: rig.click("helpOkButton"); break;
    case Way::ScoresButton: rig.click("scoresButton"); break;
    case Way::ResultsOk: rig.click("resultsOkButton"); break;
    case Way::StatisticsOk: rig.click("statsOk"); break;
    }
    QApplication::processEvents();
}

struct StackCase {
    const char* name;
    bool superPartie;             // a Super Partie runs, the focus where its start put it ("Voir Scores")
    const char* from;             // the control with the focus before the first panel opens (null: as it is)
    std::vector<Way> opening;     // one panel after the other
    std::vector<Way> closing;     // each followed by a look at what is still open and at the focus
    std::vector<QStringList> open; // the panels still shown after each closing step
    QStringList focusAfter;        // the focus after each closing step
};

void PrintTo(const StackCase& c, std::ostream* out) { *out << c.name; }

class PanelStack : public ::testing::TestWithParam<StackCase> {};

// Escape closes the panel opened last, whatever panel it is, and every way of closing a panel gives the focus
// back where it was before it opened: inside the panel under it, or where the player left it.
TEST_P(PanelStack, ClosesTheTopPanelAndGivesTheFocusBack)
{
    const StackCase& c = GetParam();
    StatisticsRig rig;
    if (c.superPartie) {
        rig.form.controls().setChecked(ctl::timedGame, true);
        rig.form.optionsForm().updateAvailability();
        holdOnlyWord(rig.form.engine(), "NAVIRE");
        type(rig.form, Qt::Key_F2);
        ASSERT_TRUE(rig.form.engine().gameRunning());
    }
    if (c.from)
        rig.get(c.from)->setFocus();
    for (Way way : c.opening)
        act(rig, way);
    ASSERT_EQ(c.closing.size(), c.open.size());
    ASSERT_EQ(c.closing.size(), std::size_t(c.focusAfter.size()));
    for (std::size_t step = 0; step < c.closing.size(); ++step) {
        act(rig, c.closing[step]);
        QStringList open;
        for (const char* panel : {"optionsPanel", "helpPanel", "resultsPanel", "dictionaryPanel", "statsPanel"})
            if (rig.shown(panel))
                open.append(QString::fromLatin1(panel));
        EXPECT_EQ(open, c.open[step]) << "step " << step;
        EXPECT_EQ(focused(rig.form), c.focusAfter[step]) << "step " << step;
        EXPECT_TRUE(rig.form.focusWidget() && rig.form.focusWidget()->isVisible()) << "step " << step;
    }
    // The keyboard goes on from there: Tab reaches a control in sight.
    type(rig.form, Qt::Key_Tab);
    ASSERT_TRUE(rig.form.focusWidget());
    EXPECT_TRUE(rig.form.focusWidget()->isVisible()) << focused(rig.form).toStdString();
}

const StackCase kStackCases[] = {
    // "Voir Scores", then its "Statistiques" (F4 here): Escape closes the statistics first.
    {"statisticsOverTheResults", false, "scoresButton", {Way::ScoresButton, Way::F4}, {Way::Escape, Way::Escape},
     {{"resultsPanel"}, {}}, {"resultsList", "scoresButton"}},
    {"statisticsOverTheResultsClosedByTheirKey", false, "scoresButton", {Way::ScoresButton, Way::F4},
     {Way::F4, Way::ResultsOk}, {{"resultsPanel"}, {}}, {"resultsList", "scoresButton"}},
    {"helpOverTheStatistics", false, "helpButton", {Way::F4, Way::F1}, {Way::Escape, Way::Escape},
     {{"statsPanel"}, {}}, {"statsCopy", "startButton"}},
    {"resultsUnderTheStatisticsClosedFirst", false, "scoresButton", {Way::ScoresButton, Way::F4},
     {Way::ResultsOk, Way::StatisticsOk}, {{"statsPanel"}, {}}, {"statsCopy", "scoresButton"}},
    // The statistics alone hand the keyboard to the button that starts a game.
    {"statisticsAlone", false, "helpButton", {Way::F4}, {Way::Escape}, {{}}, {"startButton"}},
    {"statisticsAloneClosedByF4", false, "helpButton", {Way::F4}, {Way::F4}, {{}}, {"startButton"}},
    // In a Super Partie, every way of closing the help.
    {"helpClosedByF1InASuperPartie", true, nullptr, {Way::F1}, {Way::F1}, {{}}, {"scoresButton"}},
    {"helpClosedByEscapeInASuperPartie", true, nullptr, {Way::F1}, {Way::Escape}, {{}}, {"scoresButton"}},
    {"helpClosedByItsOkInASuperPartie", true, nullptr, {Way::F1}, {Way::HelpOk}, {{}}, {"scoresButton"}},
    {"helpClosedByAideInASuperPartie", true, nullptr, {Way::F1}, {Way::AideButton}, {{}}, {"scoresButton"}},
    {"helpOpenedByAideClosedByF1", true, "dictionaryButton", {Way::AideButton}, {Way::F1}, {{}},
     {"dictionaryButton"}},
};

INSTANTIATE_TEST_SUITE_P(Panels, PanelStack, ::testing::ValuesIn(kStackCases),
                         [](const auto& info) { return std::string(info.param.name); });

// From the help's Ok, where Tab leads before F1 closes it, the focus comes back too.
TEST(PanelKeyboard, TheHelpClosedFromItsOkGivesTheFocusBack)
{
    for (int key : {Qt::Key_F1, Qt::Key_Escape}) {
        StatisticsRig rig;
        rig.get("dictionaryButton")->setFocus();
        type(rig.form, Qt::Key_F1);
        type(rig.form, Qt::Key_Tab);
        ASSERT_EQ(focused(rig.form), QStringLiteral("helpOkButton"));
        type(rig.form, key);
        EXPECT_FALSE(rig.shown("helpPanel"));
        EXPECT_EQ(focused(rig.form), QStringLiteral("dictionaryButton")) << key;
        type(rig.form, Qt::Key_Tab);
        EXPECT_EQ(focused(rig.form), QStringLiteral("player1Name")) << key;
    }
}

// Shown again with another category ("<" or ">"), the panel keeps the focus where it is; a category with nothing
// to copy greys "Copier le résultat" under the focus, which then goes to "Ok", never out of the panel.
TEST(PanelKeyboard, TheStatisticsShownAgainKeepTheFocusInside)
{
    StatisticsRig rig;
    type(rig.form, Qt::Key_F4);
    type(rig.form, Qt::Key_Tab);
    type(rig.form, Qt::Key_Tab);
    ASSERT_EQ(focused(rig.form), QStringLiteral("statsPrevious"));
    rig.panel.show(rig.view);
    EXPECT_EQ(focused(rig.form), QStringLiteral("statsPrevious"));
    rig.get("statsCopy")->setFocus();
    rig.view.share.clear();
    rig.panel.show(rig.view);
    EXPECT_EQ(focused(rig.form), QStringLiteral("statsOk"));
    type(rig.form, Qt::Key_Escape);
    EXPECT_EQ(focused(rig.form), QStringLiteral("startButton"));
}

} // namespace
} // namespace peldo::testing
