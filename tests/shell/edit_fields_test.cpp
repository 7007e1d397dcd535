// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/spin_field.h"
#include "widgets/upper_edit.h"
#include "words/code_page.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace peldo {
namespace {

// Sends one key press per character, with key code 0 and the character as the event's text, so the
// field's text handling decides what is kept. No key release is sent. Iterating by QChar splits a
// character outside the basic plane, such as the emoji below, into two events.
void type(QWidget& field, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&field, &press);
    }
}

// Sends a key code with no text, for keys such as Backspace and the arrows that act without
// inserting anything.
void press(QWidget& field, Qt::Key key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&field, &event);
}

void leave(QWidget& field)
{
    // Sends the focus-out event straight to the widget, so its on-leaving logic runs in a window
    // that is never shown and without any real focus change.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&field, &out);
}

TEST(UpperEdit, TypedLettersTurnUpperCaseAndTheSixteenthIsRefused)
{
    // "jean-françois" is 13 characters, so of "xyz" only X and Y fit: 13 + 2 = 15.
    UpperEdit edit(15);
    type(edit, QStringLiteral("jean-françois"));
    EXPECT_EQ(edit.text(), QStringLiteral("JEAN-FRANÇOIS"));
    type(edit, QStringLiteral("xyz"));
    EXPECT_EQ(edit.text(), QStringLiteral("JEAN-FRANÇOISXY"));
    EXPECT_EQ(edit.text().size(), 15);
}

TEST(UpperEdit, ProgramTextIsUpperCasedButNeverCutAndCanBeShortened)
{
    UpperEdit edit(15);
    // Text set by the program is kept whole at 24 characters, over the limit of 15. After
    // Backspace it is still 23, so the typed "q" is refused.
    edit.setUpperText(QStringLiteral("une phrase de vingt-cinq"));
    EXPECT_EQ(edit.text(), QStringLiteral("UNE PHRASE DE VINGT-CINQ"));
    edit.end(false);
    press(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("UNE PHRASE DE VINGT-CIN"));
    type(edit, QStringLiteral("q"));
    EXPECT_EQ(edit.text(), QStringLiteral("UNE PHRASE DE VINGT-CIN"));
}

// A name field given the results file's code page refuses, as typed, what the file cannot hold, once in upper
// case ("µ" becomes a Greek capital).
TEST(UpperEdit, RefusesTypedCharactersItsFilterRefuses)
{
    UpperEdit edit(15, nullptr, codePageHolds);
    type(edit, QString::fromUtf8("œ€ωµé😀a"));
    // Each character is tested once upper-cased. Œ, € and É pass. Ω, the Greek capital, the emoji
    // halves and... the Greek capitals and the emoji are dropped. A passes.
    EXPECT_EQ(edit.text(), QString::fromUtf8("Œ€ÉA"));
}

struct SpinCase {
    const char* typed;
    int reads;     // value while typing
    QString after; // text once the field is left
};

// Lets gtest name a failing case by its typed text instead of by its bytes.
void PrintTo(const SpinCase& c, std::ostream* out) { *out << '"' << c.typed << '"'; }

class SpinFieldText : public ::testing::TestWithParam<SpinCase> {};

TEST_P(SpinFieldText, ReadsWholeNumbersElseTheMinimumAndClampsOnLeaving)
{
    // The points target: 100..2000 by 50.
    SpinField spin(100, 2000, 50, 100);
    // Clears the initial "100" so the typed text replaces it rather than adding to it.
    spin.findChild<QLineEdit*>()->clear();
    type(spin, QString::fromUtf8(GetParam().typed));
    // While typing, out-of-range numbers such as 5000 or -30 read as they are. Clamping happens
    // only on leaving.
    EXPECT_EQ(spin.value(), GetParam().reads);
    leave(spin);
    EXPECT_EQ(spin.text(), GetParam().after);
}

// "12.5" reads 100 and not 125, so its dot was kept and the whole text is not a whole number.
// "-30" is clamped up to the minimum when the field is left.
INSTANTIATE_TEST_SUITE_P(Typed, SpinFieldText,
                         ::testing::Values(SpinCase{"", 100, QStringLiteral("100")},
                                           SpinCase{"-", 100, QStringLiteral("100")},
                                           SpinCase{"+", 100, QStringLiteral("100")},
                                           SpinCase{"750", 750, QStringLiteral("750")},
                                           SpinCase{"+750", 750, QStringLiteral("750")},
                                           SpinCase{"5000", 5000, QStringLiteral("2000")},
                                           SpinCase{"-30", -30, QStringLiteral("100")},
                                           SpinCase{"12.5", 100, QStringLiteral("100")},
                                           // Letters are refused as they are typed.
                                           SpinCase{"3a0b0", 300, QStringLiteral("300")}));

TEST(SpinField, ArrowsStepByTheStepWithinTheRange)
{
    SpinField spin(100, 2000, 50, 1950);
    // 1950 + 50 reaches the maximum of 2000. A second Up stays there, and Down goes back by one
    // step.
    press(spin, Qt::Key_Up);
    EXPECT_EQ(spin.value(), 2000);
    press(spin, Qt::Key_Up);
    EXPECT_EQ(spin.value(), 2000);
    press(spin, Qt::Key_Down);
    EXPECT_EQ(spin.value(), 1950);
    // From a text that is not a number, the arrows start at the minimum.
    spin.findChild<QLineEdit*>()->setText(QStringLiteral("-"));
    // "-" reads as the minimum 100, so one step up gives 150.
    press(spin, Qt::Key_Up);
    EXPECT_EQ(spin.value(), 150);
}

TEST(SpinField, StartsAtItsValueBroughtIntoRange)
{
    EXPECT_EQ(SpinField(4, 60, 1, 10).text(), QStringLiteral("10"));
    // An initial 99 is clamped to the maximum 60 at construction.
    EXPECT_EQ(SpinField(4, 60, 1, 99).value(), 60);
}

} // namespace
} // namespace peldo
