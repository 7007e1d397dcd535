// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/key_preview.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace peldo {
namespace {

TEST(VirtualKey, lettersKeepTheirCodesAndBackspaceIsEight)
{
    EXPECT_EQ(virtualKey(Qt::Key_A), 65);
    EXPECT_EQ(virtualKey(Qt::Key_Z), 90);
    EXPECT_EQ(virtualKey(Qt::Key_Backspace), 8);
    EXPECT_EQ(virtualKey(Qt::Key_Return), int(Qt::Key_Return));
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
    KeyPreview preview{window, [this](int key) {
                           seen.push_back(key);
                           // The window sees the key before the field does.
                           textWhenSeen = edit->text();
                       }};
    QString textWhenSeen;
};

TEST(KeyPreview, theWindowSeesEachKeyOnceBeforeTheFocusedControlThenItPassesOn)
{
    PreviewRig rig;
    rig.press(Qt::Key_A, QStringLiteral("a"));
    rig.press(Qt::Key_B, QStringLiteral("b"));
    rig.press(Qt::Key_Backspace, QString());
    EXPECT_EQ(rig.seen, (std::vector<int>{65, 66, 8}));
    EXPECT_EQ(rig.textWhenSeen, QStringLiteral("ab"));
    EXPECT_EQ(rig.edit->text(), QStringLiteral("a"));
}

TEST(KeyPreview, keysPropagatingToParentsAreNotSeenTwice)
{
    PreviewRig rig;
    rig.edit->setReadOnly(true); // ignores letters, which then climb to the window
    rig.press(Qt::Key_F1, QString());
    EXPECT_EQ(rig.seen.size(), 1u);
}

} // namespace
} // namespace peldo
