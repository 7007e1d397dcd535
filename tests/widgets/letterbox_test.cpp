// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/letterbox.h"

#include <gtest/gtest.h>

namespace peldo {
namespace {

// The 4:3 layout size that every fit in this file scales; the ratio check below divides by 1024 /
// 768.
const QSize kLayout(1024, 768);

// One screen size with the scale and target rectangle that fitLetterbox is expected to give for
// it.
struct FitCase {
    QSize screen;
    double scale;
    QRect target;
};

// GoogleTest prints a case through this, so a failing case is shown by its screen size alone.
void PrintTo(const FitCase& c, std::ostream* out) { *out << c.screen.width() << "x" << c.screen.height(); }

class LetterboxFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, ScalesUniformlyAndCentresWithBlackBars)
{
    const FitCase& c = GetParam();
    const Letterbox box = fitLetterbox(kLayout, c.screen);
    EXPECT_DOUBLE_EQ(box.scale, c.scale);
    EXPECT_EQ(box.target, c.target);
    // Never stretched: both axes keep the layout's proportions to within a pixel.
    EXPECT_NEAR(box.target.width() / double(box.target.height()), 1024.0 / 768.0, 1.0 / box.target.height());
    // The target rectangle must lie wholly on the screen, bars included.
    EXPECT_TRUE(QRect(QPoint(0, 0), c.screen).contains(box.target));
}

// Scale is the smaller of the two axis ratios. On 1920 x 1080 it is 1080 / 768 = 1.40625, the
// width is 1440, and the bar is (1920 - 1440) / 2 = 240. On 1280 x 1024 it is 1.25, the height is
// 960, and the bars are 32 each.
INSTANTIATE_TEST_SUITE_P(Screens, LetterboxFit,
                         ::testing::Values(
                             // Wide screen: bars left and right.
                             FitCase{{1920, 1080}, 1080.0 / 768, QRect(240, 0, 1440, 1080)},
                             // 5:4 screen: bars above and below.
                             FitCase{{1280, 1024}, 1.25, QRect(0, 32, 1280, 960)},
                             // Smaller screen: scaled down, no bars.
                             FitCase{{800, 600}, 800.0 / 1024, QRect(0, 0, 800, 600)},
                             // The layout's own size: pixel for pixel.
                             FitCase{{1024, 768}, 1.0, QRect(0, 0, 1024, 768)}));

// A layout point that is sent to the screen and back again.
struct MouseCase {
    QSize screen;
    QPointF logical;
};

void PrintTo(const MouseCase& c, std::ostream* out)
{
    *out << c.screen.width() << "x" << c.screen.height() << " at " << c.logical.x() << "," << c.logical.y();
}

class LetterboxMouse : public ::testing::TestWithParam<MouseCase> {};

TEST_P(LetterboxMouse, ScreenPositionsMapBackOntoTheLayout)
{
    const MouseCase& c = GetParam();
    const Letterbox box = fitLetterbox(kLayout, c.screen);
    const QPointF screen = box.toScreen(c.logical);
    const QPointF back = box.toLogical(screen);
    // Both mappings use doubles, so a round trip must agree to within 1e-9 and not just to the
    // pixel.
    EXPECT_NEAR(back.x(), c.logical.x(), 1e-9);
    EXPECT_NEAR(back.y(), c.logical.y(), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Points, LetterboxMouse,
                         ::testing::Values(MouseCase{{1920, 1080}, {504, 640}}, MouseCase{{1280, 1024}, {8, 6}},
                                           MouseCase{{800, 600}, {1023, 767}}, MouseCase{{1024, 768}, {0, 0}}));

TEST(Letterbox, MapsKnownScreenPointsToTheirControls)
{
    // On 1920 x 1080 the "Aide" button's centre (504, 640) lies at 240 + 504 * 1.40625 = 948.75, 900.
    const Letterbox wide = fitLetterbox(kLayout, QSize(1920, 1080));
    EXPECT_EQ(wide.toScreen(QPointF(504, 640)), QPointF(948.75, 900));
    // The target's top-left corner maps back to the layout origin.
    EXPECT_EQ(wide.toLogical(QPointF(240, 0)), QPointF(0, 0));
    // A click on the left bar lands outside the layout.
    EXPECT_LT(wide.toLogical(QPointF(100, 500)).x(), 0);
    // On the layout's own size, screen and layout are the same.
    const Letterbox same = fitLetterbox(kLayout, kLayout);
    EXPECT_EQ(same.toLogical(QPointF(8, 6)), QPointF(8, 6));
}

TEST(Letterbox, EmptyScreenLeavesTheIdentity)
{
    // A zero screen must not divide by zero; the fit falls back to scale 1.
    const Letterbox box = fitLetterbox(kLayout, QSize(0, 0));
    EXPECT_DOUBLE_EQ(box.scale, 1.0);
}

TEST(Letterbox, TheBoardIsPaintedAtTheNearestWholeFactorUpToThree)
{
    struct FactorCase {
        double scale;
        double ratio;
        int factor;
    };
    // Each expected factor is scale × ratio rounded to nearest, halves up, held between 1 and 3.
    // For example, 1.40625 × 2 = 2.8125 gives 3, 4.0 gives 3 and 0.78125 gives 1.
    for (const FactorCase& c : {FactorCase{1.0, 1, 1}, FactorCase{0.78125, 1, 1}, FactorCase{1.25, 1, 1},
                                FactorCase{1.40625, 1, 1}, FactorCase{1.5, 1, 2}, FactorCase{2.0, 1, 2},
                                FactorCase{2.8125, 1, 3}, FactorCase{4.0, 1, 3}, FactorCase{0.78125, 2, 2},
                                FactorCase{1.0, 2, 2}, FactorCase{1.40625, 2, 3}, FactorCase{1.0, 1.25, 1},
                                FactorCase{1.0, 1.5, 2}, FactorCase{2.0, 2, 3}})
        EXPECT_EQ(boardFactor(c.scale, c.ratio), c.factor) << c.scale << " x " << c.ratio;
}

} // namespace
} // namespace peldo
