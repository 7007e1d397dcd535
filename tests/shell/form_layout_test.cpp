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
#include "widgets/spin_field.h"
#include "widgets/textured_panel.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace peldo::testing {
namespace {

// A grab of the whole window is black at (2, 2), a corner outside the board, which starts at (8,
// 6).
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
    // The start picture must come out at the board's full 1000 x 750, and the title animation with
    // its 30 frames of 150 x 60. The texture's first pixel is compared with the same file read
    // directly from the source tree.
    EXPECT_EQ(rig.get<PictureBox>("boardPicture")->picture().size(), QSize(1000, 750));
    QMovie& title = rig.get<AnimatedPicture>("titleAnimation")->movie();
    EXPECT_TRUE(title.isValid());
    EXPECT_EQ(title.frameCount(), 30);
    EXPECT_EQ(title.currentPixmap().size(), QSize(150, 60));
    const QImage& texture = rig.get<MessagePanel>("messagePanel")->Texture();
    EXPECT_EQ(texture.size(), QSize(450, 100));
    EXPECT_EQ(texture.pixel(0, 0), QImage(QStringLiteral(PELDO_SOURCE_DIR "/assets/pictures/texture.bmp")).pixel(0, 0));
}

// A row with a null parent belongs to the window, so the window's own object name is expected
// instead. Only the position is checked here, not the size.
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

// One expected control: its object name, the object name of its parent widget, and its geometry in
// that parent's coordinates.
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
    // Controls inside a panel or group box are placed relative to it: showStatistics at 445, 245
    // lies inside the 617 x 277 results panel.
    const Place places[] = {
        {"boardPicture", nullptr, {8, 6, 1000, 750}},
        {"turnLabel", nullptr, {37, 629, 212, 16}},
        {"titleAnimation", nullptr, {417, 0, 150, 41}},
        {"gameTimeBar", nullptr, {36, 84, 16, 320}},
        {"wordTimeBar", nullptr, {955, 84, 17, 324}},
        {"startButton", nullptr, {345, 578, 105, 40}},
        {"dailyButton", nullptr, {230, 578, 105, 40}},
        {"statsPanel", nullptr, {286, 90, 452, 380}},
        {"showStatistics", "resultsPanel", {445, 245, 96, 25}},
        {"optionsButton", nullptr, {451, 578, 105, 40}},
        {"quitButton", nullptr, {556, 578, 103, 40}},
        {"scoresButton", nullptr, {373, 619, 104, 41}},
        {"helpButton", nullptr, {477, 620, 55, 40}},
        {"dictionaryButton", nullptr, {532, 619, 103, 41}},
        {"player1Name", nullptr, {39, 665, 171, 21}},
        {"player2Name", nullptr, {809, 671, 160, 21}},
        {"score1Field", nullptr, {35, 484, 58, 21}}, // 9 wider than drawn: the stand-in face needs it for "2000 PTS"
        {"score2Field", nullptr, {920, 495, 58, 21}},
        {"optionsPanel", nullptr, {250, 64, 487, 497}},
        {"helpPanel", nullptr, {152, 96, 693, 465}},
        {"resultsPanel", nullptr, {200, 284, 617, 277}},
        {"dictionaryPanel", nullptr, {352, 320, 289, 241}},
        {"messagePanel", nullptr, {280, 240, 452, 101}},
        {"lengthGroup", "optionsPanel", {192, 14, 281, 105}},
        {"length10", "lengthGroup", {128, 67, 137, 17}},
        {"pointsField", "gameTypeGroup", {9, 59, 65, 22}},
        {"secondLetterBox", "gameOptionsGroup", {9, 26, 169, 18}},
        {"secondsField", "gameOptionsGroup", {190, 47, 64, 22}},
        {"nameField1", "settingsGroup", {309, 32, 130, 21}},
        {"optionsOkButton", "optionsPanel", {199, 455, 107, 34}},
        {"helpTextView", "helpPanel", {10, 16, 673, 393}},
        {"helpOkButton", "helpPanel", {284, 417, 103, 40}},
        {"resultsList", "resultsPanel", {24, 32, 561, 209}},
        {"deleteResultButton", "resultsPanel", {323, 245, 96, 25}},
        {"addedWordsList", "dictionaryPanel", {24, 16, 225, 137}},
        {"addWordsBox", "dictionaryPanel", {24, 200, 249, 17}},
        {"messageText", "messagePanel", {16, 32, 417, 14}}, // 1 taller than drawn: the descenders of p and g show
        {"messageOkButton", "messagePanel", {172, 54, 105, 30}},
    };
    FormRig rig;
    for (const Place& place : places) {
        QWidget* w = rig.get(place.name);
        ASSERT_NE(w, nullptr) << place.name;
        // The parent is compared by pointer, with nullptr standing for the window, and the
        // geometry covers size as well as position.
        EXPECT_EQ(w->parentWidget(), place.parent ? rig.get(place.parent) : &rig.form) << place.name;
        EXPECT_EQ(w->geometry(), place.geometry) << place.name;
    }
}

// Each name must resolve to a GradientButton, or the test ends at that entry. The captions are
// written as UTF-8, as in Copier le résultat, and are converted with fromUtf8 before comparing.
TEST(FormLayout, ButtonsCarryTheirCaptionsAndTheHandPointer)
{
    FormRig rig;
    const std::pair<const char*, const char*> captions[] = {
        {"startButton", "Commencer"}, {"optionsButton", "Options de jeu"}, {"quitButton", "Quitter"},
        {"scoresButton", "Voir Scores"}, {"dictionaryButton", "Dictionnaire"}, {"helpButton", "Aide"},
        {"deleteResultButton", "Sup. ligne"}, {"deleteWordButton", "Supprimer mot"}, {"messageOkButton", "Ok"},
        {"dailyButton", "Mot du jour"}, {"showStatistics", "Statistiques"}, {"statsCopy", "Copier le résultat"}};
    for (const auto& [name, caption] : captions) {
        auto* button = rig.get<GradientButton>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), QString::fromUtf8(caption));
        EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor);
    }
}

// Each child widget with a tooltip is listed as its name, a colon and the tip, and the list is
// then sorted. Creation order therefore does not matter, and a sixth hint fails the comparison.
TEST(FormLayout, OnlyFiveControlsShowAHint)
{
    FormRig rig;
    QStringList hinted;
    for (QWidget* w : rig.form.findChildren<QWidget*>())
        if (!w->toolTip().isEmpty())
            hinted.append(w->objectName() + QStringLiteral(": ") + w->toolTip());
    hinted.sort();
    EXPECT_EQ(hinted, (QStringList{QStringLiteral("gameTimeBar: Temps global de la partie"),
                                   QStringLiteral("score1Field: Score joueur 1"), QStringLiteral("score2Field: Score joueur 2"),
                                   QStringLiteral("titleAnimation: Cliquez pour afficher l'aide"),
                                   QStringLiteral("wordTimeBar: Temps par mot")}));
}

TEST(FormLayout, FontsKeepThePixelHeightsWithMetricCompatibleFaces)
{
    FormRig rig;
    // The window's font is 11 px bold, while the score field keeps 11 px without bold. QFontInfo
    // reports the face actually resolved, not the one requested, so the family checks fail when
    // that face is absent.
    const QFont window = rig.form.font();
    EXPECT_EQ(window.pixelSize(), 11);
    EXPECT_TRUE(window.bold());
    EXPECT_EQ(rig.get("score1Field")->font().pixelSize(), 11);
    EXPECT_FALSE(rig.get("score1Field")->font().bold());
    EXPECT_EQ(rig.get("turnLabel")->font().pixelSize(), 12);
    EXPECT_EQ(rig.get("pointsGame")->font().pixelSize(), 13);
    // The stand-ins resolve on a system with the game's packages installed.
    EXPECT_EQ(QFontInfo(rig.get("versionLabel")->font()).family(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(QFontInfo(window).family(), QStringLiteral("Liberation Sans"));
    // The captions the layout sized by hand still fit.
    for (const char* name : {"revealSpeedCaption", "name1Caption", "name2Caption", "resultsCaption", "pointsCaption", "wordsCaption", "minutesCaption", "secondsCaption"}) {
        QWidget* label = rig.get(name);
        // Each caption's text width in its own font must not exceed its widget's width. The text
        // is read through the text property, so the check does not depend on the label's class.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->property("text").toString()), label->width()) << name;
    }
}

// Each spin field holds its option: the option's range and default, with the layout's step for its arrows.
TEST(FormLayout, SpinFieldsTakeTheirOptionsRangeAndDefault)
{
    // Expected range, initial value and arrow step of one spin field.
    struct Spin {
        const char* name;
        int minimum, maximum, value, step;
    };
    const Spin spins[] = {
        {"pointsField", 100, 2000, 100, 50},
        {"wordsField", 2, 30, 10, 1},
        {"minutesField", 1, 30, 5, 1},
        {"secondsField", 4, 60, 10, 1},
    };
    FormRig rig;
    for (const Spin& spin : spins) {
        auto* field = rig.get<SpinField>(spin.name);
        ASSERT_NE(field, nullptr) << spin.name;
        EXPECT_EQ(field->minimum(), spin.minimum) << spin.name;
        EXPECT_EQ(field->maximum(), spin.maximum) << spin.name;
        EXPECT_EQ(field->value(), spin.value) << spin.name;
        // One step up from the default: pointsField goes from 100 to 150. No default sits at its
        // maximum, so the step is never clamped and the sum is exact.
        field->stepBy(1);
        EXPECT_EQ(field->value(), spin.value + spin.step) << spin.name;
    }
}

TEST(FormLayout, TheVersionLabelReadsVersionOneDotTheReleaseNumber)
{
    FormRig rig;
    // A release number of 7, for example, gives Version 1.7.
    EXPECT_EQ(rig.get<ShadowLabel>("versionLabel")->text(),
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
    // Every shortcut is searched for in the joined keyboard lines, so it may sit on any of them.
    for (const char* shortcut : {"F1 :", "F2 ou Ctrl+N :", "Ctrl+Q :", "F11 :", "Échap :", "Tab et Maj+Tab :"})
        EXPECT_TRUE(keyboard.contains(QString::fromUtf8(shortcut))) << shortcut;

    // The view must hold exactly these lines, one block each with the same joined text, so none is
    // wrapped, trimmed or added. It is read-only, does not wrap, and only its vertical scroll bar
    // may show.
    FormRig rig;
    auto* view = rig.get<QPlainTextEdit>("helpTextView");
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
    // Each Tab goes to the widget holding focus, and the loop stops once focus is back at start,
    // which is therefore not appended twice. The limit of 80 presses ends a round that never comes
    // back, which then yields 80 names.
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

// Before any click or key, the window's initial focus is on the options button.
TEST(TabOrder, TheFirstStopIsOptionsDeJeu)
{
    FormRig rig;
    QWidget* first = rig.form.focusWidget();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->objectName(), QStringLiteral("optionsButton"));
    EXPECT_EQ(rig.get<GradientButton>("optionsButton")->text(), QStringLiteral("Options de jeu"));
}

TEST(TabOrder, VisitsTheWindowsControlsAndOnlyShownPanels)
{
    FormRig rig;
    // The message panel is hidden so its controls stay out of the round. The expected order has
    // score2Field before score1Field.
    rig.form.engine().setMessageShowing(false);
    EXPECT_EQ(tabRound(rig, "optionsButton"),
              (QStringList{"optionsButton", "quitButton", "scoresButton", "dictionaryButton", "player1Name", "player2Name", "score2Field", "score1Field", "dailyButton",
                           "startButton", "helpButton"}));
    // An open panel keeps the round: the one opened last.
    rig.form.controls().setVisible(ctl::helpPanel, true);
    EXPECT_EQ(tabRound(rig, "helpTextView"), (QStringList{"helpTextView", "helpOkButton"}));
    rig.form.controls().setVisible(ctl::optionsPanel, true);
    // Starting at optionsOkButton, the first radio group is the second stop and nameField2 is the
    // last, the one whose Tab brings focus back to the OK button.
    const QStringList withOptions = tabRound(rig, "optionsOkButton");
    // Each group of radio buttons is one stop.
    EXPECT_EQ(withOptions.at(1), QStringLiteral("onePlayer"));
    EXPECT_EQ(withOptions.back(), QStringLiteral("nameField2"));
}

// Return on the focused button acts as a click. The first press opens the results panel and a
// second press on the same button closes it, so the scores button toggles the panel.
TEST(TabOrder, EnterClicksTheFocusedButton)
{
    FormRig rig;
    rig.get("scoresButton")->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(rig.get("scoresButton"), &enter);
    EXPECT_TRUE(rig.get("resultsPanel")->isVisible());
    QApplication::sendEvent(rig.get("scoresButton"), &enter);
    EXPECT_FALSE(rig.get("resultsPanel")->isVisible());
}

} // namespace
} // namespace peldo::testing
