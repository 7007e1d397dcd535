// SPDX-License-Identifier: GPL-3.0-or-later
// The window's events that belong to the start-up sequence: first activation, "Quitter", close; and keys.
#include "form_rig.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

namespace peldo::testing {
namespace {

// The handler is posted to the event loop rather than run during the state change, so it runs only
// at the next processEvents. A later inactive and active cycle does not run it again, so the count
// stays at one.
TEST(FormHooks, TheFirstActivationRunsOnceQueuedOnTheEventLoop)
{
    RecordingSoundDevice sound;
    FakePlatform platform;
    MainWindow form(sound, &platform);
    int starts = 0;
    form.setFirstActivationHandler([&starts] { ++starts; });
    form.show();
    form.applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(starts, 0); // not inside the activation itself
    QApplication::processEvents();
    EXPECT_EQ(starts, 1);
    form.applicationStateChanged(Qt::ApplicationInactive);
    form.applicationStateChanged(Qt::ApplicationActive);
    QApplication::processEvents();
    EXPECT_EQ(starts, 1);
}

// The window is never shown here, so the application becoming active is not its first activation
// and the handler never runs.
TEST(FormHooks, AHiddenWindowIsNotActivated)
{
    RecordingSoundDevice sound;
    FakePlatform platform;
    MainWindow form(sound, &platform);
    int starts = 0;
    form.setFirstActivationHandler([&starts] { ++starts; });
    form.applicationStateChanged(Qt::ApplicationActive);
    QApplication::processEvents();
    EXPECT_EQ(starts, 0);
}

// Clicking Quitter reaches only the quit handler; the close handler runs only when the window
// itself is closed.
TEST(FormHooks, QuitterAndClosingCallTheirHandlers)
{
    FormRig rig;
    int quits = 0;
    int closes = 0;
    rig.form.setQuitHandler([&quits] { ++quits; });
    rig.form.setCloseHandler([&closes] { ++closes; });
    rig.click("quitButton");
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(closes, 0);
    rig.form.close();
    EXPECT_EQ(closes, 1);
}

TEST(FormHooks, KeysGoToTheGameBeforeTheFocusedControl)
{
    FormRig rig;
    // A game in play with an entry row: letters typed anywhere reach the game's key handler.
    GameState& state = rig.form.engine().state();
    rig.form.engine().setRunning(true);
    // typedCount matches the one letter in typed, so the next letter is stored at index 1 of a
    // 6-letter row; it arrives as lower-case r and is stored as R.
    state.length = 6;
    state.typedCount = 1;
    state.typed = "A";
    rig.form.controls().setFocus(ctl::scoresButton);
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_R, Qt::NoModifier, QStringLiteral("r"));
    QApplication::sendEvent(rig.get("scoresButton"), &letter);
    EXPECT_EQ(state.typed, QByteArray("AR"));
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(rig.get("scoresButton"), &back);
    EXPECT_EQ(state.typed, QByteArray("A"));
}

} // namespace
} // namespace peldo::testing
