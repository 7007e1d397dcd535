// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles/session_rig.h"
#include "session/player_files.h"
#include "support/file_size_limit.h"
#include "words/added_words.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>


namespace peldo::testing {
namespace {

using Stage = Session::Stage;

// Builds a list file's expected bytes: each line in Latin-1 followed by CRLF. An empty list gives
// an empty array.
QByteArray crlfLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

// A running game: a word added, a result recorded, the clocks going.
void playABit(SessionRig& rig)
{
    // FormActivate comes first because it fills ListBox2 with the words loaded at start-up. MAISON
    // and one result line are added on top of that, and both clocks are switched on so the close
    // can be seen to stop them.
    rig.session.FormActivate();
    rig.controls.addItem(Ctl::ListBox2, QStringLiteral("MAISON"));
    rig.controls.addItem(Ctl::ListBox3, QStringLiteral("Le 13/12/2001 JOUEUR 1"));
    rig.controls.setText(Ctl::Edit1, QStringLiteral("PAUL"));
    for (Ctl timer : {Ctl::horloge, Ctl::Timer2})
        rig.controls.setEnabled(timer, true);
}

QStringList addedWordsWithMaison()
{
    // layoutAddedWords gives what ListBox2 holds after start-up. MAISON goes just before RAPEUR,
    // where the saved file must put it.
    QStringList words = layoutAddedWords();
    words.insert(words.indexOf(QStringLiteral("RAPEUR")), QStringLiteral("MAISON"));
    return words;
}

TEST(SessionClose, quitAnsweredNoChangesNothing)
{
    SessionRig rig;
    playABit(rig);
    // The platform double answers no to the quit question.
    rig.platform.answers = {false};
    rig.session.GradBtn2Click();
    // Refusing changes nothing: the window does not close, the stage stays Running, the clock
    // still runs, nothing is flushed and neither list file is written.
    EXPECT_EQ(rig.platform.questions, QStringList{kQuitQuestion});
    EXPECT_EQ(rig.platform.closes, 0);
    EXPECT_EQ(rig.session.stage(), Stage::Running);
    EXPECT_TRUE(rig.controls.isEnabled(Ctl::horloge));
    EXPECT_EQ(rig.settings.flushes, 0);
    EXPECT_FALSE(QFileInfo::exists(rig.gameFile(QStringLiteral("ajouts.frd"))));
    EXPECT_FALSE(QFileInfo::exists(rig.gameFile(QStringLiteral("scores.frd"))));
}

// "Quitter" answered "Oui" and a close asked by the desktop end the same way: both lists and the settings saved.
class SessionCloses : public ::testing::TestWithParam<bool> {};

TEST_P(SessionCloses, normalRunWritesBothListsAndTheSettings)
{
    SessionRig rig;
    playABit(rig);
    // true follows the Quitter button with a yes, false a close event from the desktop.
    if (GetParam()) {
        rig.platform.answers = {true};
        rig.session.GradBtn2Click();
    } else {
        rig.session.FormClose();
    }
    EXPECT_EQ(rig.session.stage(), Stage::Closed);
    EXPECT_TRUE(rig.platform.messages.isEmpty());
    EXPECT_FALSE(rig.controls.isEnabled(Ctl::horloge));
    EXPECT_FALSE(rig.controls.isEnabled(Ctl::Timer2));
    const QByteArray added = SessionRig::readFile(rig.gameFile(QStringLiteral("ajouts.frd")));
    EXPECT_EQ(added, crlfLines(rig.controls.items(Ctl::ListBox2)));
    // 25 lines: the words loaded at start-up plus MAISON, which lands between LITRONS and RAPEUR.
    EXPECT_EQ(added.count("\r\n"), 25);
    EXPECT_TRUE(added.contains("LITRONS\r\nMAISON\r\nRAPEUR\r\n"));
    EXPECT_EQ(SessionRig::readFile(rig.gameFile(QStringLiteral("scores.frd"))), "Le 13/12/2001 JOUEUR 1\r\n");
    EXPECT_EQ(rig.settings.values.value(QStringLiteral("NOM1")), QStringLiteral("PAUL"));
    EXPECT_EQ(rig.settings.flushes, 1);
    // The close also releases the background image held in the engine's state.
    EXPECT_FALSE(rig.engine.etat().imagefond.hasData());
    // The game folder takes new files here, so no data folder is created.
    EXPECT_FALSE(QFileInfo::exists(rig.dataFolder()));

    // The window closes once: a second close event writes nothing more.
    rig.settings.flushes = 0;
    rig.session.FormClose();
    EXPECT_EQ(rig.settings.flushes, 0);
}

// The name generator turns each bool into the path's name.
INSTANTIATE_TEST_SUITE_P(Paths, SessionCloses, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "quitAnsweredYes" : "closedByTheDesktop"; });

TEST(SessionClose, everyEntryDeletedWritesAnEmptyFileAndTheNextRunStartsEmpty)
{
    SessionRig rig;
    rig.session.FormActivate();
    // GradBtn6Click deletes the selected entry, so selecting row 0 each time empties ListBox2.
    while (!rig.controls.items(Ctl::ListBox2).isEmpty()) {
        rig.controls.select(Ctl::ListBox2, 0);
        rig.engine.GradBtn6Click();
    }
    rig.session.FormClose();
    ASSERT_TRUE(QFileInfo::exists(rig.gameFile(QStringLiteral("ajouts.frd"))));
    // An empty list still writes ajouts.frd, as a zero-byte file.
    EXPECT_EQ(QFileInfo(rig.gameFile(QStringLiteral("ajouts.frd"))).size(), 0);

    // A fresh FakeControls stands for the next run. Loading the zero-byte file counts as Read and
    // gives no items.
    FakeControls next;
    EXPECT_EQ(loadListInto(next, Ctl::ListBox2, rig.gameFile(QStringLiteral("ajouts.frd"))), ListFileStatus::Read);
    EXPECT_TRUE(next.items(Ctl::ListBox2).isEmpty());
}

// A list file that is there but could not be read is left as it is, and the player is told so.
TEST(SessionClose, listFileThatCouldNotBeReadIsNeverOverwritten)
{
    SessionRig rig;
    const QString scores = rig.gameFile(QStringLiteral("scores.frd"));
    // scores.frd is made before start-up, so the start-up read meets the oversized file.
    QFile huge(scores);
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(kMaxListFileBytes + 1)); // sparse: refused by the reader whoever runs the test
    huge.close();

    playABit(rig);
    EXPECT_TRUE(rig.platform.messages.isEmpty()); // an optional file that cannot be read counts as absent
    // Only the line playABit added is listed, since nothing was loaded from the refused file.
    EXPECT_EQ(rig.controls.items(Ctl::ListBox3), QStringList{"Le 13/12/2001 JOUEUR 1"});
    rig.session.FormClose();

    // The close left the file at its original, oversized length.
    EXPECT_EQ(QFileInfo(scores).size(), kMaxListFileBytes + 1);
    // ajouts.frd is written as usual: the start-up words with MAISON.
    EXPECT_EQ(SessionRig::readFile(rig.gameFile(QStringLiteral("ajouts.frd"))), crlfLines(addedWordsWithMaison()));
    ASSERT_EQ(rig.platform.messages.size(), 1);
    // The single message names the scores file by its full path and says nothing of ajouts.frd.
    EXPECT_TRUE(rig.platform.messages[0].contains(scores));
    EXPECT_FALSE(rig.platform.messages[0].contains(QStringLiteral("ajouts.frd")));
    EXPECT_EQ(rig.session.stage(), Stage::Closed);
}

// A write that fails (here the file size limit, which binds every user) keeps the old file, is told
// to the player naming the file, and the close goes on: the other list and the settings are saved.
TEST(SessionClose, failedWriteIsToldAndTheCloseGoesOn)
{
    SessionRig rig;
    rig.writeGameFile(QStringLiteral("ajouts.frd"), "ARBRE\r\n");
    rig.session.FormActivate();
    // 3000 entries of MOT0000 to MOT2999 take 9 bytes each with CRLF, 27000 bytes in all, far past
    // the 4096-byte limit, while the one scores line fits.
    for (int i = 0; i < 3000; ++i)
        rig.controls.addItem(Ctl::ListBox2, QStringLiteral("MOT%1").arg(i, 4, 10, QLatin1Char('0')));
    rig.controls.addItem(Ctl::ListBox3, QStringLiteral("Le 13/12/2001 JOUEUR 1"));

    {
        // The limit is held only during FormClose. Leaving the block lifts it before the files are
        // read back.
        const FileSizeLimit limit(4096);
        rig.session.FormClose();
    }

    EXPECT_EQ(rig.session.stage(), Stage::Closed);
    // The failed write leaves the old ajouts.frd content in place.
    EXPECT_EQ(SessionRig::readFile(rig.gameFile(QStringLiteral("ajouts.frd"))), "ARBRE\r\n");
    EXPECT_EQ(SessionRig::readFile(rig.gameFile(QStringLiteral("scores.frd"))), "Le 13/12/2001 JOUEUR 1\r\n");
    EXPECT_EQ(rig.settings.flushes, 1);
    ASSERT_EQ(rig.platform.messages.size(), 1);
    EXPECT_TRUE(rig.platform.messages[0].contains(rig.gameFile(QStringLiteral("ajouts.frd"))));
    EXPECT_FALSE(rig.platform.messages[0].contains(QStringLiteral("scores.frd")));
}

TEST(SessionClose, settingsThatCannotBeWrittenAreToldAndTheListsStillSaved)
{
    SessionRig rig;
    playABit(rig);
    // The settings double refuses writes, so the flush reports a failure.
    rig.settings.writable = false;
    rig.platform.answers = {true};
    rig.session.GradBtn2Click();
    EXPECT_EQ(rig.session.stage(), Stage::Closed);
    ASSERT_EQ(rig.platform.messages.size(), 1);
    // The one message names where the settings live, and both list files are still written.
    EXPECT_TRUE(rig.platform.messages[0].contains(rig.settings.location()));
    EXPECT_TRUE(QFileInfo::exists(rig.gameFile(QStringLiteral("ajouts.frd"))));
    EXPECT_TRUE(QFileInfo::exists(rig.gameFile(QStringLiteral("scores.frd"))));
}

TEST(SessionClose, closeBeforeStartUpKeepsThePlayersSettings)
{
    SessionRig rig;
    // A close before FormActivate flushes and logs no settings, and the game folder still holds 7
    // files, so nothing was written there.
    rig.session.FormClose();
    EXPECT_EQ(rig.settings.flushes, 0);
    EXPECT_TRUE(rig.settings.log.isEmpty());
    EXPECT_EQ(QDir(rig.game.path()).entryList(QDir::Files).size(), 7);
}

// With the game's folder read-only the player's files live in the player's data folder, read and written there.
TEST(SessionClose, readOnlyGameFolderKeepsThePlayersFilesInTheDataFolder)
{
    SessionRig rig;
    rig.writeGameFile(QStringLiteral("ajouts.frd"), "ARBRE\r\n");
    // The player's own ajouts.frd, holding TERRE, is placed in the data folder ahead of start-up.
    ASSERT_TRUE(QDir().mkpath(rig.dataFolder()));
    QFile mine(QDir(rig.dataFolder()).filePath(QStringLiteral("ajouts.frd")));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("TERRE\r\n");
    mine.close();
    const QFile::Permissions permissions = QFile::permissions(rig.game.path());
    // Only read and enter rights are kept for the owner, so new files cannot be made in the game
    // folder.
    QFile::setPermissions(rig.game.path(), QFile::ReadOwner | QFile::ExeOwner);
    if (canCreateFilesIn(rig.game.path())) {
        QFile::setPermissions(rig.game.path(), permissions);
        GTEST_SKIP() << "running with rights that write anywhere";
    }

    playABit(rig);
    rig.session.FormClose();
    // Rights are restored right after the close, before any check runs.
    QFile::setPermissions(rig.game.path(), permissions);

    EXPECT_TRUE(rig.platform.messages.isEmpty());
    EXPECT_EQ(rig.session.playerFolder(), rig.dataFolder() + QLatin1Char('/'));
    // The data folder's file was the one loaded and saved: TERRE plus MAISON. ARBRE in the game
    // folder was neither read nor touched.
    EXPECT_EQ(SessionRig::readFile(mine.fileName()), "MAISON\r\nTERRE\r\n");
    EXPECT_EQ(SessionRig::readFile(QDir(rig.dataFolder()).filePath(QStringLiteral("scores.frd"))),
              "Le 13/12/2001 JOUEUR 1\r\n");
    EXPECT_EQ(SessionRig::readFile(rig.gameFile(QStringLiteral("ajouts.frd"))), "ARBRE\r\n");
    EXPECT_FALSE(QFileInfo::exists(rig.gameFile(QStringLiteral("scores.frd"))));
}

TEST(PlayerFolder, gameFolderWhenItTakesNewFilesElseTheDataFolder)
{
    QTemporaryDir game;
    QTemporaryDir data;
    // A folder that takes new files is chosen, returned with a trailing slash.
    EXPECT_EQ(choosePlayerFolder(game.path(), data.path()), game.path() + QLatin1Char('/'));
    EXPECT_TRUE(QDir(game.path()).entryList(QDir::Files | QDir::Hidden).isEmpty()); // the probe leaves nothing
    // Folders where no user can create a file: a kernel file system, a path through a plain file.
    EXPECT_EQ(choosePlayerFolder(QStringLiteral("/proc/"), data.path()), data.path() + QLatin1Char('/'));
    QFile plain(game.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_EQ(choosePlayerFolder(plain.fileName(), data.path()), data.path() + QLatin1Char('/'));
    // Without a data folder the game's folder is all there is.
    EXPECT_EQ(choosePlayerFolder(QStringLiteral("/proc/"), QString()), QStringLiteral("/proc/"));
}

TEST(PlayerFolder, saveIntoAFolderThatCannotBeMadeFailsWithAReason)
{
    QTemporaryDir dir;
    QFile plain(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    FakeControls controls;
    QString error;
    // A folder under a plain file cannot be made, so saving fails and sets the error text.
    EXPECT_FALSE(saveList(controls, Ctl::ListBox2, plain.fileName() + QStringLiteral("/data/ajouts.frd"), &error));
    EXPECT_FALSE(error.isEmpty());
    // A folder still missing is made.
    EXPECT_TRUE(saveList(controls, Ctl::ListBox2, dir.filePath(QStringLiteral("a/b/ajouts.frd")), &error));
    // A fresh FakeControls holds the layout's added words in ListBox2, and those are what land in
    // the file.
    EXPECT_EQ(SessionRig::readFile(dir.filePath(QStringLiteral("a/b/ajouts.frd"))), crlfLines(layoutAddedWords()));
}

TEST(PlayerFolder, dataFolderIsThePlayersApplicationDataFolder)
{
    // The player's application data location, always with a trailing slash appended.
    EXPECT_EQ(playerDataFolder(),
              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/'));
}

} // namespace
} // namespace peldo::testing
