// SPDX-License-Identifier: GPL-3.0-or-later
// F11: between full screen and a framed window of about 80 % of the screen in the layout's proportions.
#include "shell/window_mode.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace peldo {
namespace {

struct FrameCase {
    const char* name;
    QRect available;
    QRect expected;
};

void PrintTo(const FrameCase& c, std::ostream* out) { *out << c.name; }

class FramedWindow : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FramedWindow, TakesFourFifthsOfTheScreenInFourByThreeCentred)
{
    EXPECT_EQ(framedGeometry(GetParam().available), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FramedWindow,
    ::testing::Values(FrameCase{"fullHd", QRect(0, 0, 1920, 1080), QRect(384, 108, 1152, 864)},
                      FrameCase{"fourK", QRect(0, 0, 3840, 2160), QRect(768, 216, 2304, 1728)},
                      FrameCase{"portrait", QRect(0, 0, 1080, 1920), QRect(108, 636, 864, 648)},
                      FrameCase{"secondScreenWithAPanel", QRect(1920, 32, 1280, 992), QRect(2048, 144, 1024, 768)},
                      // Never below the smallest window.
                      FrameCase{"tiny", QRect(0, 0, 800, 600), QRect(80, 60, 640, 480)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowMode, F11GoesToAFramedResizableWindowAndBack)
{
    QWidget window;
    QScreen* screen = QGuiApplication::primaryScreen();
    showFullScreenOn(window, screen);
    QApplication::processEvents();
    EXPECT_TRUE(window.isFullScreen());
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    toggleFullScreen(window);
    QApplication::processEvents();
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_FALSE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window.minimumSize(), QSize(kMinWindowWidth, kMinWindowHeight));
    EXPECT_EQ(window.geometry(), framedGeometry(screen->availableGeometry()));
    toggleFullScreen(window);
    QApplication::processEvents();
    EXPECT_TRUE(window.isFullScreen());
    EXPECT_EQ(window.geometry(), screen->geometry());
}

// The framed geometry the player left is where F11 frames the window again; the choice follows each toggle.
TEST(WindowMode, F11KeepsThePlayersFramedGeometry)
{
    QWidget window;
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect chosen = QRect(QPoint(), QSize(kMinWindowWidth, kMinWindowHeight))
                             .translated(screen->geometry().topLeft() + QPoint(10, 10));
    WindowPlacement placement{false, chosen};
    showAtStart(window, placement);
    QApplication::processEvents();
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_EQ(window.geometry(), chosen);
    const QRect moved = chosen.translated(10, 20);
    window.setGeometry(moved);
    toggleFullScreen(window, &placement);
    QApplication::processEvents();
    EXPECT_TRUE(window.isFullScreen());
    EXPECT_TRUE(placement.fullScreen);
    EXPECT_EQ(placement.framed, moved);
    EXPECT_EQ(currentPlacement(window, placement).framed, moved); // full screen: the framed one is kept
    toggleFullScreen(window, &placement);
    QApplication::processEvents();
    EXPECT_FALSE(placement.fullScreen);
    EXPECT_EQ(window.geometry(), moved);
}

} // namespace
} // namespace peldo
