// SPDX-License-Identifier: GPL-3.0-or-later
// Where the keyboard's focus goes: panels as dialogs, the message, F11, the news of a game for a screen reader,
// and the keys that press buttons or choose in a radio group.
#include "form_rig.h"
#include "keyboard_rig.h"
#include "support/qstring_printer.h"

#include <QAccessible>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>

namespace peldo::testing {
namespace {

// A key typed where the keyboard's focus is, and what it posts handled.
void type(MainWindow& form, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
{
    // Goes to the focused widget, or to the window when nothing has focus. Processing events
    // afterwards lets posted work, such as focus moves, finish before the check.
    pressKey(form.focusWidget() ? form.focusWidget() : &form, key, modifiers, text);
    QApplication::processEvents();
}

void focus(FormRig& rig, const char* name)
{
    // Sets focus on the named widget directly, without a click.
    rig.get(name)->setFocus();
}

// A game of 6-letter words whose secret is NAVIRE, started with "Commencer".
void startGame(FormRig& rig)
{
    holdOnlyWord(rig.form.engine(), "NAVIRE");
    rig.click("startButton");
    // Lets the posted start-up of the game settle before the case acts.
    QApplication::processEvents();
}

QString accessibleName(QWidget* widget)
{
    // Reads the name through Qt's accessibility interface, the text a screen reader gets for the
    // widget.
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

struct FocusCase {
    const char* name;
    bool screenReader;
    std::function<void(FormRig&)> act;
    const char* focused; // the control's layout name; "news" for the game's news
    const char* heard = nullptr; // UTF-8, the start of the news' text
};

void PrintTo(const FocusCase& c, std::ostream* out) { *out << c.name; }

class FocusRules : public ::testing::TestWithParam<FocusCase> {};

TEST_P(FocusRules, PutTheFocusWhereThePlayerNeedsIt)
{
    const FocusCase& c = GetParam();
    FormRig rig;
    // Without this, the start-up message would still hold the focus and every case would end on
    // its Ok button.
    rig.form.engine().setMessageShowing(false); // as the start-up leaves it
    // The lambda captures the parameter by reference. gtest keeps the parameter alive for the
    // whole test, longer than the rig.
    rig.form.setScreenReaderCheck([&c] { return c.screenReader; });
    c.act(rig);
    QApplication::processEvents();
    QWidget* focused = rig.form.focusWidget();
    ASSERT_TRUE(focused);
    // For news, the widget is matched by the prefix of its object name and by the start of what it
    // says, not by an exact name.
    if (QLatin1String(c.focused) == QLatin1String("news")) {
        EXPECT_TRUE(focused->objectName().startsWith(QLatin1String("news"))) << focused->objectName().toStdString();
        EXPECT_TRUE(accessibleName(focused).startsWith(QString::fromUtf8(c.heard))) << accessibleName(focused).toStdString();
    } else {
        // The expected name is ASCII, so Latin-1 conversion is exact.
        EXPECT_EQ(focused->objectName(), QString::fromLatin1(c.focused));
    }
}

// The last argument turns each case's name into its test name, so names must be unique valid
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Window, FocusRules,
    ::testing::Values(
        FocusCase{"theOptionsOpenOnTheirFirstChoice", false,
                  [](FormRig& rig) {
                      focus(rig, "optionsButton");
                      // Space carries " " as its text so the focused button is pressed as if
                      // typed.
                      type(rig.form, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
                  },
                  "onePlayer"},
        FocusCase{"theHelpOpensOnItsText", false, [](FormRig& rig) { type(rig.form, Qt::Key_F1); }, "helpTextView"},
        FocusCase{"theResultsOpenOnTheirList", false, [](FormRig& rig) { rig.click("scoresButton"); }, "resultsList"},
        FocusCase{"theMessageTakesTheFocusOnItsOk", false,
                  [](FormRig& rig) { rig.form.engine().showMessage(false, QStringLiteral("Fichier introuvable")); },
                  "messageOkButton"},
        FocusCase{"escapeReturnsWhereTheFocusWas", false,
                  [](FormRig& rig) {
                      focus(rig, "dictionaryButton");
                      type(rig.form, Qt::Key_F1);
                      // Closing help with Escape must give focus back to the button that had it
                      // before F1.
                      type(rig.form, Qt::Key_Escape);
                  },
                  "dictionaryButton"},
        FocusCase{"thePanelOpenedLastKeepsTheKeyboardUntilItCloses", false,
                  [](FormRig& rig) {
                      focus(rig, "optionsButton");
                      rig.click("optionsButton");
                      type(rig.form, Qt::Key_F1);
                      // Tab moves only inside the help panel opened last, so the Escape that
                      // follows closes help and lands on the options panel's first choice.
                      type(rig.form, Qt::Key_Tab);
                      type(rig.form, Qt::Key_Tab);
                      type(rig.form, Qt::Key_Escape);
                  },
                  "onePlayer"},
        FocusCase{"bothPanelsClosedReturnToTheFirstPlace", false,
                  [](FormRig& rig) {
                      focus(rig, "optionsButton");
                      rig.click("optionsButton");
                      type(rig.form, Qt::Key_F1);
                      type(rig.form, Qt::Key_Escape);
                      // The first Escape closes help and the second closes the options, ending
                      // where the focus was before either opened.
                      type(rig.form, Qt::Key_Escape);
                  },
                  "optionsButton"},
        // The game puts the focus on "Voir Scores" as it stops; the message keeps it until its Ok.
        FocusCase{"aGameWonGoesToVoirScoresOnceTheMessageIsClosed", false,
                  [](FormRig& rig) {
                      startGame(rig);
                      rig.form.engine().showMessage(true, QStringLiteral("JOUEUR 1 a gagné"));
                      // Stopping moves focus toward "Voir Scores", but the message shown just
                      // before keeps it on its Ok, as checked on the next line.
                      rig.click("startButton");
                      EXPECT_EQ(rig.form.focusWidget()->objectName(), QStringLiteral("messageOkButton"));
                      // Return with "\r" closes the message. Only then does focus reach the scores
                      // button.
                      type(rig.form, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                  },
                  "scoresButton"},
        FocusCase{"f11KeepsTheFocus", false,
                  [](FormRig& rig) {
                      // The full-screen toggle is replaced by hiding and showing the window, which
                      // would drop the focus if the window did not restore it.
                      rig.form.setFullScreenToggle([&rig] {
                          rig.form.hide();
                          rig.form.show();
                      });
                      focus(rig, "dictionaryButton");
                      type(rig.form, Qt::Key_F11);
                  },
                  "dictionaryButton"},
        FocusCase{"aNewGridIsNewsForAScreenReader", true, startGame, "news",
                  "Mot de 6 lettres, commence par N."},
        FocusCase{"withoutAScreenReaderTheFocusStaysWhereTheGamePutIt", false, startGame, "scoresButton"},
        FocusCase{"aPanelClosedDuringAGameReturnsToTheBoardRead", true,
                  [](FormRig& rig) {
                      startGame(rig);
                      type(rig.form, Qt::Key_F1);
                      EXPECT_EQ(rig.form.focusWidget()->objectName(), QStringLiteral("helpTextView"));
                      type(rig.form, Qt::Key_Escape);
                  },
                  "news", "À JOUEUR 1 de jouer. Mot de 6 lettres."},
        FocusCase{"theBoardKeyReadsTheBoardAndTheScore", true,
                  [](FormRig& rig) {
                      startGame(rig);
                      type(rig.form, Qt::Key_F5);
                  },
                  "news", "À JOUEUR 1 de jouer. Mot de 6 lettres. Ligne 1, lettres connues : N, vide"},
        FocusCase{"theTimeKeySaysThereIsNoLimit", true,
                  [](FormRig& rig) {
                      startGame(rig);
                      type(rig.form, Qt::Key_F6);
                  },
                  "news", "Pas de limite de temps."}),
    [](const auto& info) { return std::string(info.param.name); });

// Kept out of the table because it checks the end of the spoken text, not its start.
TEST(FocusRules, TheBoardKeyReadsTheScoresToo)
{
    FormRig rig;
    rig.form.setScreenReaderCheck([] { return true; });
    startGame(rig);
    type(rig.form, Qt::Key_F5);
    EXPECT_TRUE(accessibleName(rig.form.focusWidget()).endsWith(QStringLiteral("Score : 0 point.")))
        << accessibleName(rig.form.focusWidget()).toStdString();
}

// "Annoncer le temps" with no screen reader: the game says the clock's thresholds in its own voice, and
// nothing else.
TEST(FocusRules, TheTimeIsSaidInTheGamesOwnVoiceWhenAsked)
{
    // Each choice gets a fresh rig so that no voice or clock state carries over.
    for (bool asked : {false, true}) {
        FormRig rig;
        rig.form.engine().setMessageShowing(false);
        rig.form.setScreenReaderCheck([] { return false; });
        QStringList said;
        rig.form.setOwnVoice([&said](const QString& text) { said.append(text); });
        rig.form.controls().setChecked(ctl::timedGame, true); // Super Partie
        rig.form.controls().setValue(ctl::minutesField, 1);         // of 1 minute
        rig.form.controls().setChecked(ctl::announceTime, asked);
        startGame(rig);
        // 35 ticks on a 1-minute game cross the 30-second threshold once. F6 then says 60 − 35 =
        // 25 seconds left.
        for (int second = 0; second < 35; ++second)
            rig.form.engine().gameClockTick();
        QApplication::processEvents();
        type(rig.form, Qt::Key_F6);
        EXPECT_EQ(said, asked ? (QStringList{QStringLiteral("Plus que 30 secondes."),
                                             QStringLiteral("Partie : 25 secondes.")})
                              : QStringList())
            << asked;
        // The game's own voice must not take the keyboard focus.
        EXPECT_EQ(rig.form.focusWidget(), rig.get("scoresButton")) << "the focus stays where the game put it";
    }
}

// During a game Space and Return press only a button the player went to with Tab, and "Stopper" asks first.
struct PressCase {
    const char* name;
    // On false the key goes to the news that startGame focused with the screen reader on.
    bool tabbed;        // Tab went to "Stopper"; else the news have the focus
    int key;
    // Queued replies that the fake platform gives to questions, one per question asked.
    std::deque<bool> answers;
    // How many questions the platform must have been asked after the key.
    int questions;
    bool runsAfter;
};

void PrintTo(const PressCase& c, std::ostream* out) { *out << c.name; }

class StopFromTheKeyboard : public ::testing::TestWithParam<PressCase> {};

TEST_P(StopFromTheKeyboard, AsksOnlyWhenThePlayerChoseStopper)
{
    const PressCase& c = GetParam();
    FormRig rig;
    rig.form.engine().setMessageShowing(false);
    rig.form.setScreenReaderCheck([] { return true; });
    startGame(rig);
    rig.platform.answers = c.answers;
    if (c.tabbed) {
        // Tabs at most 12 times, so a focus chain that never reaches "Stopper" fails the assertion
        // instead of looping.
        for (int i = 0; i < 12 && rig.form.focusWidget() != rig.get("startButton"); ++i)
            type(rig.form, Qt::Key_Tab);
        ASSERT_EQ(rig.form.focusWidget(), rig.get("startButton"));
    }
    // The key carries its typed text, " " or "\r", as a real key press would.
    type(rig.form, c.key, Qt::NoModifier, c.key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r"));
    EXPECT_EQ(rig.platform.questions.size(), c.questions);
    EXPECT_EQ(rig.form.engine().gameRunning(), c.runsAfter);
}

// On the news neither key asks or stops. On "Stopper" one question is asked, and its answer
// decides whether the game goes on.
INSTANTIATE_TEST_SUITE_P(Keys, StopFromTheKeyboard,
                         ::testing::Values(PressCase{"spaceOnTheNews", false, Qt::Key_Space, {true}, 0, true},
                                           PressCase{"returnOnTheNews", false, Qt::Key_Return, {true}, 0, true},
                                           PressCase{"spaceOnStopperYes", true, Qt::Key_Space, {true}, 1, false},
                                           PressCase{"spaceOnStopperNo", true, Qt::Key_Space, {false}, 1, true},
                                           PressCase{"returnOnStopperYes", true, Qt::Key_Return, {true}, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// In the full-screen view, where the window lives on a desktop, the arrows choose in a radio group and
// stay inside an open panel.
TEST(FocusRules, ArrowsChooseInARadioGroupInsideTheFullScreenView)
{
    // This rig puts the window on a desktop view, where arrow handling differs from the plain
    // window.
    ViewedFormRig rig;
    MainWindow& form = *rig.form;
    form.controls().setVisible(ctl::optionsPanel, true);
    ASSERT_EQ(form.focusWidget(), widgetNamed(form, "onePlayer"));
    // Each Down checks the next radio of the players group, and the third wraps back to the first.
    type(form, Qt::Key_Down);
    EXPECT_TRUE(form.controls().isChecked(ctl::playersTakingTurns));
    type(form, Qt::Key_Down);
    EXPECT_TRUE(form.controls().isChecked(ctl::playersSharingGrid));
    type(form, Qt::Key_Down); // round to the first
    EXPECT_TRUE(form.controls().isChecked(ctl::onePlayer));
    EXPECT_EQ(form.focusWidget(), widgetNamed(form, "onePlayer"));
    // On the panel's Ok, the arrows go round the panel, never out of it.
    widgetNamed(form, "optionsOkButton")->setFocus();
    type(form, Qt::Key_Down);
    // From the panel's Ok, Down keeps the focus inside the options panel.
    EXPECT_TRUE(widgetNamed(form, "optionsPanel")->isAncestorOf(form.focusWidget()));
}

} // namespace
} // namespace peldo::testing
