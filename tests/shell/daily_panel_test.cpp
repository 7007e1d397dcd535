// SPDX-License-Identifier: GPL-3.0-or-later
// "Mot du jour" and the statistics panel in the real window: F3 starts today's word, its end brings the panel,
// Ctrl+C copies the result, F3 again shows the result instead of a grid.
#include "doubles/fake_platform.h"
#include "doubles/recording_sound_device.h"
#include "doubles/session_rig.h"
#include "named_widget.h"
#include "session/qt_settings_store.h"
#include "shell/daily_host.h"
#include "shell/mainwindow.h"
#include "shell/session_host.h"
#include "support/qstring_printer.h"
#include "widgets/shadow_label.h"
#include "widgets/tries_chart.h"
#include "words/accent_table.h"
#include "words/dictionary_format.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>

namespace peldo::testing {
namespace {

void press(MainWindow& form, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = form.focusWidget() ? form.focusWidget() : &form;
    QKeyEvent down(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(target, &up);
}

QString caption(MainWindow& form, const char* name)
{
    return static_cast<ShadowLabel*>(widgetNamed(form, name))->text();
}

bool shown(MainWindow& form, const char* name)
{
    return !widgetNamed(form, name)->isHidden();
}

struct DailyRig : GameFolders {
    // The game folder's six-letter words are AAAAAA and BBBBBB; every day's word is `word`, BBBBBB unless told.
    // `accents`, when given, is the game folder's accent table.
    explicit DailyRig(const QByteArray& word = "BBBBBB", const QByteArray& accents = {})
    {
        QByteArray calendar;
        for (int day = 0; day < 5; ++day) {
            for (char c : word)
                calendar += char(c + decalage);
            calendar += "\r\n";
        }
        writeGameFile(QStringLiteral("jour.frd"), calendar);
        if (!accents.isEmpty())
            writeGameFile(QString::fromLatin1(kAccentFile), accents);
        host = &attachSession(form, std::make_unique<QtSettingsStore>(data.filePath(QStringLiteral("QVLPELDO.ini"))));
        host->daily().setToday([] { return QDate(2026, 12, 3); });
        host->daily().setPanelDelay(0);
        form.show();
        form.activateWindow();
        QElapsedTimer waited;
        waited.start();
        while (host->session().stage() == Session::Stage::Created && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    void playToTheEnd(const char* word)
    {
        for (const char* c = word; *c; ++c)
            form.engine().keyPressed(*c);
        for (int tick = 0; tick < 40 && form.controls().isEnabled(ctl::revealTimer); ++tick)
            form.engine().revealTick();
        QApplication::processEvents();
    }

    RecordingSoundDevice sound;
    FakePlatform platform;
    MainWindow form{sound, &platform};
    SessionHost* host = nullptr;
};

TEST(DailyPanel, TodaysWordEndsOnItsStatisticsAndIsNotOfferedAgain)
{
    DailyRig rig;
    MainWindow& form = rig.form;
    ASSERT_EQ(rig.host->session().stage(), Session::Stage::Running);
    press(form, Qt::Key_F3);
    ASSERT_EQ(form.engine().daily().number, 3);
    EXPECT_FALSE(form.controls().isEnabled(ctl::dailyButton));
    // F3 during the game does nothing.
    press(form, Qt::Key_F3);
    EXPECT_EQ(form.engine().daily().number, 3);

    rig.playToTheEnd("AAAAAA");
    rig.playToTheEnd("BBBBBB");
    EXPECT_FALSE(form.engine().gameRunning());
    ASSERT_TRUE(shown(form, "statsPanel"));
    EXPECT_EQ(caption(form, "statsTitle"), QStringLiteral("Mot du jour n° 3"));
    EXPECT_EQ(caption(form, "statsWord"), QStringLiteral("BBBBBB — trouvé en 2 essais · prochain mot à minuit"));
    EXPECT_EQ(caption(form, "statsPlayed"), QStringLiteral("1"));
    EXPECT_EQ(caption(form, "statsPercent"), QStringLiteral("100"));
    EXPECT_EQ(caption(form, "statsStreak"), QStringLiteral("1"));
    auto* chart = static_cast<TriesChart*>(widgetNamed(form, "statsChart"));
    EXPECT_EQ(chart->counts(), (std::vector<int>{0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(chart->highlighted(), 2);
    const QImage bars = chart->grab().toImage();
    EXPECT_EQ(bars.pixelColor(chart->barRect(1).topLeft() + QPoint(3, 3)), QColor(255, 0, 0));
    EXPECT_EQ(bars.pixelColor(chart->barRect(0).topLeft() + QPoint(3, 3)), QColor(0, 0, 128));
    // A screen reader reads the panel with the button that has the focus.
    EXPECT_EQ(form.focusWidget()->objectName(), QStringLiteral("statsCopy"));
    EXPECT_TRUE(form.focusWidget()->accessibleDescription().contains(QStringLiteral("Parties : 1. Trouvés : 100 %")));

    QGuiApplication::clipboard()->clear();
    press(form, Qt::Key_C, Qt::ControlModifier);
    // The first row, of the wrong first letter, was refused.
    const QString share = QStringLiteral("QUILVANE PELDO — Mot du jour n° 3 — 2/6\n🟦🟦🟦🟦🟦🟦\n🟥🟥🟥🟥🟥🟥");
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), share.toStdString());
    EXPECT_TRUE(shown(form, "statsCopied"));

    press(form, Qt::Key_Escape);
    EXPECT_FALSE(shown(form, "statsPanel"));
    EXPECT_EQ(form.focusWidget()->objectName(), QStringLiteral("startButton"));
    // The word is played: F3 and the button show its result again, never a new grid.
    press(form, Qt::Key_F3);
    EXPECT_FALSE(form.engine().gameRunning());
    EXPECT_TRUE(shown(form, "statsPanel"));
    EXPECT_FALSE(shown(form, "statsCopied"));
    EXPECT_EQ(caption(form, "statsWord"), QStringLiteral("BBBBBB — trouvé en 2 essais · prochain mot à minuit"));
    // Ctrl+C with the panel closed is left to the focused control.
    press(form, Qt::Key_F4);
    EXPECT_FALSE(shown(form, "statsPanel"));
    QGuiApplication::clipboard()->clear();
    press(form, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    EXPECT_TRUE(rig.platform.messages.isEmpty());
}

// With the accent table the game read at start-up for its solutions; a folder without one (as in the first
// test) shows the word in plain capitals.
TEST(DailyPanel, TodaysWordIsSpelledWithTheAccentsOfTheGameFolder)
{
    DailyRig rig("ELEVES", "ELEVES \xc3\x89L\xc3\x88VES\r\n");
    MainWindow& form = rig.form;
    press(form, Qt::Key_F3);
    ASSERT_EQ(form.engine().daily().number, 3);
    // Given up: the word counts as lost and its statistics come.
    rig.platform.answers.push_back(true);
    form.engine().startOrStopClicked();
    QApplication::processEvents();
    ASSERT_TRUE(shown(form, "statsPanel"));
    EXPECT_TRUE(caption(form, "statsWord").startsWith(QString::fromUtf8("ÉLÈVES — ")))
        << caption(form, "statsWord").toStdString();
}

TEST(DailyPanel, OtherGridsAreReachedFromTheResultsPanelAndByTheArrows)
{
    DailyRig rig;
    MainWindow& form = rig.form;
    // An ordinary grid of six letters, lost after six refused rows.
    form.controls().setChecked(ctl::length6, true);
    form.engine().startOrStopClicked();
    const QByteArray secret = form.engine().state().secret;
    for (int row = 0; row < 6; ++row)
        rig.playToTheEnd(secret == "AAAAAA" ? "BAAAAA" : "ABBBBB");
    form.engine().startOrStopClicked();

    qobject_cast<QAbstractButton*>(widgetNamed(form, "scoresButton"))->click();
    qobject_cast<QAbstractButton*>(widgetNamed(form, "showStatistics"))->click();
    ASSERT_TRUE(shown(form, "statsPanel"));
    EXPECT_EQ(caption(form, "statsCategory"), QStringLiteral("Mots de 6 lettres · JOUEUR 1"));
    EXPECT_EQ(caption(form, "statsPlayed"), QStringLiteral("1"));
    EXPECT_EQ(caption(form, "statsPercent"), QStringLiteral("0"));
    EXPECT_FALSE(widgetNamed(form, "statsCopy")->isEnabled());
    qobject_cast<QAbstractButton*>(widgetNamed(form, "statsPrevious"))->click();
    EXPECT_EQ(caption(form, "statsCategory"), QStringLiteral("Mots de 5 lettres · JOUEUR 1"));
    qobject_cast<QAbstractButton*>(widgetNamed(form, "statsPrevious"))->click();
    EXPECT_EQ(caption(form, "statsCategory"), QStringLiteral("Mot du jour"));
    EXPECT_EQ(caption(form, "statsPlayed"), QStringLiteral("0"));
    qobject_cast<QAbstractButton*>(widgetNamed(form, "statsPrevious"))->click();
    EXPECT_EQ(caption(form, "statsCategory"), QStringLiteral("Mots de 10 lettres · JOUEUR 1"));
    // A new game closes the panel.
    form.engine().startOrStopClicked();
    EXPECT_FALSE(shown(form, "statsPanel"));
}

} // namespace
} // namespace peldo::testing
