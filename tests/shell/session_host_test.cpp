// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles/fake_platform.h"
#include "doubles/recording_sound_device.h"
#include "doubles/session_rig.h"
#include "named_widget.h"
#include "shell/full_screen_view.h"
#include "shell/mainwindow.h"
#include "session/qt_settings_store.h"
#include "shell/session_host.h"
#include "shell/window_mode.h"
#include "sound/cues.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScreen>

namespace peldo::testing {
namespace {

// Finds the child by its object name and clicks it as a button, which emits its click signals at
// once, as a user's click would.
void click(MainWindow& form, const char* name)
{
    qobject_cast<QAbstractButton*>(widgetNamed(form, name))->click();
}

// Attaches a session that reads and writes the given ini file, shows and activates the window,
// then pumps events until the session leaves Created or 5 s pass; it returns the session either
// way, so callers assert Running themselves.
Session& startSession(MainWindow& form, const QString& ini)
{
    Session& session = attachSession(form, std::make_unique<QtSettingsStore>(ini)).session();
    form.show();
    form.activateWindow();
    QElapsedTimer waited;
    waited.start();
    // The start-up arrives through the event loop, so the loop is run in 20 ms slices; the 5000 ms
    // cap stops a window that is never activated from hanging the test.
    while (session.stage() == Session::Stage::Created && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return session;
}

// The real window with its hooks: start-up at the first activation, "Quitter", and the close.
TEST(SessionHost, StartsAtTheFirstActivationAndSavesEverythingAtTheClose)
{
    GameFolders folders;
    // The added words are written unsorted with LF endings, so the close can show them saved
    // sorted and with CRLF endings.
    folders.writeGameFile(QStringLiteral("ajouts.frd"), "TERRE\nARBRE\n");
    const QString ini = folders.data.filePath(QStringLiteral("QVLPELDO.ini"));
    QFile settings(ini);
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    // A lowercase first name and sound off; the name must come back uppercased and the absent
    // second name filled with its default.
    settings.write("[QVLPELDO]\nNOM1=paul\nSon=0\n");
    settings.close();

    RecordingSoundDevice sound;
    FakePlatform platform;
    MainWindow form(sound, &platform);
    Session& session = startSession(form, ini);
    ASSERT_EQ(session.stage(), Session::Stage::Running);

    EXPECT_EQ(form.controls().items(ctl::addedWordsList), (QStringList{"ARBRE", "TERRE"}));
    EXPECT_EQ(form.controls().text(ctl::nameField1), QStringLiteral("PAUL"));
    EXPECT_EQ(form.controls().text(ctl::nameField2), QStringLiteral("JOUEUR 2"));
    EXPECT_FALSE(form.controls().isChecked(ctl::soundBox));
    EXPECT_FALSE(form.controls().isVisible(ctl::messagePanel));
    // The intro cue is recorded even though the stored setting leaves the sound box unchecked.
    EXPECT_EQ(sound.cues(), std::vector<int>{kCueIntro});

    // The first queued answer refuses the quit question, so it is asked but no close is requested;
    // the second accepts and one close is counted.
    platform.answers = {false};
    click(form, "quitButton");
    EXPECT_EQ(platform.questions, QStringList{kQuitQuestion});
    EXPECT_EQ(platform.closes, 0);
    platform.answers = {true};
    click(form, "quitButton");
    EXPECT_EQ(platform.closes, 1);

    // The fake platform only counts the close it is asked for, so the window's own close runs the
    // saving here.
    form.close(); // what the desktop's close does
    EXPECT_EQ(session.stage(), Session::Stage::Closed);
    EXPECT_TRUE(platform.messages.isEmpty());
    // Lists are saved with CRLF endings, and the scores file is written even when it holds no
    // line.
    EXPECT_EQ(GameFolders::readFile(folders.gameFile(QStringLiteral("ajouts.frd"))), "ARBRE\r\nTERRE\r\n");
    EXPECT_EQ(GameFolders::readFile(folders.gameFile(QStringLiteral("scores.frd"))), "");
    const QByteArray saved = GameFolders::readFile(ini);
    // Checked with contains, since other keys are written around these ones.
    EXPECT_TRUE(saved.contains("NOM1=PAUL\n")) << saved.constData();
    EXPECT_TRUE(saved.contains("NOM2=JOUEUR 2\n")) << saved.constData();
    EXPECT_TRUE(saved.contains("Son=0\n")) << saved.constData();
}

// Logging out quits the application without closing the window: the lists and settings are saved all the same.
TEST(SessionHost, QuittingTheApplicationSavesAsACloseDoes)
{
    GameFolders folders;
    const QString ini = folders.data.filePath(QStringLiteral("QVLPELDO.ini"));
    RecordingSoundDevice sound;
    FakePlatform platform;
    MainWindow form(sound, &platform);
    Session& session = startSession(form, ini);
    ASSERT_EQ(session.stage(), Session::Stage::Running);
    // The shown result is what puts a line in the scores file at the quit.
    form.engine().showMessage(true, QStringLiteral("JOUEUR 1")); // a result, dated by the platform

    // aboutToQuit is a signal, and invoking it with a direct connection runs its handlers
    // synchronously without ending the test's application.
    ASSERT_TRUE(QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection));
    EXPECT_EQ(session.stage(), Session::Stage::Closed);
    EXPECT_EQ(GameFolders::readFile(folders.gameFile(QStringLiteral("scores.frd"))), "Le 13/12/2001 JOUEUR 1\r\n");
    // There was no ini at the start, so the default first name is what gets saved.
    EXPECT_TRUE(GameFolders::readFile(ini).contains("NOM1=JOUEUR 1\n"));
    // The session is already Closed, so this close must neither save again nor show a message.
    form.close(); // the close that may follow writes nothing more
    EXPECT_TRUE(platform.messages.isEmpty());
}

// A framed window is framed again at the next run, where the player left it; a run that starts with no
// stored choice is full screen.
TEST(SessionHost, WindowModeAndGeometryAreKeptBetweenRuns)
{
    GameFolders folders;
    const QString ini = folders.data.filePath(QStringLiteral("QVLPELDO.ini"));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // A minimum-size rectangle offset by (3, 4) from the primary screen's corner, distinct from
    // the default centred frame.
    const QRect left =
        QRect(QPoint(), QSize(kMinWindowWidth, kMinWindowHeight)).translated(screen.topLeft() + QPoint(3, 4));
    // Both runs share one ini file: the first has none, starts full screen, is toggled to framed
    // and moved; the second must come back framed at that geometry.
    for (int run = 0; run < 2; ++run) {
        RecordingSoundDevice sound;
        FakePlatform platform;
        auto owned = std::make_unique<MainWindow>(sound, &platform);
        MainWindow& form = *owned;
        SessionHost& host = attachSession(form, std::make_unique<QtSettingsStore>(ini));
        // The view now owns the window; the reference stays valid because the window lives on
        // inside the view.
        FullScreenView view(std::move(owned));
        // The placement is read from the settings when the session is attached, before anything is
        // shown.
        EXPECT_EQ(host.placement().fullScreen, run == 0);
        showAtStart(view, host.placement());
        QElapsedTimer waited;
        waited.start();
        while (host.session().stage() == Session::Stage::Created && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_EQ(host.session().stage(), Session::Stage::Running);
        if (run == 0) {
            EXPECT_TRUE(view.isFullScreen());
            // Passing the placement records the new mode so that the close saves it.
            toggleFullScreen(view, &host.placement());
            view.setGeometry(left);
        } else {
            EXPECT_FALSE(view.isFullScreen());
            EXPECT_EQ(view.geometry(), left);
        }
        // Closing the view closes the session, which writes the placement and names to the ini.
        view.close();
        ASSERT_EQ(host.session().stage(), Session::Stage::Closed);
    }
    const QByteArray saved = GameFolders::readFile(ini);
    EXPECT_TRUE(saved.contains("PleinEcran=0\n")) << saved.constData();
    EXPECT_TRUE(saved.contains("NOM1=JOUEUR 1\n")) << saved.constData();
}

} // namespace
} // namespace peldo::testing
