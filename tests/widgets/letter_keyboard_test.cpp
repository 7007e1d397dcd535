// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/letter_keyboard.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <vector>

namespace peldo {
namespace {

using KeyState = LetterKeyboard::KeyState;

// A click in the middle of a widget as the desktop delivers it: a press that moves the focus by its policy.
void click(QWidget* target)
{
    // QTest::mouseClick presses and releases the left button at the widget's centre.
    QTest::mouseClick(target, Qt::LeftButton);
}

TEST(LetterKeyboard, LaysTheKeysOutInThreeFrenchRowsInsideItWithoutOverlap)
{
    LetterKeyboard keys;
    keys.resize(396, 69);
    keys.show();
    // The third row ends with '\b', which key() accepts like any letter.
    const char* rows[] = {"AZERTYUIOP", "QSDFGHJKLM", "WXCVBN\b"};
    std::vector<QRect> all;
    int previousBottom = -1;
    for (const char* row : rows) {
        const QRect first = keys.key(row[0])->geometry();
        // Rows stack downward: each row's first key starts below the bottom of the previous row's
        // first key.
        EXPECT_GT(first.top(), previousBottom) << row;
        int previousRight = -1;
        for (const char* c = row; *c; ++c) {
            const QRect r = keys.key(*c)->geometry();
            EXPECT_EQ(r.top(), first.top()) << *c;
            // Within a row, keys share one top line, run left to right without overlap and lie
            // inside the keyboard.
            EXPECT_GT(r.left(), previousRight) << *c;
            EXPECT_TRUE(keys.rect().contains(r)) << *c;
            previousRight = r.right();
            all.push_back(r);
        }
        previousBottom = first.bottom();
    }
    // 26 letters plus the erase key.
    EXPECT_EQ(all.size(), 27u);
    // The erase key is the widest; every letter key has one size.
    EXPECT_GT(keys.key(LetterKeyboard::kErase)->width(), keys.key('A')->width());
    for (char c = 'A'; c <= 'Z'; ++c)
        EXPECT_EQ(keys.key(c)->size(), keys.key('A')->size()) << c;
    // A character that has no key gives nullptr.
    EXPECT_EQ(keys.key('1'), nullptr);
}

struct SpokenCase {
    char letter;
    KeyState state;
    // The accented French words need UTF-8; the test converts with fromUtf8 before comparing.
    const char* description; // UTF-8
};

void PrintTo(const SpokenCase& c, std::ostream* out) { *out << c.letter; }

class SpokenKey : public ::testing::TestWithParam<SpokenCase> {};

TEST_P(SpokenKey, IsAButtonNamedByItsLetterWithItsStateInItsDescription)
{
    const SpokenCase& c = GetParam();
    LetterKeyboard keys;
    // The state must read back as set; then the key's accessible interface must be a Button named
    // by its letter and described as letter, comma, state words.
    keys.setState(c.letter, c.state);
    EXPECT_EQ(keys.state(c.letter), c.state);
    QAccessibleInterface* key = QAccessible::queryAccessibleInterface(keys.key(c.letter));
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->role(), QAccessible::Button);
    EXPECT_EQ(key->text(QAccessible::Name), QString(QLatin1Char(c.letter)));
    EXPECT_EQ(key->text(QAccessible::Description), QString::fromUtf8(c.description));
}

INSTANTIATE_TEST_SUITE_P(States, SpokenKey,
                         ::testing::Values(SpokenCase{'Q', KeyState::Untried, "Q, pas encore essayée"},
                                           SpokenCase{'E', KeyState::RightPlace, "E, bien placée"},
                                           SpokenCase{'L', KeyState::Elsewhere, "L, mal placée"},
                                           SpokenCase{'T', KeyState::Absent, "T, absente"}),
                         [](const auto& info) { return std::string(1, info.param.letter); });

TEST(LetterKeyboard, AClickHandsItsKeyOverWithoutTakingTheFocus)
{
    QWidget window;
    window.resize(400, 120);
    auto* field = new QLineEdit(&window);
    auto* keys = new LetterKeyboard(&window);
    keys->setGeometry(0, 40, 396, 69);
    std::vector<char> clicked;
    keys->setClickHandler([&clicked](char key) { clicked.push_back(key); });
    window.show();
    window.activateWindow();
    // The window must be active, or setFocus would not put the keyboard focus on the field.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();

    click(keys->key('E'));
    click(keys->key(LetterKeyboard::kErase));
    // The handler gets the keys in click order, erase as kErase, while the focus stays on the
    // field.
    EXPECT_EQ(clicked, (std::vector<char>{'E', LetterKeyboard::kErase}));
    EXPECT_EQ(QApplication::focusWidget(), field);
    QAccessibleInterface* erase = QAccessible::queryAccessibleInterface(keys->key(LetterKeyboard::kErase));
    // The erase key is spoken as a word, not as its character.
    EXPECT_EQ(erase->text(QAccessible::Name), QStringLiteral("Effacer"));

    // Greyed, it types nothing.
    keys->setEnabled(false);
    click(keys->key('A'));
    // Disabled, the keyboard reaches no handler, so the count stays at 2.
    EXPECT_EQ(clicked.size(), 2u);
}

} // namespace
} // namespace peldo
