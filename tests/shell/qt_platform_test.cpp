// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qt_platform.h"

#include "keyboard_rig.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <set>

namespace peldo {
namespace {

TEST(QtPlatform, DrawsUniformlyBelowTheBound)
{
    QWidget window;
    QtPlatform platform(window);
    platform.reseedRandom();
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        const int draw = platform.randomBelow(7);
        ASSERT_GE(draw, 0);
        ASSERT_LT(draw, 7);
        seen.insert(draw);
    }
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(platform.randomBelow(1), 0);
    EXPECT_EQ(platform.randomBelow(0), 0);
}

TEST(QtPlatform, DatesInTheFrenchShortFormWhateverTheDesktopsLanguage)
{
    // The tests run in the C locale, whose own short form is month first with a two-digit year.
    QWidget window;
    const QString date = QtPlatform(window).shortDate();
    EXPECT_EQ(date, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4}$")).match(date).hasMatch()) << date.toStdString();
}

struct BoxSeen {
    QString title;
    QString text;
    QStringList buttons;
};

// Answers the next modal box by clicking the button with `answer` on it (the first one when none has it,
// so that the box never stays open), and notes what it showed.
void answerNextBox(BoxSeen& seen, const QString& answer)
{
    QTimer::singleShot(0, [&seen, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no modal box";
            return;
        }
        seen.title = box->windowTitle();
        seen.text = box->text();
        QAbstractButton* choice = box->buttons().value(0);
        for (QAbstractButton* button : box->buttons()) {
            seen.buttons.append(button->text());
            if (button->text() == answer)
                choice = button;
        }
        choice->click();
    });
}

struct ConfirmCase {
    const char* answer;
    bool result;
};

void PrintTo(const ConfirmCase& c, std::ostream* out) { *out << c.answer; }

class Confirmation : public ::testing::TestWithParam<ConfirmCase> {};

TEST_P(Confirmation, IsTrueOnlyOnOui)
{
    QWidget window;
    QtPlatform platform(window);
    BoxSeen seen;
    answerNextBox(seen, QString::fromLatin1(GetParam().answer));
    EXPECT_EQ(platform.confirm(QStringLiteral("Êtes-vous sûr ?")), GetParam().result);
    EXPECT_EQ(seen.title, QStringLiteral("Confirmation"));
    EXPECT_EQ(seen.text, QStringLiteral("Êtes-vous sûr ?"));
    seen.buttons.sort();
    EXPECT_EQ(seen.buttons, (QStringList{QStringLiteral("Non"), QStringLiteral("Oui")}));
}

INSTANTIATE_TEST_SUITE_P(Answers, Confirmation,
                         ::testing::Values(ConfirmCase{"Oui", true}, ConfirmCase{"Non", false}));

TEST(QtPlatform, MessagesCarryTheGamesTitleAndOneButton)
{
    QWidget window;
    QtPlatform platform(window);
    BoxSeen seen;
    answerNextBox(seen, QString());
    platform.message(QStringLiteral("Il manque certains fichiers du programme"));
    EXPECT_EQ(seen.title, QStringLiteral("QUILVANE PELDO"));
    EXPECT_EQ(seen.text, QStringLiteral("Il manque certains fichiers du programme"));
    EXPECT_EQ(seen.buttons.size(), 1);
}

TEST(QtPlatform, CloseWindowClosesTheWindowHoldingTheForm)
{
    QWidget window;
    window.show();
    QtPlatform platform(window);
    platform.closeWindow();
    EXPECT_FALSE(window.isVisible());
}

struct AnswerKey {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    bool answersOnPress; // Return and Enter answer as they go down, Space as it comes up
};

void PrintTo(const AnswerKey& k, std::ostream* out) { *out << k.name; }

// A key event where the keyboard's keys go: the open box's focused button, else the window's focused control.
void send(MainWindow& form, QEvent::Type type, const AnswerKey& k, bool repeat = false)
{
    QWidget* box = QApplication::activeModalWidget();
    QWidget* target = box ? box->focusWidget() : form.focusWidget();
    QKeyEvent event(type, k.key, k.modifiers, QString::fromLatin1(k.text), repeat);
    QApplication::sendEvent(target ? target : box ? box : &form, &event);
}

// The key held down a while: the repeats the desktop sends, each a release and a press; over a box, until it
// closes.
void repeat(MainWindow& form, const AnswerKey& k, const QWidget* box = nullptr)
{
    for (int i = 0; i < 2 && (!box || box->isVisible()); ++i) {
        send(form, QEvent::KeyRelease, k, true);
        send(form, QEvent::KeyPress, k, true);
    }
}

class QuestionKey : public ::testing::TestWithParam<AnswerKey> {};

// "Stopper" chosen with the key, held a while, then "Oui" with the same key, held again: the game stops and
// "Voir Scores", which has the focus then, is not pressed by what is left of the keystroke.
TEST_P(QuestionKey, AnswersTheBoxAndNothingElse)
{
    const AnswerKey& k = GetParam();
    testing::RecordingSoundDevice sound;
    MainWindow form(sound); // with the real desktop's boxes
    form.setScreenReaderCheck([] { return false; });
    form.show();
    form.activateWindow();
    QApplication::processEvents();
    testing::holdOnlyWord(form.engine(), "NAVIRE");
    form.engine().setMessageShowing(false);
    testing::pressKey(form.focusWidget(), Qt::Key_F2);
    ASSERT_TRUE(form.engine().gameRunning());
    QWidget* start = form.findChild<QWidget*>(QStringLiteral("startButton"));
    for (int i = 0; i < 30 && form.focusWidget() != start; ++i)
        testing::pressKey(form.focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(form.focusWidget(), start);

    QString question;
    bool openAfterRepeats = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no question";
            return;
        }
        question = box->text();
        repeat(form, k, box); // the key that asked, still down
        openAfterRepeats = box->isVisible();
        if (!openAfterRepeats)
            return;
        send(form, QEvent::KeyRelease, k);
        send(form, QEvent::KeyPress, k); // on "Oui", the default button
        if (!k.answersOnPress)
            send(form, QEvent::KeyRelease, k);
        if (box->isVisible())
            box->reject(); // never left open: the test would hang
    });
    send(form, QEvent::KeyPress, k);
    EXPECT_EQ(question, QStringLiteral("Voulez-vous arrêter la partie en cours ?"));
    EXPECT_TRUE(openAfterRepeats) << "answered by the key that asked";
    EXPECT_FALSE(form.engine().gameRunning());
    EXPECT_EQ(form.focusWidget(), form.findChild<QWidget*>(QStringLiteral("scoresButton")));
    if (k.answersOnPress) {
        repeat(form, k);
        send(form, QEvent::KeyRelease, k);
    }
    QApplication::processEvents();
    QWidget* results = form.findChild<QWidget*>(QStringLiteral("resultsPanel"));
    EXPECT_FALSE(results->isVisible());
    EXPECT_FALSE(form.engine().gameRunning());
    // The next keystroke is the player's own.
    send(form, QEvent::KeyPress, k);
    send(form, QEvent::KeyRelease, k);
    EXPECT_TRUE(results->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Keys, QuestionKey,
                         ::testing::Values(AnswerKey{"returnKey", Qt::Key_Return, Qt::NoModifier, "\r", true},
                                           AnswerKey{"keypadEnter", Qt::Key_Enter, Qt::KeypadModifier, "\r", true},
                                           AnswerKey{"space", Qt::Key_Space, Qt::NoModifier, " ", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace peldo
