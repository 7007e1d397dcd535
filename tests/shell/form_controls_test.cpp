// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the game's routines see it through Controls; what the test double must answer alike is in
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
    EXPECT_EQ(rig.form.control(Ctl::Ecran)->objectName(), QStringLiteral("Ecran"));
    EXPECT_EQ(rig.form.control(Ctl::GradBtn9)->objectName(), QStringLiteral("GradBtn9"));
    EXPECT_EQ(rig.form.control(Ctl::SpinEdit3)->objectName(), QStringLiteral("SpinEdit3"));
    EXPECT_EQ(rig.form.control(Ctl::horloge)->objectName(), QStringLiteral("horloge"));
}

TEST(FormControls, TimersStartDisabledWithTheirIntervalsAndRunWhenEnabled)
{
    FormRig rig;
    TForm1& f = rig.form;
    auto* clock = qobject_cast<QTimer*>(f.control(Ctl::horloge));
    auto* reveal = qobject_cast<QTimer*>(f.control(Ctl::Timer1));
    EXPECT_EQ(reveal->interval(), 250);
    EXPECT_EQ(reveal->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(clock->interval(), 1000);
    EXPECT_EQ(qobject_cast<QTimer*>(f.control(Ctl::Timer2))->interval(), 1000);
    for (Ctl timer : {Ctl::Timer1, Ctl::horloge, Ctl::Timer2})
        EXPECT_FALSE(f.isEnabled(timer));
    f.setEnabled(Ctl::horloge, true);
    EXPECT_TRUE(clock->isActive());
    f.setEnabled(Ctl::horloge, false);
    EXPECT_FALSE(clock->isActive());
    f.setInterval(Ctl::Timer1, 125);
    EXPECT_EQ(reveal->interval(), 125);
}

TEST(FormControls, TheRevealTicksOnlyWhileTheApplicationIsActive)
{
    FormRig rig;
    TForm1& f = rig.form;
    auto* reveal = qobject_cast<QTimer*>(f.control(Ctl::Timer1));
    f.setEnabled(Ctl::Timer1, true);
    f.applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_FALSE(reveal->isActive());
    EXPECT_TRUE(f.isEnabled(Ctl::Timer1)); // still on as far as the game knows
    f.applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(reveal->isActive());
    f.setEnabled(Ctl::Timer1, false);
    f.applicationStateChanged(Qt::ApplicationActive);
    EXPECT_FALSE(reveal->isActive());
}

TEST(FormControls, BarsPinPositionsOutsideTheirRange)
{
    FormRig rig;
    TForm1& f = rig.form;
    auto* word = rig.get<QProgressBar>("tps");
    EXPECT_EQ(word->minimum(), 1);
    EXPECT_EQ(word->value(), 10);
    f.setMaximum(Ctl::tps, 30);
    f.setPosition(Ctl::tps, 30);
    EXPECT_EQ(word->value(), 30);
    f.setPosition(Ctl::tps, 0); // time out: the bar shows empty rather than keeping its last value
    EXPECT_EQ(word->value(), 1);
    f.setMaximum(Ctl::TpsGlobal, 300);
    f.setPosition(Ctl::TpsGlobal, 300);
    EXPECT_EQ(rig.get<QProgressBar>("TpsGlobal")->value(), 300);
}

TEST(FormControls, TextsLabelsAndPlacesFollowTheGame)
{
    FormRig rig;
    TForm1& f = rig.form;
    f.setText(Ctl::nom1, QStringLiteral("paul"));
    EXPECT_EQ(f.text(Ctl::nom1), QStringLiteral("PAUL"));
    f.setText(Ctl::button1, QStringLiteral("Stopper"));
    EXPECT_EQ(f.text(Ctl::button1), QStringLiteral("Stopper"));
    f.setText(Ctl::Label10, QStringLiteral("Le dictionnaire contient actuellement : 70123 mots"));
    // A plain label grows to its caption.
    EXPECT_GT(rig.get("Label10")->width(), 200);
    f.setLeft(Ctl::RxLabel2, 790);
    EXPECT_EQ(rig.get("RxLabel2")->pos(), QPoint(790, 629));
    EXPECT_EQ(rig.get("RxLabel2")->size(), QSize(212, 16)); // fixed size
    f.setVisible(Ctl::qvlPanel1, false);
    EXPECT_FALSE(f.isVisible(Ctl::qvlPanel1));
    f.setEnabled(Ctl::GradBtn1, false);
    EXPECT_FALSE(f.isEnabled(Ctl::GradBtn1));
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
    rig.form.refreshBoard();
    EXPECT_EQ(ecran->picture().pixel(0, 0), qRgb(10, 20, 30));
    EXPECT_EQ(ecran->grab().toImage().pixel(999, 749), qRgb(10, 20, 30));
}

} // namespace
} // namespace peldo::testing
