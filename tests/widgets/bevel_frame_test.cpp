// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/gradient_button.h"
#include "widgets/letter_keyboard.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QColor>
#include <QImage>

#include <memory>

namespace peldo {
namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kMidGrey = qRgb(128, 128, 128);
const QRgb kDarkGrey = qRgb(64, 64, 64);

// topLeft is the colour expected on the top and left edges, bottomRight on the bottom and right
// ones.
struct FrameCase {
    const char* name;
    bool key; // a letter keyboard's key rather than a gradient button
    bool held;
    QRgb topLeft;
    QRgb bottomRight;
};

void PrintTo(const FrameCase& c, std::ostream* out) { *out << c.name; }

class BevelFrame : public ::testing::TestWithParam<FrameCase> {};

// The buttons and the keyboard's keys sit side by side on the window: held or not, their edges match.
TEST_P(BevelFrame, IsTheSameOnButtonsAndKeysRaisedOrHeld)
{
    const FrameCase& c = GetParam();
    // owner keeps the keyboard or the gradient button alive to the end of the test; button points
    // at the widget whose face is grabbed, which for a key belongs to the keyboard.
    std::unique_ptr<QWidget> owner;
    QAbstractButton* button = nullptr;
    if (c.key) {
        auto keys = std::make_unique<LetterKeyboard>();
        keys->resize(396, 69);
        button = keys->key('A');
        owner = std::move(keys);
    } else {
        auto gradient = std::make_unique<GradientButton>(QString{});
        gradient->resize(105, 40);
        button = gradient.get();
        owner = std::move(gradient);
    }
    // setDown draws the pressed look without any click, which is what held means here.
    button->setDown(c.held);
    const QImage face = button->grab().toImage();
    const int w = face.width(), h = face.height();
    // Each edge is sampled at its middle on the outermost row or column; the size checks keep
    // those midpoints away from the corners.
    ASSERT_GT(w, 4);
    ASSERT_GT(h, 4);
    EXPECT_EQ(face.pixel(w / 2, 0), c.topLeft);
    EXPECT_EQ(face.pixel(0, h / 2), c.topLeft);
    EXPECT_EQ(face.pixel(w / 2, h - 1), c.bottomRight);
    EXPECT_EQ(face.pixel(w - 1, h / 2), c.bottomRight);
}

INSTANTIATE_TEST_SUITE_P(
    Widgets, BevelFrame,
    ::testing::Values(FrameCase{"ButtonRaised", false, false, kWhite, kDarkGrey},
                      FrameCase{"ButtonHeld", false, true, kMidGrey, kWhite},
                      FrameCase{"KeyRaised", true, false, kWhite, kDarkGrey},
                      FrameCase{"KeyHeld", true, true, kMidGrey, kWhite}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace peldo
