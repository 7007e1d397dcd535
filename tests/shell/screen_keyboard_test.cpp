// SPDX-License-Identifier: GPL-3.0-or-later
// The letter keyboard in the window: its keys' colours after a real row, at the layout's size and at twice it,
// clicks that type, and the band under the buttons left as it was when its option is off.
#include "form_rig.h"
#include "support/plain_jpeg.h"
#include "support/qstring_printer.h"

#include "layout/layout_tables.h"
#include "shell/full_screen_view.h"
#include "widgets/letter_keyboard.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>

namespace peldo::testing {
namespace {

const QRgb kRedMark = qRgb(255, 0, 0);
const QRgb kYellowMark = qRgb(255, 255, 0);
const QRgb kNavyKey = qRgb(0, 0, 128);

// A one-player game of five-letter words whose secret is TIGRE.
void prepareGame(MainWindow& form, FakePlatform& platform)
{
    GameState& e = form.engine().state();
    e.background.setData(plainBoardJpeg(QColor(90, 90, 90)));
    WordTable& table = e.wordTables[5];
    table.clear();
    table.append("TIGRE");
    table.append("TRAIN");
    e.wordCounts[5] = table.stored();
    form.controls().setChecked(ctl::length5, true); // "Mots de 5 lettres"
    platform.draws = {0};
}

// Types a word and runs its reveal to the end, tick by tick.
void playRow(MainWindow& form, const char* word)
{
    for (const char* c = word; *c; ++c)
        form.engine().keyPressed(*c);
    for (int i = 0; i < 20 && form.controls().isEnabled(ctl::revealTimer); ++i)
        form.engine().revealTick();
}

LetterKeyboard* keyboardOf(const MainWindow& form)
{
    return dynamic_cast<LetterKeyboard*>(widgetNamed(form, "letterKeys"));
}

// A key's centre in the layout.
QPointF keyCentre(const MainWindow& form, char key)
{
    QWidget* button = keyboardOf(form)->key(key);
    return QPointF(button->mapTo(&form, QPoint(0, 0))) + QRectF(button->rect()).center();
}

// Where a key shows its mark, in the layout: on the key's middle row, just left of its letter.
QPointF markPoint(const MainWindow& form, char letter)
{
    return keyCentre(form, letter) - QPointF(0.3 * keyboardOf(form)->key(letter)->height(), 0);
}

bool lightGrey(QRgb c) { return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) > 200; }

// The window in the full-screen view on a screen of `size`.
struct ViewRig {
    explicit ViewRig(QSize size)
    {
        auto owned = std::make_unique<MainWindow>(sound, &platform);
        form = owned.get();
        view = std::make_unique<FullScreenView>(std::move(owned));
        view->setFitHandler([shown = form](double scale, double ratio) { shown->showBoardAtScale(scale, ratio); });
        view->resize(size);
        view->show();
        view->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(view.get()));
    }

    QPoint onScreen(QPointF logical) const { return view->letterbox().toScreen(logical).toPoint(); }

    void clickKey(char key)
    {
        // As the desktop delivers it: a press that would move the focus to a control that takes it.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, onScreen(keyCentre(*form, key)));
    }

    RecordingSoundDevice sound;
    FakePlatform platform;
    MainWindow* form = nullptr;
    std::unique_ptr<FullScreenView> view;
};

struct KeyColour {
    char letter;
    QRgb colour; // 0: the light face of a letter not tried yet
    const char* description;
};

// TRAIN against TIGRE: T in its place, R and I elsewhere, A and N absent; Q untried.
const KeyColour kAfterTrain[] = {
    {'T', kRedMark, "T, bien placée"}, {'R', kYellowMark, "R, mal placée"}, {'I', kYellowMark, "I, mal placée"},
    {'A', kNavyKey, "A, absente"},     {'N', kNavyKey, "N, absente"},       {'Q', 0, "Q, pas encore essayée"},
};

void expectKeyColours(const QImage& shown, const std::function<QPoint(char)>& at)
{
    for (const KeyColour& key : kAfterTrain) {
        const QRgb pixel = shown.pixel(at(key.letter)) | 0xFF000000;
        if (key.colour == 0)
            EXPECT_TRUE(lightGrey(pixel)) << key.letter << ' ' << QColor(pixel).name().toStdString();
        else
            EXPECT_EQ(pixel, key.colour) << key.letter << ' ' << QColor(pixel).name().toStdString();
    }
}

TEST(ScreenKeyboard, AfterARowEachKeyShowsItsLettersMarkAndSaysIt)
{
    FormRig rig;
    prepareGame(rig.form, rig.platform);
    LetterKeyboard* keys = keyboardOf(rig.form);
    ASSERT_TRUE(keys->isVisible()) << "on by default";
    EXPECT_FALSE(keys->isEnabled()) << "greyed outside a game";
    rig.click("startButton");
    EXPECT_TRUE(keys->isEnabled());
    playRow(rig.form, "TRAIN");
    expectKeyColours(rig.form.grab().toImage(), [&](char c) { return markPoint(rig.form, c).toPoint(); });
    for (const KeyColour& key : kAfterTrain)
        EXPECT_EQ(QAccessible::queryAccessibleInterface(keys->key(key.letter))->text(QAccessible::Description),
                  QString::fromUtf8(key.description));
    rig.click("startButton"); // "Stopper"
    EXPECT_FALSE(keys->isEnabled());
}

TEST(ScreenKeyboard, AtTwiceTheLayoutsSizeTheKeysArePaintedAtThatSize)
{
    ViewRig rig(QSize(2048, 1536));
    prepareGame(*rig.form, rig.platform);
    rig.form->engine().startOrStopClicked();
    playRow(*rig.form, "TRAIN");
    const QImage shown = rig.view->viewport()->grab().toImage();
    expectKeyColours(shown, [&](char c) { return rig.onScreen(markPoint(*rig.form, c)); });
    // The red square's left edge: two screen pixels of pure red beside the key's grey face, not a 1-pixel
    // edge scaled up and blended.
    QWidget* t = keyboardOf(*rig.form)->key('T');
    const QPoint keyLeft = rig.onScreen(QPointF(t->mapTo(rig.form, QPoint(0, 0))));
    const int y = rig.onScreen(markPoint(*rig.form, 'T')).y();
    int edge = keyLeft.x();
    while (edge < keyLeft.x() + 2 * t->width() && (shown.pixel(edge, y) | 0xFF000000) != kRedMark)
        ++edge;
    EXPECT_EQ(shown.pixel(edge + 1, y) | 0xFF000000, kRedMark);
    EXPECT_TRUE(lightGrey(shown.pixel(edge - 1, y) | 0xFF000000))
        << QColor(shown.pixel(edge - 1, y)).name().toStdString();
    EXPECT_EQ((edge - keyLeft.x()) % 2, 0) << "the edge falls where a layout pixel starts";
}

TEST(ScreenKeyboard, AClickTypesAsTheKeyDoesAndLeavesTheFocusWhereItWas)
{
    ViewRig rig(QSize(2048, 1536));
    prepareGame(*rig.form, rig.platform);
    rig.clickKey('T');
    EXPECT_TRUE(rig.form->engine().state().typed.isEmpty()) << "no game: the keys are greyed";
    rig.form->engine().startOrStopClicked();
    QWidget* focused = rig.form->focusWidget();
    ASSERT_NE(focused, nullptr);
    rig.clickKey('T');
    rig.clickKey('R');
    rig.clickKey('Z');
    rig.clickKey(LetterKeyboard::kErase);
    EXPECT_EQ(rig.form->engine().state().typed, QByteArray("TR"));
    EXPECT_EQ(rig.form->focusWidget(), focused);
    for (char c : {'A', 'I', 'N'})
        rig.clickKey(c);
    // The fifth letter sent the row, as the keys send it.
    EXPECT_EQ(rig.form->engine().state().row, 1);
    EXPECT_TRUE(rig.form->controls().isEnabled(ctl::revealTimer));
    EXPECT_EQ(rig.form->engine().state().proposal, QByteArray("TRAIN"));
}

// The keys tell about the grid: the pause that covers the board while the game is in the background covers them.
TEST(ScreenKeyboard, ThePausesCoverHidesTheKeysWithTheBoard)
{
    FormRig rig;
    prepareGame(rig.form, rig.platform);
    rig.click("startButton");
    playRow(rig.form, "TRAIN");
    rig.form.applicationStateChanged(Qt::ApplicationInactive);
    const QImage shown = rig.form.grab().toImage();
    for (char c : {'T', 'R', 'Q'})
        EXPECT_EQ(shown.pixel(markPoint(rig.form, c).toPoint()) | 0xFF000000, kNavyKey) << c;
}

TEST(ScreenKeyboard, OffItLeavesTheBandUnderTheButtonsAsTheBoardShowsIt)
{
    FormRig rig;
    prepareGame(rig.form, rig.platform);
    rig.click("screenKeyboard");
    ASSERT_FALSE(rig.form.controls().isChecked(ctl::screenKeyboard));
    const layout::Row& row = *layout::findRow("letterKeys");
    const QRect band = QRect(row.left, row.top, row.width, row.height).adjusted(-4, -4, 4, 4);
    // What the window shows there is the board's picture itself: the start picture, then the game's board.
    const auto expectBoardOnly = [&](const QImage& board, const char* when) {
        const QImage shown = rig.form.grab().toImage();
        int differing = 0;
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                differing += (shown.pixel(x, y) | 0xFF000000) != (board.pixel(x - 8, y - 6) | 0xFF000000);
        EXPECT_EQ(differing, 0) << when;
    };
    expectBoardOnly(QImage(QStringLiteral(":/pictures/start.jpg")).convertToFormat(QImage::Format_RGB32), "idle");
    rig.click("startButton");
    playRow(rig.form, "TRAIN");
    expectBoardOnly(rig.form.engine().board().image(), "after a row");

    // Back on, the keyboard is there again.
    rig.click("screenKeyboard");
    EXPECT_TRUE(keyboardOf(rig.form)->isVisible());
}

} // namespace
} // namespace peldo::testing
