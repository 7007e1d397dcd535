// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard beyond typing: accented letters, keys that must not press buttons during a game, Escape on the
// panels, the Tab round and the shortcuts.
#include "form_rig.h"
#include "keyboard_rig.h"
#include "support/qstring_printer.h"

#include "widgets/letter_keyboard.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QRadioButton>

namespace peldo::testing {
namespace {

// A key typed where the keyboard's focus is.
void type(MainWindow& form, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
{
    // Sends the key where a real keystroke would land, so it takes the same path through the
    // window's key handling before the control. With nothing focused, the form itself gets it.
    // pressKey sends the press and then the release.
    QWidget* focused = form.focusWidget();
    pressKey(focused ? focused : &form, key, modifiers, text);
}

// Shorthand for the rig's form, so a test can type without naming the window.
void type(FormRig& rig, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
{
    type(rig.form, key, modifiers, text);
}

// As the start of a game leaves it: "Stopper" on the start button, a 6-letter entry row, focus on "Voir Scores".
void pretendGameRuns(FormRig& rig)
{
    // Marks a game as running with a 6-letter row, without drawing a word, so letters reach the
    // entry row. The focus is left on "Voir Scores" to show the game, not the focused button,
    // takes the keys.
    rig.form.engine().setRunning(true);
    rig.form.engine().state().length = 6;
    rig.form.controls().setFocus(ctl::scoresButton);
}

TEST(Keyboard, AnAccentedKeyTypesItsBaseLetterInTheEntryRow)
{
    FormRig rig;
    pretendGameRuns(rig);
    // Each accented key types its base letter: é gives E, c gives C, and Shift+Ç gives C.
    type(rig, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("é"));
    type(rig, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
    type(rig, Qt::Key_Ccedilla, Qt::ShiftModifier, QStringLiteral("Ç"));
    // A key code of 0 with the text ô is read from its text, giving O. The row then holds ECCO.
    type(rig, 0, Qt::NoModifier, QStringLiteral("ô")); // the end of a dead-key sequence
    EXPECT_EQ(rig.form.engine().state().typed, QByteArray("ECCO"));
}

// The dictionary spells the ligatures out (COEUR, NAEVUS): their keys type both letters.
TEST(Keyboard, TheLigatureKeysTypeTwoLetters)
{
    FormRig rig;
    pretendGameRuns(rig);
    type(rig, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
    // œ with no key code types two letters, O then E. C, œ, U therefore fill four places: COEU.
    type(rig, 0, Qt::NoModifier, QString(QChar(0x0153)));                       // œ
    type(rig, Qt::Key_U, Qt::NoModifier, QStringLiteral("u"));
    EXPECT_EQ(rig.form.engine().state().typed, QByteArray("COEU"));
    // Three Backspaces erase U, E and O, leaving C. This shows each Backspace removes one letter,
    // not the whole ligature.
    type(rig, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    type(rig, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    type(rig, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    // Æ adds A and E, and Œ adds O and E. C+AE+OE gives CAEOE, five letters inside the six-letter
    // row.
    type(rig, Qt::Key_AE, Qt::ShiftModifier, QString(QChar(0x00C6)));           // Æ
    type(rig, 0, Qt::ShiftModifier, QString(QChar(0x0152)));                    // Œ
    EXPECT_EQ(rig.form.engine().state().typed, QByteArray("CAEOE"));
}

// A game started with F2 over a six-letter table that holds NAVIRE alone.
void startAGame(FormRig& rig)
{
    // The six-letter table holds only NAVIRE, so F2 draws a known word. The message display is
    // turned off first, as ViewedFormRig also does.
    holdOnlyWord(rig.form.engine(), "NAVIRE");
    rig.form.engine().setMessageShowing(false);
    type(rig, Qt::Key_F2);
}

class KeysUnderAPanel : public ::testing::TestWithParam<const char*> {};

// Letters and Backspace typed, or clicked on the letter keyboard, while a panel covers the grid leave the entry
// row as it was; once it is closed typing goes on.
TEST_P(KeysUnderAPanel, ChangeNothingInTheGrid)
{
    FormRig rig;
    startAGame(rig);
    auto* keys = rig.get<LetterKeyboard>("letterKeys");
    // This N is typed before any panel opens, so it is the only letter the row may hold while the
    // panel is shown.
    type(rig, Qt::Key_N, Qt::NoModifier, QStringLiteral("n"));
    rig.get(GetParam())->setVisible(true);
    // Focus moves to a button outside the panel, so keys go where a player's would while the panel
    // covers the grid.
    rig.form.controls().setFocus(ctl::scoresButton);
    type(rig, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    type(rig, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("é"));
    type(rig, Qt::Key_Backspace);
    // The on-screen erase and letter keys are checked as well as the physical keyboard; neither
    // may change the row.
    keys->key(LetterKeyboard::kErase)->click();
    keys->key('A')->click();
    EXPECT_EQ(rig.form.engine().state().typed, QByteArray("N"));
    rig.get(GetParam())->setVisible(false);
    // After the panel closes, typed A and clicked V follow the N: NAV, the start of NAVIRE.
    type(rig, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    keys->key('V')->click();
    EXPECT_EQ(rig.form.engine().state().typed, QByteArray("NAV"));
}

INSTANTIATE_TEST_SUITE_P(Panels, KeysUnderAPanel,
                         ::testing::Values("optionsPanel", "dictionaryPanel", "resultsPanel", "helpPanel", "statsPanel"),
                         [](const auto& info) { return std::string(info.param); });

struct ButtonKeyCase {
    const char* name;
    int key;
    bool gameRuns;
    bool resultsShown; // the focused "Voir Scores" was pressed
};

void PrintTo(const ButtonKeyCase& c, std::ostream* out) { *out << c.name; }

class ButtonKey : public ::testing::TestWithParam<ButtonKeyCase> {};

TEST_P(ButtonKey, PressesTheFocusedButtonOnlyOutsideAGame)
{
    const ButtonKeyCase& c = GetParam();
    FormRig rig;
    if (c.gameRuns)
        pretendGameRuns(rig);
    rig.form.controls().setFocus(ctl::scoresButton);
    // Space carries " " and Return or Enter carry "\r" as their texts, as real keystrokes do.
    type(rig, c.key, Qt::NoModifier, c.key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r"));
    // With no game running, the key presses the focused "Voir Scores" and opens the results.
    // During a game it presses nothing, and focus stays on the button.
    EXPECT_EQ(rig.get("resultsPanel")->isVisible(), c.resultsShown);
    // The results opened take the focus on their list.
    EXPECT_EQ(rig.form.focusWidget(), rig.get(c.resultsShown ? "resultsList" : "scoresButton"));
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonKey,
                         ::testing::Values(ButtonKeyCase{"returnIdle", Qt::Key_Return, false, true},
                                           ButtonKeyCase{"enterIdle", Qt::Key_Enter, false, true},
                                           ButtonKeyCase{"spaceIdle", Qt::Key_Space, false, true},
                                           ButtonKeyCase{"returnInGame", Qt::Key_Return, true, false},
                                           ButtonKeyCase{"enterInGame", Qt::Key_Enter, true, false},
                                           ButtonKeyCase{"spaceInGame", Qt::Key_Space, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A panel set opened before Escape, and the set expected still open afterwards, listed in the
// order the check loop visits the panels.
struct EscapeCase {
    const char* name;
    std::vector<PanelCtl> shown;
    std::vector<PanelCtl> shownAfter;
};

void PrintTo(const EscapeCase& c, std::ostream* out) { *out << c.name; }

class EscapeKey : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeKey, ClosesTheTopmostPanelAsItsOkDoes)
{
    const EscapeCase& c = GetParam();
    FormRig rig;
    Controls& controls = rig.form.controls();
    // All five panels are hidden first, so only the case's own panels are open when Escape
    // arrives.
    for (auto panel : {ctl::optionsPanel, ctl::helpPanel, ctl::resultsPanel, ctl::dictionaryPanel, ctl::messagePanel})
        controls.setVisible(panel, false);
    for (PanelCtl panel : c.shown)
        controls.setVisible(panel, true);
    rig.form.controls().setFocus(ctl::scoresButton);
    type(rig, Qt::Key_Escape);
    std::vector<Ctl> after;
    for (auto panel : {ctl::optionsPanel, ctl::helpPanel, ctl::resultsPanel, ctl::dictionaryPanel, ctl::messagePanel})
        if (controls.isVisible(panel))
            after.push_back(panel);
    // The expected PanelCtl list is converted to Ctl to compare with after. The cases show which
    // panel is topmost: with help and results open, results closes; with all five open, only the
    // message closes.
    EXPECT_EQ(after, std::vector<Ctl>(c.shownAfter.begin(), c.shownAfter.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Panels, EscapeKey,
    ::testing::Values(EscapeCase{"options", {ctl::optionsPanel}, {}}, EscapeCase{"help", {ctl::helpPanel}, {}},
                      EscapeCase{"results", {ctl::resultsPanel}, {}}, EscapeCase{"dictionary", {ctl::dictionaryPanel}, {}},
                      EscapeCase{"message", {ctl::messagePanel}, {}},
                      EscapeCase{"helpUnderResults", {ctl::helpPanel, ctl::resultsPanel}, {ctl::helpPanel}},
                      EscapeCase{"allOfThem",
                                 {ctl::optionsPanel, ctl::helpPanel, ctl::resultsPanel, ctl::dictionaryPanel, ctl::messagePanel},
                                 {ctl::optionsPanel, ctl::helpPanel, ctl::resultsPanel, ctl::dictionaryPanel}},
                      EscapeCase{"none", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Keyboard, EscapeWithNoPanelOpenGoesOnToTheFocusedControl)
{
    FormRig rig;
    // With the message display off, the options panel is the only panel Escape can close.
    rig.form.engine().setMessageShowing(false);
    rig.form.controls().setVisible(ctl::optionsPanel, true);
    rig.form.controls().setFocus(ctl::nameField1);
    type(rig, Qt::Key_Escape);
    EXPECT_FALSE(rig.form.controls().isVisible(ctl::optionsPanel));
    // Nothing left to close: the name field is left as it was.
    type(rig, Qt::Key_Escape);
    // The second Escape finds no panel and goes on to the name field, which keeps its default
    // JOUEUR 1.
    EXPECT_EQ(rig.form.controls().text(ctl::nameField1), QStringLiteral("JOUEUR 1"));
}

// The controls that Tab (or Shift+Tab) visits from `start` until it comes back, at most 80.
QStringList tabRound(MainWindow& form, const char* start, bool forward)
{
    widgetNamed(form, start)->setFocus();
    QStringList round;
    // The cap of 80 ends a round that never comes back to start; round then holds 80 names.
    for (int i = 0; i < 80; ++i) {
        round.append(form.focusWidget()->objectName());
        type(form, forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        // The loop stops as soon as focus returns to start, so start appears once, at the head of
        // the list.
        if (form.focusWidget()->objectName() == QLatin1String(start))
            break;
    }
    return round;
}

TEST(Keyboard, TabWrapsAtBothEndsInsideTheFullScreenView)
{
    ViewedFormRig rig;
    MainWindow& form = *rig.form;
    // The forward Tab order inside the full-screen view, starting from optionsButton. Its return
    // to optionsButton shows Tab wraps from helpButton.
    const QStringList round{"optionsButton", "quitButton", "scoresButton", "dictionaryButton", "player1Name",     "player2Name",
                            "score2Field",       "score1Field",       "dailyButton", "startButton", "helpButton"};
    EXPECT_EQ(tabRound(form, "optionsButton", true), round);
    const QStringList backwards = tabRound(form, "optionsButton", false);
    QStringList expected{"optionsButton"};
    // Backwards is optionsButton followed by the forward round reversed without its first entry:
    // helpButton, startButton, …, quitButton. The end crend() - 1 is what drops that first
    // optionsButton.
    for (auto it = round.crbegin(); it != round.crend() - 1; ++it)
        expected.append(*it);
    EXPECT_EQ(backwards, expected);
}

TEST(Keyboard, ARadioGroupIsOneTabStopOnItsCheckedButtonAndArrowsMoveInside)
{
    FormRig rig;
    rig.form.controls().setVisible(ctl::optionsPanel, true);
    // Checking length8 makes it that group's single Tab stop in place of the default choice.
    rig.form.controls().setChecked(ctl::length8, true); // "Mots de 8 lettres"
    // The round starts from the panel's Ok button. Only names that are radio buttons are kept, so
    // each group shows up as the stops it takes.
    const QStringList round = tabRound(rig.form, "optionsOkButton", true);
    QStringList radios;
    for (const QString& name : round)
        if (rig.form.findChild<QRadioButton*>(name))
            radios.append(name);
    // Players, word length, game type, reveal speed: one stop each, on the checked button.
    EXPECT_EQ(radios, (QStringList{"onePlayer", "length8", "pointsGame", "fastReveal"}));
    rig.get("onePlayer")->setFocus();
    // Down inside the players group moves both focus and check to the next button,
    // playersTakingTurns.
    type(rig, Qt::Key_Down);
    EXPECT_EQ(rig.form.focusWidget()->objectName(), QStringLiteral("playersTakingTurns"));
    EXPECT_TRUE(rig.form.controls().isChecked(ctl::playersTakingTurns));
    // The game type's handler runs as for a click: "Super Partie" greys the two-player choices.
    rig.get("pointsGame")->setFocus();
    // Right from pointsGame checks timedGame. Its handler then greys playersTakingTurns and puts
    // the check back on onePlayer.
    type(rig, Qt::Key_Right);
    EXPECT_TRUE(rig.form.controls().isChecked(ctl::timedGame));
    EXPECT_FALSE(rig.form.controls().isEnabled(ctl::playersTakingTurns));
    EXPECT_TRUE(rig.form.controls().isChecked(ctl::onePlayer));
}

struct ShortcutCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool gameRuns;
    int quits;
    int fullScreenToggles;
    bool helpShown;
};

void PrintTo(const ShortcutCase& c, std::ostream* out) { *out << c.name; }

class Shortcut : public ::testing::TestWithParam<ShortcutCase> {};

TEST_P(Shortcut, ActsFromAnyControl)
{
    const ShortcutCase& c = GetParam();
    FormRig rig;
    // Counters replace the quit and full-screen handlers, so Ctrl+Q and F11 are counted instead of
    // closing or resizing the window.
    int quits = 0;
    int toggles = 0;
    rig.form.setQuitHandler([&quits] { ++quits; });
    rig.form.setFullScreenToggle([&toggles] { ++toggles; });
    if (c.gameRuns)
        pretendGameRuns(rig);
    // With a panel open and focus in a text field, a shortcut must act over both.
    rig.form.controls().setVisible(ctl::optionsPanel, true);
    rig.form.controls().setFocus(ctl::nameField2);
    type(rig, c.key, c.modifiers);
    EXPECT_EQ(quits, c.quits);
    EXPECT_EQ(toggles, c.fullScreenToggles);
    EXPECT_EQ(rig.form.controls().isVisible(ctl::helpPanel), c.helpShown);
    // No shortcut types into the name field.
    EXPECT_EQ(rig.form.controls().text(ctl::nameField2), QStringLiteral("JOUEUR 2"));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Shortcut,
    ::testing::Values(ShortcutCase{"f1ShowsHelp", Qt::Key_F1, Qt::NoModifier, false, 0, 0, true},
                      ShortcutCase{"f1DuringAGame", Qt::Key_F1, Qt::NoModifier, true, 0, 0, true},
                      ShortcutCase{"ctrlQAsksToQuit", Qt::Key_Q, Qt::ControlModifier, false, 1, 0, false},
                      ShortcutCase{"ctrlQDuringAGame", Qt::Key_Q, Qt::ControlModifier, true, 1, 0, false},
                      ShortcutCase{"f11", Qt::Key_F11, Qt::NoModifier, false, 0, 1, false},
                      ShortcutCase{"plainQ", Qt::Key_Q, Qt::NoModifier, false, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Keyboard, F1TogglesTheHelpAndAHeldKeyActsOnce)
{
    FormRig rig;
    type(rig, Qt::Key_F1);
    EXPECT_TRUE(rig.form.controls().isVisible(ctl::helpPanel));
    // This press is marked as an auto-repeat, as a held F1 sends, and must not hide the help
    // again.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(rig.form.focusWidget(), &repeat);
    EXPECT_TRUE(rig.form.controls().isVisible(ctl::helpPanel));
    // A fresh press of F1 hides the help, so F1 toggles.
    type(rig, Qt::Key_F1);
    EXPECT_FALSE(rig.form.controls().isVisible(ctl::helpPanel));
}

// Start keys: F2 and Ctrl+N start a game as "Commencer" does; during a game they stop nothing, and Ctrl+N
// types its N as any Control+letter does.
TEST(Keyboard, F2AndCtrlNStartAGameOnlyWhenNoneRuns)
{
    // Each key gets a fresh rig, so the second loop pass does not start over a game left running
    // by the first.
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_F2, Qt::NoModifier}, std::pair{Qt::Key_N, Qt::ControlModifier}}) {
        FormRig rig;
        Engine& engine = rig.form.engine();
        holdOnlyWord(engine, "NAVIRE");
        type(rig, key, modifiers);
        ASSERT_TRUE(engine.gameRunning()) << key;
        EXPECT_EQ(engine.state().length, 6);
        // The second press comes during the game: the game keeps running, F2 adds nothing to the
        // row, and Ctrl+N types its N.
        type(rig, key, modifiers);
        EXPECT_TRUE(engine.gameRunning()) << key;
        EXPECT_EQ(engine.state().typed, key == Qt::Key_N ? QByteArray("N") : QByteArray()) << key;
    }
}

// A Super Partie lost on time: its message's Escape ends the game, and F2 then starts the next one.
TEST(Keyboard, EscapeOnTheLostSuperPartiesMessageEndsItAndF2StartsTheNext)
{
    FormRig rig;
    Engine& engine = rig.form.engine();
    // A Super Partie limited to one minute. Availability is updated after the game type is checked
    // and before the minutes are set.
    rig.form.controls().setChecked(ctl::timedGame, true);
    rig.form.optionsForm().updateAvailability();
    rig.form.controls().setValue(ctl::minutesField, 1);
    startAGame(rig);
    // Sixty clock ticks use up the one-minute limit, as the TimeUp check after the loop requires.
    for (int second = 0; second < 60; ++second)
        engine.gameClockTick();
    ASSERT_EQ(engine.phase(), GamePhase::TimeUp);
    ASSERT_TRUE(rig.form.controls().isVisible(ctl::messagePanel));

    // Escape closes the time-up message and ends the game: the start button reads Commencer again
    // and Options is enabled.
    type(rig, Qt::Key_Escape);
    EXPECT_FALSE(rig.form.controls().isVisible(ctl::messagePanel));
    EXPECT_EQ(engine.phase(), GamePhase::NoGame);
    EXPECT_EQ(rig.form.controls().text(ctl::startButton), QStringLiteral("Commencer"));
    EXPECT_TRUE(rig.form.controls().isEnabled(ctl::optionsButton));

    // F2 then starts the next game straight away, and a typed N reaches its entry row.
    type(rig, Qt::Key_F2);
    EXPECT_EQ(engine.phase(), GamePhase::Typing);
    type(rig, Qt::Key_N, Qt::NoModifier, QStringLiteral("n"));
    EXPECT_EQ(engine.state().typed, QByteArray("N"));
}

} // namespace
} // namespace peldo::testing
