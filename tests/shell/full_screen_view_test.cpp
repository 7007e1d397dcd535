// SPDX-License-Identifier: GPL-3.0-or-later
// The window inside the scaled full-screen view: placement, mouse mapping, closing and keys.
#include "doubles/fake_platform.h"
#include "doubles/recording_sound_device.h"
#include "named_widget.h"
#include "shell/full_screen_view.h"
#include "shell/mainwindow.h"
#include "support/event_loop.h"
#include "support/plain_jpeg.h"
#include "widgets/animated_picture.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScreen>

namespace peldo::testing {
namespace {

struct ViewRig {
    explicit ViewRig(QSize screen)
    {
        auto owned = std::make_unique<MainWindow>(sound, &platform);
        form = owned.get();
        view = std::make_unique<FullScreenView>(std::move(owned));
        MainWindow* shown = form;
        view->setFitHandler([shown](double scale, double ratio) { shown->showBoardAtScale(scale, ratio); });
        view->resize(screen);
        view->show();
        QApplication::processEvents();
    }

    // A click at a point of the layout, made on the screen where the view shows it.
    void clickLayout(QPointF logical)
    {
        const QPoint at = view->letterbox().toScreen(logical).toPoint();
        QWidget* surface = view->viewport();
        const QPointF global = surface->mapToGlobal(QPointF(at));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(surface, &press);
        QApplication::sendEvent(surface, &release);
    }

    QPointF centreOf(const char* name) const
    {
        QWidget* w = widgetNamed(*form, name);
        return QRectF(w->mapTo(form, QPoint(0, 0)), QSizeF(w->size())).center();
    }

    RecordingSoundDevice sound;
    FakePlatform platform;
    MainWindow* form = nullptr;
    std::unique_ptr<FullScreenView> view;
};

class ViewClicks : public ::testing::TestWithParam<QSize> {};

TEST_P(ViewClicks, AClickLandsOnTheControlUnderItAtAnyScale)
{
    ViewRig rig(GetParam());
    rig.clickLayout(rig.centreOf("helpButton")); // "Aide"
    EXPECT_TRUE(rig.form->controls().isVisible(ctl::helpPanel));
    rig.clickLayout(rig.centreOf("helpOkButton")); // its "Ok", inside the panel
    EXPECT_FALSE(rig.form->controls().isVisible(ctl::helpPanel));
    rig.clickLayout(rig.centreOf("scoresButton")); // "Voir Scores", 104 x 41 beside "Aide"
    EXPECT_TRUE(rig.form->controls().isVisible(ctl::resultsPanel));
    EXPECT_FALSE(rig.form->controls().isVisible(ctl::helpPanel));
    rig.clickLayout(rig.centreOf("titleAnimation")); // the title, under the view's own item for it: the help
    EXPECT_TRUE(rig.form->controls().isVisible(ctl::helpPanel));
}

INSTANTIATE_TEST_SUITE_P(Screens, ViewClicks,
                         ::testing::Values(QSize(1024, 768), QSize(1920, 1080), QSize(1280, 1024), QSize(800, 600)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

TEST(FullScreenView, AtTheLayoutsOwnSizeTheBoardIsAt8By6PixelForPixel)
{
    ViewRig rig(QSize(1024, 768));
    EXPECT_DOUBLE_EQ(rig.view->letterbox().scale, 1.0);
    EXPECT_EQ(rig.view->mapFromScene(QPointF(8, 6)), QPoint(8, 6));
    const QImage shown = rig.view->viewport()->grab().toImage();
    const QImage start(QStringLiteral(":/pictures/start.jpg"));
    EXPECT_EQ(shown.pixel(8, 6), start.pixel(0, 0));
    EXPECT_EQ(shown.pixel(1007, 755), start.pixel(999, 749));
    EXPECT_EQ(shown.pixel(7, 6), qRgb(0, 0, 0));
}

TEST(FullScreenView, AWideScreenShowsTheLayoutScaledBetweenBlackBars)
{
    ViewRig rig(QSize(1920, 1080));
    EXPECT_EQ(rig.view->letterbox().target, QRect(240, 0, 1440, 1080));
    EXPECT_EQ(rig.view->mapFromScene(QPointF(0, 0)), QPoint(240, 0));
    const QImage shown = rig.view->viewport()->grab().toImage();
    EXPECT_EQ(shown.pixel(100, 540), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(1800, 540), qRgb(0, 0, 0));
    // The board's middle, scaled: the start picture's colours, not black.
    EXPECT_NE(shown.pixel(960, 540), qRgb(0, 0, 0));
    // A click on a bar reaches no control.
    rig.clickLayout(QPointF(-50, 640));
    EXPECT_FALSE(rig.form->controls().isVisible(ctl::helpPanel));
}

TEST(FullScreenView, TheBoardIsPaintedAtTheFactorOfTheViewsScale)
{
    ViewRig rig(QSize(2048, 1536));
    Board& board = rig.form->engine().board();
    EXPECT_EQ(board.sharpFactor(), 2);
    // The game's own picture, and a player's picture larger than the board, seen through its 1000 x 750.
    for (const QSize background : {QSize(kBoardWidth, kBoardHeight), QSize(1600, 1200)}) {
        QImage grey(background, QImage::Format_RGB32);
        grey.fill(QColor(90, 90, 90));
        board.reset(grey);
        board.setBrushColor(kWhite);
        board.rectangle(QRect(100, 100, 61, 64));
        rig.form->controls().refreshBoard();
        // The outline at board x 100 (layout x 108) is two screen pixels of black, then white: drawn at twice
        // the size, not a 1-pixel line scaled up and blurred.
        const QImage shown = rig.view->viewport()->grab().toImage();
        EXPECT_EQ(shown.pixel(216, 300), qRgb(0, 0, 0)) << background.width();
        EXPECT_EQ(shown.pixel(217, 300), qRgb(0, 0, 0)) << background.width();
        EXPECT_EQ(shown.pixel(218, 300), qRgb(255, 255, 255)) << background.width();
        EXPECT_EQ(shown.pixel(215, 300), qRgb(90, 90, 90)) << background.width();
    }

    // Back at the layout's own size the board is the plain picture, and the sharp one is given back.
    rig.view->resize(1024, 768);
    QApplication::processEvents();
    EXPECT_EQ(board.sharpFactor(), 1);
    EXPECT_TRUE(board.sharpImage().isNull());
    const QImage plain = rig.view->viewport()->grab().toImage();
    EXPECT_EQ(plain.pixel(108, 150), qRgb(0, 0, 0));
    EXPECT_EQ(plain.pixel(109, 150), qRgb(255, 255, 255));
}

AnimatedPicture* titleOf(const ViewRig& rig)
{
    return dynamic_cast<AnimatedPicture*>(widgetNamed(*rig.form, "titleAnimation"));
}

// What the view's window shows: the pixels it last painted, not a new rendering.
QImage shownOnScreen(const FullScreenView& view)
{
    return view.screen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

class TitleFrames : public ::testing::TestWithParam<QSize> {};

TEST_P(TitleFrames, ShowWhatARepaintOfTheWholeViewShowsEvenAfterTheBoardChanges)
{
    ViewRig rig(GetParam());
    AnimatedPicture* title = titleOf(rig);
    runEventsFor(400); // frames over the start picture
    // The board under and around the title changes: the frames that follow are drawn over the new board.
    QImage grey(QSize(kBoardWidth, kBoardHeight), QImage::Format_RGB32);
    grey.fill(QColor(90, 90, 90));
    rig.form->engine().board().reset(grey);
    rig.form->controls().refreshBoard();
    runEventsFor(400);
    ASSERT_TRUE(title->isRunning());
    title->movie().setPaused(true);
    QApplication::processEvents();
    EXPECT_EQ(shownOnScreen(*rig.view), rig.view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

INSTANTIATE_TEST_SUITE_P(Screens, TitleFrames, ::testing::Values(QSize(1024, 768), QSize(2048, 1536)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

// Every paint of the window's controls, and the areas of the view that were painted.
class RepaintRecorder : public QObject {
public:
    RepaintRecorder(QWidget* form, QWidget* viewport) : m_form(form), m_viewport(viewport)
    {
        qApp->installEventFilter(this);
    }
    ~RepaintRecorder() override { qApp->removeEventFilter(this); }

    int formPaints = 0;
    std::vector<QRect> viewAreas;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == m_viewport)
            viewAreas.push_back(static_cast<QPaintEvent*>(event)->region().boundingRect());
        else if (widget && (widget == m_form || m_form->isAncestorOf(widget)))
            ++formPaints;
        return false;
    }

private:
    QWidget* m_form;
    QWidget* m_viewport;
};

TEST(FullScreenView, WhileAGridWaitsForAKeyOnlyTheTitlesRectangleIsRepainted)
{
    ViewRig rig(QSize(1024, 768));
    rig.view->activateWindow();
    ASSERT_TRUE(runEventsUntil([&rig] { return QApplication::activeWindow() == rig.view.get(); }));
    // A points game of 6-letter words, waiting for the first letter of its first row.
    GameState& e = rig.form->engine().state();
    e.background.setData(plainBoardJpeg(QColor(90, 90, 90)));
    e.wordTables[6].clear();
    e.wordTables[6].append("TARTES");
    e.wordCounts[6] = e.wordTables[6].stored();
    qobject_cast<QAbstractButton*>(widgetNamed(*rig.form, "startButton"))->click();
    ASSERT_TRUE(rig.form->engine().gameRunning());
    runEventsFor(500); // the new grid painted, and a frame of the title over it

    RepaintRecorder recorder(rig.form, rig.view->viewport());
    runEventsFor(2000);
    EXPECT_EQ(recorder.formPaints, 0);
    EXPECT_FALSE(recorder.viewAreas.empty()) << "the title plays on";
    const QRect title = rig.view->mapFromScene(QRectF(titleOf(rig)->geometry())).boundingRect();
    for (const QRect& area : recorder.viewAreas)
        EXPECT_TRUE(title.adjusted(-2, -2, 2, 2).contains(area)) << area.x() << "," << area.y() << " "
                                                                  << area.width() << "x" << area.height();
}

TEST(FullScreenView, ClosingTheViewClosesTheWindowOnce)
{
    ViewRig rig(QSize(800, 600));
    int closes = 0;
    rig.form->setCloseHandler([&closes] { ++closes; });
    EXPECT_EQ(hostWindow(rig.form), rig.view.get());
    rig.view->close();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(rig.view->isVisible());
}

TEST(FullScreenView, KeysReachTheWindowsFocusedButton)
{
    ViewRig rig(QSize(1280, 1024));
    rig.view->activateWindow();
    rig.form->controls().setFocus(ctl::scoresButton);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(rig.view->viewport(), &enter);
    EXPECT_TRUE(rig.form->controls().isVisible(ctl::resultsPanel));
}

} // namespace
} // namespace peldo::testing
