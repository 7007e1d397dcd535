// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls as the game's routines see them; what the test double must answer alike is in
// controls_contract_test.cpp.
#include "form_rig.h"
#include "support/qstring_printer.h"

#include "widgets/picture_box.h"

#include <gtest/gtest.h>

#include <QProgressBar>
#include <QSet>
#include <QTimer>

namespace peldo::testing {
namespace {

// Every index from 0 up to kCtlCount must map to a non-null object, and the set catches two
// indexes that share one, reporting it by that object's name. The four name checks then tie a few
// indexes to the widgets of the same name, so an enumeration out of step with the controls shows.
TEST(FormControls, EveryControlOfTheGameIsAnObjectOfItsOwn)
{
    FormRig rig;
    QSet<QObject*> seen;
    for (int i = 0; i < kCtlCount; ++i) {
        QObject* object = rig.form.control(Ctl(i));
        ASSERT_NE(object, nullptr) << i;
        EXPECT_FALSE(seen.contains(object)) << object->objectName().toStdString();
        seen.insert(object);
    }
    EXPECT_EQ(rig.form.control(ctl::boardPicture)->objectName(), QStringLiteral("boardPicture"));
    EXPECT_EQ(rig.form.control(ctl::scoresButton)->objectName(), QStringLiteral("scoresButton"));
    EXPECT_EQ(rig.form.control(ctl::secondsField)->objectName(), QStringLiteral("secondsField"));
    EXPECT_EQ(rig.form.control(ctl::gameClockTimer)->objectName(), QStringLiteral("gameClockTimer"));
}

// Timers are driven through the same Controls calls as widgets: the enabled flag turns the QTimer
// on and off, and setInterval writes the QTimer's interval directly. The reveal timer runs at 250
// ms with precise timing and both clocks at 1000 ms. All three start disabled, so nothing ticks
// before the game turns one on.
TEST(FormControls, TimersStartDisabledWithTheirIntervalsAndRunWhenEnabled)
{
    FormRig rig;
    Controls& f = rig.form.controls();
    auto* clock = qobject_cast<QTimer*>(rig.form.control(ctl::gameClockTimer));
    auto* reveal = qobject_cast<QTimer*>(rig.form.control(ctl::revealTimer));
    EXPECT_EQ(reveal->interval(), 250);
    EXPECT_EQ(reveal->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(clock->interval(), 1000);
    EXPECT_EQ(qobject_cast<QTimer*>(rig.form.control(ctl::wordClockTimer))->interval(), 1000);
    for (auto timer : {ctl::revealTimer, ctl::gameClockTimer, ctl::wordClockTimer})
        EXPECT_FALSE(f.isEnabled(timer));
    f.setEnabled(ctl::gameClockTimer, true);
    EXPECT_TRUE(clock->isActive());
    f.setEnabled(ctl::gameClockTimer, false);
    EXPECT_FALSE(clock->isActive());
    f.setInterval(ctl::revealTimer, 125);
    EXPECT_EQ(reveal->interval(), 125);
}

// The game's enabled flag and the QTimer's activity are kept apart: going inactive stops the
// QTimer but leaves the flag set, and becoming active restarts the timer only while the flag is
// still set. The last steps check that an activation after the game turned the timer off leaves it
// stopped.
TEST(FormControls, TheRevealTicksOnlyWhileTheApplicationIsActive)
{
    FormRig rig;
    Controls& f = rig.form.controls();
    auto* reveal = qobject_cast<QTimer*>(rig.form.control(ctl::revealTimer));
    f.setEnabled(ctl::revealTimer, true);
    rig.form.applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_FALSE(reveal->isActive());
    EXPECT_TRUE(f.isEnabled(ctl::revealTimer)); // still on as far as the game knows
    rig.form.applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(reveal->isActive());
    f.setEnabled(ctl::revealTimer, false);
    rig.form.applicationStateChanged(Qt::ApplicationActive);
    EXPECT_FALSE(reveal->isActive());
}

// The word bar's range starts at 1, so position 0 lies below it and is pinned to 1. setMaximum
// runs before setPosition so that 30 is inside the range and kept as given.
TEST(FormControls, BarsPinPositionsOutsideTheirRange)
{
    FormRig rig;
    Controls& f = rig.form.controls();
    auto* word = rig.get<QProgressBar>("wordTimeBar");
    EXPECT_EQ(word->minimum(), 1);
    EXPECT_EQ(word->value(), 10);
    f.setMaximum(ctl::wordTimeBar, 30);
    f.setPosition(ctl::wordTimeBar, 30);
    EXPECT_EQ(word->value(), 30);
    f.setPosition(ctl::wordTimeBar, 0); // time out: the bar shows empty rather than keeping its last value
    EXPECT_EQ(word->value(), 1);
    f.setMaximum(ctl::gameTimeBar, 300);
    f.setPosition(ctl::gameTimeBar, 300);
    EXPECT_EQ(rig.get<QProgressBar>("gameTimeBar")->value(), 300);
}

// Player names are stored upper-cased, so paul reads back as PAUL, while a button's caption keeps
// its case.
TEST(FormControls, TextsLabelsAndPlacesFollowTheGame)
{
    FormRig rig;
    Controls& f = rig.form.controls();
    f.setText(ctl::player1Name, QStringLiteral("paul"));
    EXPECT_EQ(f.text(ctl::player1Name), QStringLiteral("PAUL"));
    f.setText(ctl::startButton, QStringLiteral("Stopper"));
    EXPECT_EQ(f.text(ctl::startButton), QStringLiteral("Stopper"));
    f.setText(ctl::dictionarySizeLabel, QStringLiteral("Le dictionnaire contient actuellement : 70123 mots"));
    // A plain label grows to its caption.
    EXPECT_GT(rig.get("dictionarySizeLabel")->width(), 200);
    // setLeft changes only x: the turn label keeps its top of 629 and its fixed 212 x 16 size.
    f.setLeft(ctl::turnLabel, 790);
    EXPECT_EQ(rig.get("turnLabel")->pos(), QPoint(790, 629));
    EXPECT_EQ(rig.get("turnLabel")->size(), QSize(212, 16)); // fixed size
    f.setVisible(ctl::messagePanel, false);
    EXPECT_FALSE(f.isVisible(ctl::messagePanel));
    f.setEnabled(ctl::optionsButton, false);
    EXPECT_FALSE(f.isEnabled(ctl::optionsButton));
}

// Until the board is reset and refreshBoard is called, the picture box holds the start picture
// from the resources; afterwards it holds the board's image.
TEST(FormControls, TheBoardShowsTheStartPictureUntilTheGameFirstPaintsIt)
{
    FormRig rig;
    auto* boardPicture = rig.get<PictureBox>("boardPicture");
    const QImage start(QStringLiteral(":/pictures/start.jpg"));
    ASSERT_FALSE(start.isNull());
    EXPECT_EQ(boardPicture->picture(), start);
    QImage background(1000, 750, QImage::Format_RGB32);
    background.fill(QColor(10, 20, 30));
    rig.form.engine().board().reset(background);
    rig.form.controls().refreshBoard();
    // Both the stored picture's corner and the rendered widget's far corner at 999, 749 are
    // checked, so the 1000 x 750 board fills the widget.
    EXPECT_EQ(boardPicture->picture().pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(boardPicture->grab().toImage().pixel(999, 749), qRgb(10, 20, 30));
}

} // namespace
} // namespace peldo::testing
