// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/key_preview.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <string>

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

// The key events that reach a control past the window's filter, as "press"/"repeat"/"release".
struct KeysReaching : QObject {
    explicit KeysReaching(QWidget& control) { control.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(event);
            seen.push_back(event->type() == QEvent::KeyRelease ? "release" : key->isAutoRepeat() ? "repeat" : "press");
        }
        return false;
    }

    std::vector<std::string> seen;
};

// A Return key event where the keyboard's keys go: the open box, else the window's focused control.
void sendReturn(PreviewRig& rig, QEvent::Type type, bool repeat = false, quint64 at = 0)
{
    QWidget* box = QApplication::activeModalWidget();
    QWidget* target = box ? box : rig.window.focusWidget();
    QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeat);
    event.setTimestamp(at);
    QApplication::sendEvent(target, &event);
}

// Return held down a while: each repeat a release and a press, marked as repeats, or unmarked at one moment
// (as X sends them when the desktop does not see in time that they are one).
void holdReturn(PreviewRig& rig, bool marked = true)
{
    for (quint64 at = 100; at <= 200; at += 100) {
        sendReturn(rig, QEvent::KeyRelease, marked, at);
        sendReturn(rig, QEvent::KeyPress, marked, at);
    }
}

// A modal box over the window whose default button answers it; `inside` runs while it is open. Gives
// whether the box is still open once `inside` is done (it is closed then in any case).
bool openBox(PreviewRig& rig, const std::function<void(QDialog&)>& inside)
{
    QDialog box(&rig.window);
    auto* ok = new QPushButton(QStringLiteral("Ok"), &box);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
    bool open = false;
    QTimer::singleShot(0, [&] {
        inside(box);
        open = box.isVisible();
        box.reject();
    });
    box.exec();
    return open;
}

void answerWithReturn(PreviewRig& rig, QDialog&) { sendReturn(rig, QEvent::KeyPress); }

class AnsweringKey : public ::testing::TestWithParam<bool> {};

// Return answered a box and is still down: its repeats and its release go to the window, where they are
// nobody's; once let go, Return is the window's again.
TEST_P(AnsweringKey, IsDroppedUntilLetGo)
{
    PreviewRig rig;
    KeysReaching field(*rig.edit);
    EXPECT_FALSE(openBox(rig, [&rig](QDialog& box) { answerWithReturn(rig, box); }));
    holdReturn(rig, GetParam());
    sendReturn(rig, QEvent::KeyRelease, false, 300);
    EXPECT_TRUE(rig.seen.empty());
    EXPECT_TRUE(field.seen.empty());
    sendReturn(rig, QEvent::KeyPress, false, 400);
    holdReturn(rig);
    sendReturn(rig, QEvent::KeyRelease);
    EXPECT_EQ(rig.seen, (std::vector<int>{Qt::Key_Return, Qt::Key_Return, Qt::Key_Return}));
    EXPECT_EQ(field.seen, (std::vector<std::string>{"press", "release", "repeat", "release", "repeat", "release"}));
}

INSTANTIATE_TEST_SUITE_P(Repeats, AnsweringKey, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "markedAsRepeats" : "unmarkedAtOneMoment");
});

struct HeldCase {
    const char* name;
    std::function<void(PreviewRig&)> before; // leaves Return down as the box opens
};

void PrintTo(const HeldCase& c, std::ostream* out) { *out << c.name; }

class KeyHeldOverABox : public ::testing::TestWithParam<HeldCase> {};

// A box is answered by a key pressed while it is open, never by the repeats of one already down.
TEST_P(KeyHeldOverABox, DoesNotAnswerItByRepeating)
{
    PreviewRig rig;
    GetParam().before(rig);
    bool openAfterRepeats = false;
    EXPECT_FALSE(openBox(rig, [&](QDialog& box) {
        holdReturn(rig);
        sendReturn(rig, QEvent::KeyRelease);
        openAfterRepeats = box.isVisible();
        sendReturn(rig, QEvent::KeyPress);
    }));
    EXPECT_TRUE(openAfterRepeats);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyHeldOverABox,
    ::testing::Values(HeldCase{"pressedInTheWindow", [](PreviewRig& rig) { sendReturn(rig, QEvent::KeyPress); }},
                      // The next box may even open where the last one was.
                      HeldCase{"answeredTheBoxBefore",
                               [](PreviewRig& rig) {
                                   openBox(rig, [&rig](QDialog& box) { answerWithReturn(rig, box); });
                               }}),
    [](const ::testing::TestParamInfo<HeldCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace peldo
