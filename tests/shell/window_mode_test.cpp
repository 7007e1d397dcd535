// SPDX-License-Identifier: GPL-3.0-or-later
// F11: between full screen and a framed window of about 80 % of the screen in the layout's proportions.
#include "doubles/fake_settings_store.h"
#include "shell/window_mode.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace peldo {
namespace {

using testing::FakeSettingsStore;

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

// Counts the times a widget is hidden: a window that is hidden and shown again is unmapped and mapped again,
// and a window manager busy with that loses the state asked for next.
struct HideCounter : QObject {
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            ++hides;
        return false;
    }
    int hides = 0;
};

// The framed window a player left behind.
enum class StoredWindow {
    None,
    Players,     // a window of the player's own size, on the screen
    WholeScreen, // the full-screen window's geometry, kept by mistake by earlier versions
    TooSmall,
};

struct StoredWindowCase {
    const char* name;
    const char* fullScreen; // nullptr: nothing stored
    StoredWindow fenetre;
};

void PrintTo(const StoredWindowCase& c, std::ostream* out) { *out << c.name; }

class StoredWindowPresses : public ::testing::TestWithParam<StoredWindowCase> {};

QString geometryText(const QRect& r)
{
    return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Six presses from the start. Each one gives full screen or the framed window (the player's, or the default
// centred one), never a screen-sized framed window; the window is never hidden on the way; and what is kept at
// the end is the mode and the framed window.
TEST_P(StoredWindowPresses, AlternateBetweenFullScreenAndTheSameFramedWindow)
{
    const StoredWindowCase& c = GetParam();
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect players =
        QRect(10, 20, kMinWindowWidth + 60, kMinWindowHeight + 20).translated(screen->geometry().topLeft());
    const QRect storedWindow = c.fenetre == StoredWindow::Players       ? players
                               : c.fenetre == StoredWindow::WholeScreen ? screen->geometry()
                                                                        : players.adjusted(0, 0, -100, -100);
    FakeSettingsStore stored;
    if (c.fullScreen)
        stored.values[QLatin1String(kSettingFullScreen)] = QString::fromLatin1(c.fullScreen);
    if (c.fenetre != StoredWindow::None)
        stored.values[QLatin1String(kSettingWindow)] = geometryText(storedWindow);
    const QRect framed = c.fenetre == StoredWindow::Players ? players : framedGeometry(screen->availableGeometry());
    WindowPlacement placement = readWindowPlacement(stored, screenGeometries());

    QWidget window;
    showAtStart(window, placement);
    QApplication::processEvents();
    HideCounter hides;
    window.installEventFilter(&hides);
    bool fullScreen = placement.fullScreen;
    for (int press = 0; press <= 6; ++press) {
        SCOPED_TRACE(press);
        if (press > 0) {
            toggleFullScreen(window, &placement);
            QApplication::processEvents();
            fullScreen = !fullScreen;
        }
        EXPECT_EQ(window.isFullScreen(), fullScreen);
        EXPECT_EQ(placement.fullScreen, fullScreen);
        EXPECT_EQ(bool(window.windowFlags() & Qt::FramelessWindowHint), fullScreen);
        EXPECT_EQ(window.geometry(), fullScreen ? screen->geometry() : framed);
    }
    EXPECT_EQ(hides.hides, 0);

    FakeSettingsStore kept;
    writeWindowPlacement(kept, currentPlacement(window, placement));
    EXPECT_EQ(kept.values.value(QLatin1String(kSettingFullScreen)).toString(), QLatin1String(fullScreen ? "1" : "0"));
    EXPECT_EQ(kept.values.value(QLatin1String(kSettingWindow)).toString(), geometryText(framed));
}

INSTANTIATE_TEST_SUITE_P(
    Stored, StoredWindowPresses,
    ::testing::Values(StoredWindowCase{"nothing", nullptr, StoredWindow::None},
                      StoredWindowCase{"fullScreenWithThePlayersWindow", "1", StoredWindow::Players},
                      StoredWindowCase{"thePlayersWindow", "0", StoredWindow::Players},
                      StoredWindowCase{"fullScreenWithTheWholeScreen", "1", StoredWindow::WholeScreen},
                      StoredWindowCase{"framedAtTheWholeScreen", "0", StoredWindow::WholeScreen},
                      StoredWindowCase{"aWindowTooSmall", "0", StoredWindow::TooSmall}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace peldo
