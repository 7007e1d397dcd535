// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qt_platform.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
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

} // namespace
} // namespace peldo
