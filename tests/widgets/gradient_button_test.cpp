// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/gradient_button.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>
#include <QColor>
#include <QKeyEvent>

namespace peldo {
namespace {

const QRgb kYellow = qRgb(255, 255, 0);
const QRgb kRed = qRgb(255, 0, 0);

TEST(GradientButton, StepsRunFromTheBeginColourToTheEndColour)
{
    // Each channel moves linearly with the step: at 128, green is 255 + (0 − 255) × 128 / 255 =
    // 127.
    EXPECT_EQ(GradientButton::stepColor(Qt::yellow, Qt::red, 0).rgb(), kYellow);
    EXPECT_EQ(GradientButton::stepColor(Qt::yellow, Qt::red, 255).rgb(), kRed);
    EXPECT_EQ(GradientButton::stepColor(Qt::yellow, Qt::red, 128).rgb(), qRgb(255, 127, 0));
}

// Within a step or two of the gradient.
::testing::AssertionResult near(QRgb got, QRgb want)
{
    // A channel may differ by up to 2 to allow for rounding; a failure prints both colours as
    // #rrggbb names.
    if (std::abs(qRed(got) - qRed(want)) <= 2 && std::abs(qGreen(got) - qGreen(want)) <= 2 &&
        std::abs(qBlue(got) - qBlue(want)) <= 2)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << QColor(got).name().toStdString() << " is not near "
                                         << QColor(want).name().toStdString();
}

struct FaceCase {
    const char* name;
    bool held;
    QRgb centre;
    // centre is the colour expected in the middle of the face.
    QRgb edge; // just inside the frame
};

void PrintTo(const FaceCase& c, std::ostream* out) { *out << c.name; }

class GradientFace : public ::testing::TestWithParam<FaceCase> {};

TEST_P(GradientFace, IsRedInTheCentreAndYellowAtTheEdgeSwappedWhileHeld)
{
    GradientButton button(QString{});
    button.resize(105, 40);
    button.setDown(GetParam().held);
    const QImage face = button.grab().toImage();
    // The middle of a 105 × 40 button.
    EXPECT_TRUE(near(face.pixel(52, 20), GetParam().centre));
    // Row 1 is the last step whose rectangle still reaches it: (1 + 0.5) * 512 / 40, step 19.
    EXPECT_TRUE(near(face.pixel(52, 1), GetParam().edge));
    // The 1-pixel frame: light at the top-left when raised, dark when sunken.
    EXPECT_EQ(face.pixel(0, 0) == qRgb(255, 255, 255), !GetParam().held);
}

// Step 19 from the comment above: raised, yellow to red gives green 255 − 19 = 236; held, the ends
// are swapped and green is 19.
INSTANTIATE_TEST_SUITE_P(States, GradientFace,
                         ::testing::Values(FaceCase{"raised", false, kRed, qRgb(255, 236, 0)},
                                           FaceCase{"held", true, kYellow, qRgb(255, 19, 0)}),
                         [](const ::testing::TestParamInfo<FaceCase>& info) { return std::string(info.param.name); });

TEST(GradientButton, DrawsAFocusRectangleTwoPixelsInside)
{
    QWidget window;
    GradientButton* button = new GradientButton(QString{}, &window);
    button->resize(105, 40);
    // Grabbed before the window is shown or focused, as the unfocused reference.
    const QImage unfocused = button->grab().toImage();
    window.show();
    window.activateWindow();
    button->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(button->hasFocus());
    const QImage focused = button->grab().toImage();
    int changedOnRing = 0;
    // Row 2 from x 2 to 102 is two pixels inside each side of the 105-pixel width; more than 30 of
    // its 101 pixels must change.
    for (int x = 2; x <= 102; ++x)
        changedOnRing += focused.pixel(x, 2) != unfocused.pixel(x, 2);
    EXPECT_GT(changedOnRing, 30); // dotted
    // Row 4, inside the ring, must be untouched, so the focus drawing stays on its one line.
    for (int x = 4; x <= 100; ++x)
        EXPECT_EQ(focused.pixel(x, 4), unfocused.pixel(x, 4)) << x;
}

TEST(GradientButton, TakesFocusByClickAndTabAndEnterClicksIt)
{
    GradientButton button(QStringLiteral("Ok"));
    EXPECT_EQ(button.focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
    int clicks = 0;
    QObject::connect(&button, &QAbstractButton::clicked, [&clicks] { ++clicks; });
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        // Keypad Enter carries KeypadModifier; Return and Enter must each give one click.
        QKeyEvent press(QEvent::KeyPress, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QApplication::sendEvent(&button, &press);
    }
    EXPECT_EQ(clicks, 2);
    // A key with letter text must not click, so the count stays at 2.
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(&button, &letter);
    EXPECT_EQ(clicks, 2);
}

} // namespace
} // namespace peldo
