// SPDX-License-Identifier: GPL-3.0-or-later
// The animated picture out of sight: hidden or covered, it shows no new frame and asks for no repaint until it
// is in sight again.
#include "support/event_loop.h"
#include "widgets/animated_picture.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <functional>

namespace peldo {
namespace {

using testing::runEventsFor;
using testing::runEventsUntil;
using testing::runEventsUntilExposed;

// A window with the game's title animation in its top-left corner, and a plain opaque control that can be
// put over it.
struct TitleWindow {
    TitleWindow()
    {
        window.resize(300, 100);
        picture = new AnimatedPicture(&window);
        picture->setGeometry(0, 0, 150, 41);
        picture->play(QStringLiteral(PELDO_SOURCE_DIR "/assets/pictures/title.gif"));
        cover = new QWidget(&window);
        cover->setAutoFillBackground(true);
        cover->setGeometry(picture->geometry());
        cover->hide();
        window.show();
        EXPECT_TRUE(runEventsUntilExposed(window));
        QApplication::processEvents();
    }

    QWidget window;
    AnimatedPicture* picture = nullptr;
    QWidget* cover = nullptr;
};

struct SightCase {
    const char* name;
    std::function<void(TitleWindow&)> hide;
    std::function<void(TitleWindow&)> show;
};

void PrintTo(const SightCase& c, std::ostream* out) { *out << c.name; }

class OutOfSight : public ::testing::TestWithParam<SightCase> {};

TEST_P(OutOfSight, TheAnimationHoldsItsFrameAndGoesOnWhenSeenAgain)
{
    TitleWindow title;
    title.picture->movie().jumpToNextFrame();
    ASSERT_TRUE(title.picture->isRunning()) << "in sight, the frames go on";

    GetParam().hide(title);
    // A frame falling due now finds the picture out of sight.
    title.picture->movie().jumpToNextFrame();
    EXPECT_FALSE(title.picture->isRunning());
    const int held = title.picture->movie().currentFrameNumber();
    runEventsFor(400); // more than two frames' delay
    EXPECT_EQ(title.picture->movie().currentFrameNumber(), held);

    GetParam().show(title);
    EXPECT_TRUE(runEventsUntil([&title] { return title.picture->isRunning(); })) << "painted, it plays on";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, OutOfSight,
    ::testing::Values(SightCase{"hidden", [](TitleWindow& t) { t.picture->hide(); },
                                [](TitleWindow& t) { t.picture->show(); }},
                      SightCase{"coveredByAControlAbove", [](TitleWindow& t) { t.cover->show(); },
                                [](TitleWindow& t) { t.cover->hide(); }},
                      SightCase{"itsWindowHidden", [](TitleWindow& t) { t.window.hide(); },
                                [](TitleWindow& t) {
                                    t.window.show();
                                    EXPECT_TRUE(runEventsUntilExposed(t.window));
                                }}),
    [](const ::testing::TestParamInfo<SightCase>& info) { return std::string(info.param.name); });

TEST(AnimatedPicture, AControlOverPartOfItLeavesItPlaying)
{
    TitleWindow title;
    title.cover->setGeometry(0, 0, 75, 41);
    title.cover->show();
    QApplication::processEvents();
    title.picture->movie().jumpToNextFrame();
    EXPECT_TRUE(title.picture->isRunning());
}

} // namespace
} // namespace peldo
