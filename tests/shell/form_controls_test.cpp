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
    EXPECT_EQ(rig.form.control(ctl::Ecran)->objectName(), QStringLiteral("Ecran"));
    EXPECT_EQ(rig.form.control(ctl::GradBtn9)->objectName(), QStringLiteral("GradBtn9"));
    EXPECT_EQ(rig.form.control(ctl::SpinEdit3)->objectName(), QStringLiteral("SpinEdit3"));
    EXPECT_EQ(rig.form.control(ctl::horloge)->objectName(), QStringLiteral("horloge"));
}

TEST(FormControls, TimersStartDisabledWithTheirIntervalsAndRunWhenEnabled)
{
    FormRig rig;
    Controls& f = rig.form.controls();
    auto* clock = qobject_cast<QTimer*>(rig.form.control(ctl::horloge));
    auto* reveal = qobject_cast<QTimer*>(rig.form.control(ctl::Timer1));
    EXPECT_EQ(reveal->interval(), 250);
    EXPECT_EQ(reveal->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(clock->interval(), 1000);
    EXPECT_EQ(qobject_cast<QTimer*>(rig.form.control(ctl::Timer2))->interval(), 1000);
    for (auto timer : {ctl::Timer1, ctl::horloge, ctl::Timer2})
        EXPECT_FALSE(f.isEnabled(timer));
    f.setEnabled(ctl::horloge, true);
    EXPECT_TRUE(clock->isActive());
    f.setEnabled(ctl::horloge, false);
    EXPECT_FALSE(clock->isActive());
    f.setInterval(ctl::Timer1, 125);
    EXPECT_EQ(reveal->interval(), 125);
}

TEST(FormControls, TheRevealTicksOnlyWhileTheApplicationIsActive)
{
    FormRig rig;
    Controls& f = rig.form.controls();
    auto* reveal = qobject_cast<QTimer*>(rig.form.control(ctl::Timer1));
    f.setEnabled(ctl::Timer1, true);
    rig.form.applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_FALSE(reveal->isActive());
    EXPECT_TRUE(f.isEnabled(ctl::Timer1)); // still on as far as the game knows
    rig.form.applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(reveal->isActive());
    f.setEnabled(ctl::Timer1, false);
    rig.form.applicationStateChanged(Qt::ApplicationActive);
    EXPECT_FALSE(reveal->isActive());
}

TEST(FormControls, BarsPinPositionsOutsideTheirRange)
{
    FormRig rig;
    Controls& f = rig.form.controls();
    auto* word = rig.get<QProgressBar>("tps");
    EXPECT_EQ(word->minimum(), 1);
    EXPECT_EQ(word->value(), 10);
    f.setMaximum(ctl::tps, 30);
    f.setPosition(ctl::tps, 30);
    EXPECT_EQ(word->value(), 30);
    f.setPosition(ctl::tps, 0); // time out: the bar shows empty rather than keeping its last value
    EXPECT_EQ(word->value(), 1);
    f.setMaximum(ctl::TpsGlobal, 300);
    f.setPosition(ctl::TpsGlobal, 300);
    EXPECT_EQ(rig.get<QProgressBar>("TpsGlobal")->value(), 300);
}

TEST(FormControls, TextsLabelsAndPlacesFollowTheGame)
{
    FormRig rig;
    Controls& f = rig.form.controls();
    f.setText(ctl::nom1, QStringLiteral("paul"));
    EXPECT_EQ(f.text(ctl::nom1), QStringLiteral("PAUL"));
    f.setText(ctl::button1, QStringLiteral("Stopper"));
    EXPECT_EQ(f.text(ctl::button1), QStringLiteral("Stopper"));
    f.setText(ctl::Label10, QStringLiteral("Le dictionnaire contient actuellement : 70123 mots"));
    // A plain label grows to its caption.
    EXPECT_GT(rig.get("Label10")->width(), 200);
    f.setLeft(ctl::RxLabel2, 790);
    EXPECT_EQ(rig.get("RxLabel2")->pos(), QPoint(790, 629));
    EXPECT_EQ(rig.get("RxLabel2")->size(), QSize(212, 16)); // fixed size
    f.setVisible(ctl::qvlPanel1, false);
    EXPECT_FALSE(f.isVisible(ctl::qvlPanel1));
    f.setEnabled(ctl::GradBtn1, false);
    EXPECT_FALSE(f.isEnabled(ctl::GradBtn1));
}

TEST(FormControls, TheBoardShowsTheStartPictureUntilTheGameFirstPaintsIt)
{
    FormRig rig;
    auto* ecran = rig.get<PictureBox>("Ecran");
    const QImage start(QStringLiteral(":/pictures/start.jpg"));
    ASSERT_FALSE(start.isNull());
    EXPECT_EQ(ecran->picture(), start);
    QImage background(1000, 750, QImage::Format_RGB32);
    background.fill(QColor(10, 20, 30));
    rig.form.engine().board().reset(background);
    rig.form.controls().refreshBoard();
    EXPECT_EQ(ecran->picture().pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(ecran->grab().toImage().pixel(999, 749), qRgb(10, 20, 30));
}

} // namespace
} // namespace peldo::testing
