// SPDX-License-Identifier: GPL-3.0-or-later
// What the window shows: places, captions, fonts, hints, the help text and the keyboard's round.
#include "form_rig.h"
#include "support/qstring_printer.h"

#include "layout/layout_tables.h"
#include "widgets/animated_picture.h"
#include "widgets/gradient_button.h"
#include "shell/help_text.h"
#include "widgets/picture_box.h"
#include "widgets/shadow_label.h"
#include "widgets/textured_panel.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace peldo::testing {
namespace {

TEST(FormLayout, IsABorderlessBlack1024By768Window)
{
    FormRig rig;
    EXPECT_EQ(rig.form.size(), QSize(1024, 768));
    EXPECT_TRUE(rig.form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(rig.form.grab().toImage().pixel(2, 2), qRgb(0, 0, 0));
    EXPECT_EQ(rig.form.windowTitle(), QStringLiteral("QUILVANE"));
}

// Each picture is read by the one reader its format needs, named rather than guessed: none may come out empty.
TEST(FormLayout, TheStartPictureTheTitleAndTheTextureAreLoaded)
{
    FormRig rig;
    EXPECT_EQ(rig.get<PictureBox>("Ecran")->picture().size(), QSize(1000, 750));
    QMovie& title = rig.get<AnimatedPicture>("RxGIFAnimator1")->movie();
    EXPECT_TRUE(title.isValid());
    EXPECT_EQ(title.frameCount(), 30);
    EXPECT_EQ(title.currentPixmap().size(), QSize(150, 60));
    const QImage& texture = rig.get<TqvlPanel>("qvlPanel1")->Texture();
    EXPECT_EQ(texture.size(), QSize(450, 100));
    EXPECT_EQ(texture.pixel(0, 0), QImage(QStringLiteral(PELDO_SOURCE_DIR "/assets/pictures/texture.bmp")).pixel(0, 0));
}

TEST(FormLayout, EveryRowOfTheLayoutIsBuiltInItsParentAtItsPlace)
{
    FormRig rig;
    for (const layout::Row& row : layout::controls()) {
        QWidget* w = rig.get(row.name);
        ASSERT_NE(w, nullptr) << row.name;
        const QString parent = row.parent ? QString::fromLatin1(row.parent) : rig.form.objectName();
        EXPECT_EQ(w->parentWidget()->objectName(), parent) << row.name;
        EXPECT_EQ(w->pos(), QPoint(row.left, row.top)) << row.name;
    }
}

struct Place {
    const char* name;
    const char* parent; // nullptr: the window
    QRect geometry;
};

// Places and sizes as the window was drawn (where the stand-in fonts need more room, as the window is built),
// written out here rather than read from the layout table, so a wrong number in the table shows: the board and the buttons below it, the corners, each panel and a
// control or two inside each panel and group box.
TEST(FormLayout, ControlsSitWhereTheWindowWasDrawn)
{
    const Place places[] = {
        {"Ecran", nullptr, {8, 6, 1000, 750}},
        {"RxLabel2", nullptr, {37, 629, 212, 16}},
        {"RxGIFAnimator1", nullptr, {417, 0, 150, 41}},
        {"TpsGlobal", nullptr, {36, 84, 16, 320}},
        {"tps", nullptr, {955, 84, 17, 324}},
        {"button1", nullptr, {345, 578, 105, 40}},
        {"dailyButton", nullptr, {230, 578, 105, 40}},
        {"statsPanel", nullptr, {286, 90, 452, 380}},
        {"showStatistics", "Panel3", {445, 245, 96, 25}},
        {"GradBtn1", nullptr, {451, 578, 105, 40}},
        {"GradBtn2", nullptr, {556, 578, 103, 40}},
        {"GradBtn9", nullptr, {373, 619, 104, 41}},
        {"GradBtn13", nullptr, {477, 620, 55, 40}},
        {"GradBtn7", nullptr, {532, 619, 103, 41}},
        {"nom1", nullptr, {39, 665, 171, 21}},
        {"nom2", nullptr, {809, 671, 160, 21}},
        {"S1", nullptr, {35, 484, 58, 21}}, // 9 wider than drawn: the stand-in face needs it for "2000 PTS"
        {"S2", nullptr, {920, 495, 58, 21}},
        {"Panel1", nullptr, {250, 64, 487, 497}},
        {"Panel4", nullptr, {152, 96, 693, 465}},
        {"Panel3", nullptr, {200, 284, 617, 277}},
        {"Panel2", nullptr, {352, 320, 289, 241}},
        {"qvlPanel1", nullptr, {280, 240, 452, 101}},
        {"GroupBox3", "Panel1", {192, 14, 281, 105}},
        {"RadioButton13", "GroupBox3", {128, 67, 137, 17}},
        {"SpinEdit2", "GroupBox1", {9, 59, 65, 22}},
        {"CheckBox3", "GroupBox4", {9, 26, 169, 18}},
        {"SpinEdit3", "GroupBox4", {190, 47, 64, 22}},
        {"Edit1", "GroupBox5", {309, 32, 130, 21}},
        {"GradBtn4", "Panel1", {199, 455, 107, 34}},
        {"RichEdit1", "Panel4", {10, 16, 673, 393}},
        {"GradBtn12", "Panel4", {284, 417, 103, 40}},
        {"ListBox3", "Panel3", {24, 32, 561, 209}},
        {"GradBtn10", "Panel3", {323, 245, 96, 25}},
        {"ListBox2", "Panel2", {24, 16, 225, 137}},
        {"CheckBox2", "Panel2", {24, 200, 249, 17}},
        {"RxLabel1", "qvlPanel1", {16, 32, 417, 14}}, // 1 taller than drawn: the descenders of p and g show
        {"GradBtn3", "qvlPanel1", {172, 54, 105, 30}},
    };
    FormRig rig;
    for (const Place& place : places) {
        QWidget* w = rig.get(place.name);
        ASSERT_NE(w, nullptr) << place.name;
        EXPECT_EQ(w->parentWidget(), place.parent ? rig.get(place.parent) : &rig.form) << place.name;
        EXPECT_EQ(w->geometry(), place.geometry) << place.name;
    }
}

TEST(FormLayout, ButtonsCarryTheirCaptionsAndTheHandPointer)
{
    FormRig rig;
    const std::pair<const char*, const char*> captions[] = {
        {"button1", "Commencer"}, {"GradBtn1", "Options de jeu"}, {"GradBtn2", "Quitter"},
        {"GradBtn9", "Voir Scores"}, {"GradBtn7", "Dictionnaire"}, {"GradBtn13", "Aide"},
        {"GradBtn10", "Sup. ligne"}, {"GradBtn6", "Supprimer mot"}, {"GradBtn3", "Ok"},
        {"dailyButton", "Mot du jour"}, {"showStatistics", "Statistiques"}, {"statsCopy", "Copier le résultat"}};
    for (const auto& [name, caption] : captions) {
        auto* button = rig.get<GradientButton>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), QString::fromUtf8(caption));
        EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
    }
}

TEST(FormLayout, OnlyFiveControlsShowAHint)
{
    FormRig rig;
    QStringList hinted;
    for (QWidget* w : rig.form.findChildren<QWidget*>())
        if (!w->toolTip().isEmpty())
            hinted.append(w->objectName() + QStringLiteral(": ") + w->toolTip());
    hinted.sort();
    EXPECT_EQ(hinted, (QStringList{QStringLiteral("RxGIFAnimator1: Cliquez pour afficher l'aide"),
                                   QStringLiteral("S1: Score joueur 1"), QStringLiteral("S2: Score joueur 2"),
                                   QStringLiteral("TpsGlobal: Temps global de la partie"),
                                   QStringLiteral("tps: Temps par mot")}));
}

TEST(FormLayout, FontsKeepThePixelHeightsWithMetricCompatibleFaces)
{
    FormRig rig;
    const QFont window = rig.form.font();
    EXPECT_EQ(window.pixelSize(), 11);
    EXPECT_TRUE(window.bold());
    EXPECT_EQ(rig.get("S1")->font().pixelSize(), 11);
    EXPECT_FALSE(rig.get("S1")->font().bold());
    EXPECT_EQ(rig.get("RxLabel2")->font().pixelSize(), 12);
    EXPECT_EQ(rig.get("RadioButton4")->font().pixelSize(), 13);
    // The stand-ins resolve on a system with the game's packages installed.
    EXPECT_EQ(QFontInfo(rig.get("RxLabel4")->font()).family(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(QFontInfo(window).family(), QStringLiteral("Liberation Sans"));
    // The captions the layout sized by hand still fit.
    for (const char* name : {"Label6", "Label8", "Label9", "Label5", "Label4", "Label7", "Label3", "Label2"}) {
        QWidget* label = rig.get(name);
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->property("text").toString()), label->width()) << name;
    }
}

TEST(FormLayout, TheVersionLabelReadsVersionOneDotTheReleaseNumber)
{
    FormRig rig;
    EXPECT_EQ(rig.get<ShadowLabel>("RxLabel4")->text(),
              QStringLiteral("Version 1.") + QString::number(PELDO_RELEASE_NUMBER));
}

TEST(HelpText, HoldsTheThirtyFiveLinesOfRulesWithTheirTabsInAReadOnlyUnwrappedView)
{
    const QStringList& lines = helpTextLines();
    ASSERT_EQ(lines.size(), kHelpLineCount);
    ASSERT_EQ(kRulesLineCount, 35);
    for (int empty : {3, 7, 11, 12, 14, 25, 28, 29, 34, 35})
        EXPECT_TRUE(lines[empty - 1].isEmpty()) << empty;
    EXPECT_TRUE(lines[14].startsWith(QStringLiteral("- EN POINTS : \t* Mode 1 joueur : ")));
    EXPECT_TRUE(lines[15].startsWith(QStringLiteral("\t\t\t               convenance")));
    EXPECT_EQ(lines[31], QStringLiteral("\t    CES OPTIONS SONT DISPONIBLES DANS TOUS LES MODES DE JEU."));
    EXPECT_TRUE(lines[4].endsWith(QStringLiteral("(il est possible "))); // trailing spaces belong to the text
    // The keyboard's lines follow the rules.
    const QString keyboard = lines.mid(kRulesLineCount).join(u'\n');
    for (const char* shortcut : {"F1 :", "F2 ou Ctrl+N :", "Ctrl+Q :", "F11 :", "Échap :", "Tab et Maj+Tab :"})
        EXPECT_TRUE(keyboard.contains(QString::fromUtf8(shortcut))) << shortcut;

    FormRig rig;
    auto* view = rig.get<QPlainTextEdit>("RichEdit1");
    EXPECT_EQ(view->document()->blockCount(), kHelpLineCount);
    EXPECT_EQ(view->toPlainText(), lines.join(u'\n'));
    EXPECT_TRUE(view->isReadOnly());
    EXPECT_EQ(view->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_NE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// The controls that the Tab key visits from `start`, until it comes back.
QStringList tabRound(FormRig& rig, const char* start)
{
    rig.get(start)->setFocus();
    QStringList round;
    for (int i = 0; i < 80; ++i) {
        QWidget* focused = rig.form.focusWidget();
        round.append(focused->objectName());
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(focused, &tab);
        if (rig.form.focusWidget()->objectName() == QLatin1String(start))
            break;
    }
    return round;
}

TEST(TabOrder, TheFirstStopIsOptionsDeJeu)
{
    FormRig rig;
    QWidget* first = rig.form.focusWidget();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->objectName(), QStringLiteral("GradBtn1"));
    EXPECT_EQ(rig.get<GradientButton>("GradBtn1")->text(), QStringLiteral("Options de jeu"));
}

TEST(TabOrder, VisitsTheWindowsControlsAndOnlyShownPanels)
{
    FormRig rig;
    rig.form.controls().setVisible(ctl::qvlPanel1, false);
    EXPECT_EQ(tabRound(rig, "GradBtn1"),
              (QStringList{"GradBtn1", "GradBtn2", "GradBtn9", "GradBtn7", "nom1", "nom2", "S2", "S1", "dailyButton",
                           "button1", "GradBtn13"}));
    // An open panel keeps the round: the one opened last.
    rig.form.controls().setVisible(ctl::Panel4, true);
    EXPECT_EQ(tabRound(rig, "RichEdit1"), (QStringList{"RichEdit1", "GradBtn12"}));
    rig.form.controls().setVisible(ctl::Panel1, true);
    const QStringList withOptions = tabRound(rig, "GradBtn4");
    // Each group of radio buttons is one stop.
    EXPECT_EQ(withOptions.at(1), QStringLiteral("RadioButton1"));
    EXPECT_EQ(withOptions.back(), QStringLiteral("Edit2"));
}

TEST(TabOrder, EnterClicksTheFocusedButton)
{
    FormRig rig;
    rig.get("GradBtn9")->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(rig.get("GradBtn9"), &enter);
    EXPECT_TRUE(rig.get("Panel3")->isVisible());
    QApplication::sendEvent(rig.get("GradBtn9"), &enter);
    EXPECT_FALSE(rig.get("Panel3")->isVisible());
}

} // namespace
} // namespace peldo::testing
