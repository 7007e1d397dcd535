// SPDX-License-Identifier: GPL-3.0-or-later
// Full screen or framed, and the framed window's geometry, kept between runs beside the other settings.
#include "doubles/fake_settings_store.h"
#include "session/window_placement.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace peldo::testing {
namespace {

// Two screens side by side; the second starts at x = 1920 and is 1280 by 1024.
const QList<QRect> kScreens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};

struct PlacementCase {
    const char* name;
    QVariant storedFullScreen; // invalid: absent
    QVariant storedWindow;
    bool fullScreen;
    // A null rectangle means no stored geometry was accepted.
    QRect framed; // null: the default centred window
};

// GoogleTest prints a failing parameter with this, so only the case name appears.
void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }

class StoredPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(StoredPlacement, IsReadOrFallsBackToTheDefault)
{
    const PlacementCase& c = GetParam();
    FakeSettingsStore store;
    // Only valid variants are put in the store, so an invalid field tests an absent key.
    if (c.storedFullScreen.isValid())
        store.values[QLatin1String(kSettingFullScreen)] = c.storedFullScreen;
    if (c.storedWindow.isValid())
        store.values[QLatin1String(kSettingWindow)] = c.storedWindow;
    // The screen list is passed so the stored geometry can be checked against the screens.
    const WindowPlacement placement = readWindowPlacement(store, kScreens);
    EXPECT_EQ(placement.fullScreen, c.fullScreen);
    EXPECT_EQ(placement.framed, c.framed);
}

// A rectangle that lies wholly inside the first screen without covering it.
const QRect kFramed(100, 50, 1024, 768);

// The full-screen flag is off only for text reading as 0 (spaces allowed); any other number, a
// non-number, an absent key or a non-text value gives full screen. A geometry is kept only when it
// has exactly four integers, is at least 640 by 480, fits inside one screen and is not that whole
// screen. For example, 1500,0,1024,768 reaches x = 2524, past the edge at 1920, and is dropped,
// while 2000,100,1100,900 ends at 3100,1000, inside the second screen, and is kept. A dropped
// geometry leaves the full-screen flag as read.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredPlacement,
    ::testing::Values(
        PlacementCase{"firstRun", {}, {}, true, {}},
        PlacementCase{"framed", QStringLiteral("0"), QStringLiteral("100,50,1024,768"), false, kFramed},
        PlacementCase{"fullScreenKeepsTheFramedGeometry", QStringLiteral("1"), QStringLiteral("100,50,1024,768"), true,
                      kFramed},
        // How an INI file hands back a bare text with commas.
        PlacementCase{
            "readAsAList", QStringLiteral("0"),
            QStringList{QStringLiteral("100"), QStringLiteral("50"), QStringLiteral("1024"), QStringLiteral("768")},
            false, kFramed},
        PlacementCase{"spaces", QStringLiteral(" 0 "), QStringLiteral(" 100 , 50 ,1024, 768"), false, kFramed},
        PlacementCase{"onTheSecondScreen", QStringLiteral("0"), QStringLiteral("2000,100,1100,900"), false,
                      QRect(2000, 100, 1100, 900)},
        PlacementCase{"notANumber", QStringLiteral("oui"), QStringLiteral("a,b,c,d"), true, {}},
        PlacementCase{"threeNumbers", QStringLiteral("0"), QStringLiteral("100,50,1024"), false, {}},
        PlacementCase{"fiveNumbers", QStringLiteral("0"), QStringLiteral("100,50,1024,768,1"), false, {}},
        PlacementCase{"tooNarrow", QStringLiteral("0"), QStringLiteral("100,50,639,600"), false, {}},
        PlacementCase{"tooLow", QStringLiteral("0"), QStringLiteral("100,50,800,479"), false, {}},
        PlacementCase{"smallestWindow", QStringLiteral("0"), QStringLiteral("0,0,640,480"), false,
                      QRect(0, 0, 640, 480)},
        // A full-screen window's geometry, kept as the framed one by earlier versions.
        PlacementCase{"aWholeScreen", QStringLiteral("1"), QStringLiteral("0,0,1920,1080"), true, {}},
        PlacementCase{"theWholeSecondScreen", QStringLiteral("0"), QStringLiteral("1920,0,1280,1024"), false, {}},
        PlacementCase{"offEveryScreen", QStringLiteral("0"), QStringLiteral("5000,0,1024,768"), false, {}},
        PlacementCase{"acrossTwoScreens", QStringLiteral("0"), QStringLiteral("1500,0,1024,768"), false, {}},
        PlacementCase{"negativeSize", QStringLiteral("0"), QStringLiteral("900,700,-1024,-768"), false, {}},
        PlacementCase{"anyNonZeroIsFullScreen", QStringLiteral("7"), {}, true, {}},
        PlacementCase{"notText", QVariant(0), QVariant(QRect(100, 50, 1024, 768)), true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Both modes must round-trip, and the framed geometry is kept even when the window is full screen.
TEST(WindowPlacementStore, WhatIsWrittenIsReadBack)
{
    for (const WindowPlacement before : {WindowPlacement{false, kFramed}, WindowPlacement{true, kFramed}}) {
        FakeSettingsStore store;
        writeWindowPlacement(store, before);
        const WindowPlacement after = readWindowPlacement(store, kScreens);
        EXPECT_EQ(after.fullScreen, before.fullScreen);
        EXPECT_EQ(after.framed, before.framed);
    }
}

// Writing full screen with a null framed rectangle sets the flag to "1" and leaves the stored
// geometry as it was, so the next framed run still finds it.
TEST(WindowPlacementStore, AFullScreenRunThatNeverFramedTheWindowKeepsTheStoredGeometry)
{
    FakeSettingsStore store;
    store.values[QLatin1String(kSettingWindow)] = QStringLiteral("100,50,1024,768");
    writeWindowPlacement(store, WindowPlacement{true, QRect()});
    EXPECT_EQ(store.values.value(QLatin1String(kSettingFullScreen)).toString(), QStringLiteral("1"));
    EXPECT_EQ(store.values.value(QLatin1String(kSettingWindow)).toString(), QStringLiteral("100,50,1024,768"));
}

} // namespace
} // namespace peldo::testing
