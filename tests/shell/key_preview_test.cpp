// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/key_preview.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace peldo {
namespace {

TEST(VirtualKey, LettersKeepTheirCodesAndBackspaceIsEight)
{
    EXPECT_EQ(virtualKey(Qt::Key_A), 65);
    EXPECT_EQ(virtualKey(Qt::Key_Z), 90);
    EXPECT_EQ(virtualKey(Qt::Key_Backspace), 8);
    EXPECT_EQ(virtualKey(Qt::Key_Return), int(Qt::Key_Return));
}

struct AccentCase {
    const char* name;
    int qtKey;
    const char* text; // UTF-8
    int expected;
};

class AccentedKey : public ::testing::TestWithParam<AccentCase> {};

// French keyboards have accented letters as keys of their own; dead-key sequences end in the same texts.
TEST_P(AccentedKey, CountsAsItsBaseLetterFromTheKeysText)
{
    const AccentCase& c = GetParam();
    EXPECT_EQ(virtualKey(c.qtKey, QString::fromUtf8(c.text)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AccentedKey,
    ::testing::Values(AccentCase{"eAcute", Qt::Key_Eacute, "é", 'E'}, AccentCase{"eGrave", Qt::Key_Egrave, "è", 'E'},
                      AccentCase{"eCircumflex", Qt::Key_Ecircumflex, "ê", 'E'},
                      AccentCase{"eDiaeresis", Qt::Key_Ediaeresis, "ë", 'E'},
                      AccentCase{"aGrave", Qt::Key_Agrave, "à", 'A'}, AccentCase{"aCircumflex", Qt::Key_Acircumflex, "â", 'A'},
                      AccentCase{"cCedilla", Qt::Key_Ccedilla, "ç", 'C'}, AccentCase{"uGrave", Qt::Key_Ugrave, "ù", 'U'},
                      AccentCase{"uCircumflex", Qt::Key_Ucircumflex, "û", 'U'},
                      AccentCase{"iCircumflex", Qt::Key_Icircumflex, "î", 'I'},
                      AccentCase{"iDiaeresis", Qt::Key_Idiaeresis, "ï", 'I'},
                      AccentCase{"oCircumflex", Qt::Key_Ocircumflex, "ô", 'O'},
                      AccentCase{"upperEAcute", Qt::Key_Eacute, "É", 'E'}, AccentCase{"upperCCedilla", Qt::Key_Ccedilla, "Ç", 'C'},
                      // A dead-key sequence's result arrives with no key code of its own.
                      AccentCase{"deadCircumflexThenE", 0, "ê", 'E'},
                      // The dead key itself, letters with no base letter, and plain keys are left alone.
                      AccentCase{"deadKeyAlone", Qt::Key_Dead_Circumflex, "", Qt::Key_Dead_Circumflex},
                      AccentCase{"ligature", Qt::Key_AE, "æ", Qt::Key_AE}, AccentCase{"pound", Qt::Key_sterling, "£", Qt::Key_sterling},
                      AccentCase{"plainE", Qt::Key_E, "e", 'E'}, AccentCase{"digit", Qt::Key_2, "2", Qt::Key_2},
                      AccentCase{"controlN", Qt::Key_N, "\x0e", 'N'}),
    [](const ::testing::TestParamInfo<AccentCase>& info) { return std::string(info.param.name); });

TEST(VirtualKeys, LigaturesTypeTwoLettersAndOtherKeysOne)
{
    using Keys = std::vector<int>;
    EXPECT_EQ(virtualKeys(0, QString(QChar(0x0153))), (Keys{'O', 'E'}));         // œ
    EXPECT_EQ(virtualKeys(0, QString(QChar(0x0152))), (Keys{'O', 'E'}));         // Œ
    EXPECT_EQ(virtualKeys(Qt::Key_AE, QString(QChar(0x00E6))), (Keys{'A', 'E'})); // æ
    EXPECT_EQ(virtualKeys(Qt::Key_AE, QString(QChar(0x00C6))), (Keys{'A', 'E'})); // Æ
    EXPECT_EQ(virtualKeys(Qt::Key_AE), (Keys{'A', 'E'}));                         // the key without its text
    EXPECT_EQ(virtualKeys(Qt::Key_Eacute, QStringLiteral("é")), (Keys{'E'}));
    EXPECT_EQ(virtualKeys(Qt::Key_Backspace), (Keys{8}));
    EXPECT_EQ(virtualKeys(Qt::Key_O, QStringLiteral("oe")), (Keys{'O'}));         // two letters typed at once
}

struct PreviewRig {
    PreviewRig()
    {
        window.resize(200, 100);
        edit->setFocus();
    }

    void press(Qt::Key key, const QString& text)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(window.focusWidget() ? window.focusWidget() : &window, &event);
    }

    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    std::vector<int> seen;
    KeyPreview preview{window, [this](QKeyEvent& event) {
                           seen.push_back(virtualKey(event.key(), event.text()));
                           // The window sees the key before the field does.
                           textWhenSeen = edit->text();
                           return event.key() == useUp;
                       }};
    QString textWhenSeen;
    int useUp = 0;
};

TEST(KeyPreview, TheWindowSeesEachKeyOnceBeforeTheFocusedControlThenItPassesOn)
{
    PreviewRig rig;
    rig.press(Qt::Key_A, QStringLiteral("a"));
    rig.press(Qt::Key_B, QStringLiteral("b"));
    rig.press(Qt::Key_Backspace, QString());
    EXPECT_EQ(rig.seen, (std::vector<int>{65, 66, 8}));
    EXPECT_EQ(rig.textWhenSeen, QStringLiteral("ab"));
    EXPECT_EQ(rig.edit->text(), QStringLiteral("a"));
}

TEST(KeyPreview, AKeyTheWindowUsesUpNeverReachesTheFocusedControl)
{
    PreviewRig rig;
    rig.useUp = Qt::Key_B;
    rig.press(Qt::Key_A, QStringLiteral("a"));
    rig.press(Qt::Key_B, QStringLiteral("b"));
    EXPECT_EQ(rig.seen, (std::vector<int>{65, 66}));
    EXPECT_EQ(rig.edit->text(), QStringLiteral("a"));
}

TEST(KeyPreview, KeysPropagatingToParentsAreNotSeenTwice)
{
    PreviewRig rig;
    rig.edit->setReadOnly(true); // ignores letters, which then climb to the window
    rig.press(Qt::Key_F1, QString());
    EXPECT_EQ(rig.seen.size(), 1u);
}

} // namespace
} // namespace peldo
