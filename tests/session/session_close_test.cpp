// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles/session_rig.h"
#include "session/kept_list.h"
#include "session/player_files.h"
#include "session/settings.h"
#include "support/broken_writes.h"
#include "support/qstring_printer.h"
#include "words/added_words.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace peldo::testing {
namespace {

using Stage = Session::Stage;

QByteArray crlfLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

// Entries the lists hold that the session has not been told of: only the close saves them.
void addUntold(Engine& engine, PlayerList which, const QStringList& entries)
{
    engine.replaceList(which, engine.list(which) + entries);
}

// A running game: a word added, a result recorded, the clocks going.
void playABit(SessionRig& rig)
{
    rig.session.startUp();
    addUntold(rig.engine, PlayerList::AddedWords, {QStringLiteral("MAISON")});
    addUntold(rig.engine, PlayerList::Results, {QStringLiteral("Le 13/12/2001 JOUEUR 1")});
    GameOptions options = rig.engine.playerOptions();
    options.name1 = QStringLiteral("PAUL");
    rig.engine.setOptions(options);
    rig.engine.startOrStopClicked();
    for (Clock clock : {Clock::Game, Clock::Word})
        ASSERT_TRUE(rig.platform.running(clock));
}

// No clock runs, for the engine nor for the window's timers.
void expectClocksStopped(const SessionRig& rig)
{
    for (Clock clock : {Clock::Reveal, Clock::Game, Clock::Word}) {
        EXPECT_FALSE(rig.engine.clockRunning(clock)) << int(clock);
        EXPECT_FALSE(rig.platform.running(clock)) << int(clock);
    }
}

QStringList addedWordsWithMaison()
{
    QStringList words = layoutAddedWords();
    words.insert(words.indexOf(QStringLiteral("RAPEUR")), QStringLiteral("MAISON"));
    return words;
}

TEST(SessionClose, QuitAnsweredNoChangesNothing)
{
    SessionRig rig;
    playABit(rig);
    rig.platform.answers = {false};
    rig.session.quitClicked();
    EXPECT_EQ(rig.platform.questions, QStringList{kQuitQuestion});
    EXPECT_EQ(rig.platform.closes, 0);
    EXPECT_EQ(rig.session.stage(), Stage::Running);
    EXPECT_TRUE(rig.platform.running(Clock::Game));
    EXPECT_TRUE(rig.engine.clockRunning(Clock::Game));
    EXPECT_EQ(rig.settings.flushes, 0);
    EXPECT_FALSE(QFileInfo::exists(rig.gameFile(QStringLiteral("ajouts.frd"))));
    EXPECT_FALSE(QFileInfo::exists(rig.gameFile(QStringLiteral("scores.frd"))));
}

// "Quitter" answered "Oui" and a close asked by the desktop end the same way: both lists and the settings saved.
class SessionCloses : public ::testing::TestWithParam<bool> {};

TEST_P(SessionCloses, NormalRunWritesBothListsAndTheSettings)
{
    SessionRig rig;
    playABit(rig);
    if (GetParam()) {
        rig.platform.answers = {true};
        rig.session.quitClicked();
    } else {
        rig.session.closeDown();
    }
    EXPECT_EQ(rig.session.stage(), Stage::Closed);
    EXPECT_TRUE(rig.platform.messages.isEmpty());
    expectClocksStopped(rig);
    const QByteArray added = SessionRig::readFile(rig.gameFile(QStringLiteral("ajouts.frd")));
    EXPECT_EQ(added, crlfLines(rig.engine.list(PlayerList::AddedWords)));
    EXPECT_EQ(added.count("\r\n"), 25);
    EXPECT_TRUE(added.contains("LITRONS\r\nMAISON\r\nRAPEUR\r\n"));
    EXPECT_EQ(SessionRig::readFile(rig.gameFile(QStringLiteral("scores.frd"))), "Le 13/12/2001 JOUEUR 1\r\n");
    EXPECT_EQ(rig.settings.values.value(QStringLiteral("NOM1")), QStringLiteral("PAUL"));
    EXPECT_EQ(readSettings(rig.settings), rig.engine.playerOptions());
    EXPECT_EQ(rig.settings.flushes, 1);
    EXPECT_FALSE(rig.engine.state().background.hasData());
    EXPECT_FALSE(QFileInfo::exists(rig.dataFolder()));

    // The window closes once: a second close event writes nothing more.
    rig.settings.flushes = 0;
    rig.session.closeDown();
    EXPECT_EQ(rig.settings.flushes, 0);
}

INSTANTIATE_TEST_SUITE_P(Paths, SessionCloses, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "quitAnsweredYes" : "closedByTheDesktop"; });

TEST(SessionClose, EveryEntryDeletedWritesAnEmptyFileAndTheNextRunStartsEmpty)
{
    SessionRig rig;
    rig.session.startUp();
    while (!rig.engine.list(PlayerList::AddedWords).isEmpty())
        rig.engine.removeListEntry(PlayerList::AddedWords, 0);
    rig.session.closeDown();
    ASSERT_TRUE(QFileInfo::exists(rig.gameFile(QStringLiteral("ajouts.frd"))));
    EXPECT_EQ(QFileInfo(rig.gameFile(QStringLiteral("ajouts.frd"))).size(), 0);

    WindowRig next;
    next.session.startUp();
    EXPECT_TRUE(next.engine.list(PlayerList::AddedWords).isEmpty());
}

// A list file that is there but could not be read is left as it is, and the player is told so, at start-up and
// again at the close.
TEST(SessionClose, ListFileThatCouldNotBeReadIsNeverOverwritten)
{
    SessionRig rig;
    const QString scores = rig.gameFile(QStringLiteral("scores.frd"));
    QFile huge(scores);
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(kMaxListFileBytes + 1)); // sparse: refused by the reader whoever runs the test
    huge.close();

    playABit(rig);
    // Told as the game starts; the list starts empty.
    WindowRig::showWaitingMessages();
    ASSERT_EQ(rig.platform.messages.size(), 1);
    EXPECT_TRUE(rig.platform.messages[0].contains(scores));
    EXPECT_TRUE(rig.platform.messages[0].contains(QStringLiteral("16 Mo")));
    EXPECT_EQ(rig.engine.list(PlayerList::Results), QStringList{"Le 13/12/2001 JOUEUR 1"});
    rig.session.closeDown();

    EXPECT_EQ(QFileInfo(scores).size(), kMaxListFileBytes + 1);
    EXPECT_EQ(SessionRig::readFile(rig.gameFile(QStringLiteral("ajouts.frd"))), crlfLines(addedWordsWithMaison()));
    ASSERT_EQ(rig.platform.messages.size(), 2);
    EXPECT_TRUE(rig.platform.messages[1].contains(scores));
    EXPECT_FALSE(rig.platform.messages[1].contains(QStringLiteral("ajouts.frd")));
    EXPECT_EQ(rig.session.stage(), Stage::Closed);
}

// A list that cannot be written, whichever way and whoever runs the game, keeps what was there, is told to
// the player naming the file, and the close goes on: the other list and the settings are saved.
class SessionWriteFailure : public ::testing::TestWithParam<BrokenWrite> {};

TEST_P(SessionWriteFailure, IsToldAndTheCloseGoesOn)
{
    SessionRig rig;
    rig.session.startUp();
    QStringList words;
    for (int i = 0; i < 3000; ++i)
        words.append(QStringLiteral("MOT%1").arg(i, 4, 10, QLatin1Char('0')));
    addUntold(rig.engine, PlayerList::AddedWords, words);
    addUntold(rig.engine, PlayerList::Results, {QStringLiteral("Le 13/12/2001 JOUEUR 1")});
    const QString folder = rig.session.playerFolder();
    ASSERT_FALSE(folder.isEmpty());
    breakWrite(GetParam(), folder, QStringLiteral("ajouts.frd"));
    auto before = folderContent(folder);
    before.remove(QStringLiteral("scores.frd"));

    {
        const auto breaker = whileWriting(GetParam());
        rig.session.closeDown();
    }

    EXPECT_EQ(rig.session.stage(), Stage::Closed);
    auto after = folderContent(folder);
    EXPECT_EQ(after.take(QStringLiteral("scores.frd")), "Le 13/12/2001 JOUEUR 1\r\n");
    EXPECT_EQ(after, before);
    EXPECT_EQ(rig.settings.flushes, 1);
    ASSERT_EQ(rig.platform.messages.size(), 1);
    EXPECT_TRUE(rig.platform.messages[0].contains(QStringLiteral("\"%1ajouts.frd\"").arg(folder)))
        << rig.platform.messages[0].toStdString();
    EXPECT_FALSE(rig.platform.messages[0].contains(QStringLiteral("scores.frd")));
}

INSTANTIATE_TEST_SUITE_P(Ways, SessionWriteFailure, ::testing::ValuesIn(kBrokenWrites),
                         [](const auto& info) { return std::string(brokenWriteName(info.param)); });

TEST(SessionClose, SettingsThatCannotBeWrittenAreToldAndTheListsStillSaved)
{
    SessionRig rig;
    playABit(rig);
    rig.settings.writable = false;
    rig.platform.answers = {true};
    rig.session.quitClicked();
    EXPECT_EQ(rig.session.stage(), Stage::Closed);
    ASSERT_EQ(rig.platform.messages.size(), 1);
    EXPECT_TRUE(rig.platform.messages[0].contains(rig.settings.location()));
    EXPECT_TRUE(QFileInfo::exists(rig.gameFile(QStringLiteral("ajouts.frd"))));
    EXPECT_TRUE(QFileInfo::exists(rig.gameFile(QStringLiteral("scores.frd"))));
}

TEST(SessionClose, CloseBeforeStartUpKeepsThePlayersSettings)
{
    SessionRig rig;
    rig.session.closeDown();
    EXPECT_EQ(rig.settings.flushes, 0);
    EXPECT_TRUE(rig.settings.log.isEmpty());
    EXPECT_EQ(QDir(rig.game.path()).entryList(QDir::Files).size(), 7);
}

// The game's folder was read-only for a while and is writable again: the lists saved meanwhile in the data
// folder are the newest, so they are the ones read, and from now on they are saved beside the game.
TEST(SessionClose, WritableGameFolderAgainReadsTheListsSavedInTheDataFolder)
{
    SessionRig rig;
    rig.writeGameFile(QStringLiteral("ajouts.frd"), "ARBRE\r\n");
    QFile old(rig.gameFile(QStringLiteral("ajouts.frd")));
    ASSERT_TRUE(old.open(QIODevice::ReadWrite));
    ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    old.close();
    ASSERT_TRUE(QDir().mkpath(rig.dataFolder()));
    QFile newer(QDir(rig.dataFolder()).filePath(QStringLiteral("ajouts.frd")));
    ASSERT_TRUE(newer.open(QIODevice::WriteOnly));
    newer.write("TERRE\r\n");
    newer.close();

    playABit(rig);
    rig.session.closeDown();

    EXPECT_EQ(rig.session.playerFolder(), rig.game.path() + QLatin1Char('/'));
    EXPECT_EQ(SessionRig::readFile(rig.gameFile(QStringLiteral("ajouts.frd"))), "MAISON\r\nTERRE\r\n");
    EXPECT_EQ(SessionRig::readFile(newer.fileName()), "TERRE\r\n");
}

TEST(PlayerFolder, AFolderTakesNewFilesWhenAFileCanBeMadeThere)
{
    QTemporaryDir game;
    EXPECT_TRUE(canCreateFilesIn(game.path()));
    EXPECT_TRUE(QDir(game.path()).entryList(QDir::Files | QDir::Hidden).isEmpty()); // the probe leaves nothing
    // Folders where no user can create a file: a kernel file system, a path through a plain file.
    EXPECT_FALSE(canCreateFilesIn(QStringLiteral("/proc/")));
    QFile plain(game.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_FALSE(canCreateFilesIn(plain.fileName()));
}

TEST(PlayerFolder, SaveIntoAFolderThatCannotBeMadeFailsWithAReason)
{
    QTemporaryDir dir;
    QFile plain(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    KeptList blocked({plain.fileName() + QStringLiteral("/data/ajouts.frd"), layoutAddedWords()});
    const SaveResult failed = blocked.save();
    EXPECT_FALSE(failed.saved);
    EXPECT_TRUE(failed.cause.contains(plain.fileName() + QStringLiteral("/data"))) << failed.cause.toStdString();
    // A folder still missing is made.
    KeptList list({dir.filePath(QStringLiteral("a/b/ajouts.frd")), layoutAddedWords()});
    EXPECT_TRUE(list.save().saved);
    EXPECT_EQ(SessionRig::readFile(dir.filePath(QStringLiteral("a/b/ajouts.frd"))), crlfLines(layoutAddedWords()));
}

// Named like the settings' folder, in the player's data home; earlier versions used the game's name there.
TEST(PlayerFolder, DataFolderIsNamedLikeTheSettingsFolderInThePlayersDataHome)
{
    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    QStandardPaths::setTestModeEnabled(false);
    const QString folder = playerDataFolder();
    const QString oldFolder = oldPlayerDataFolder();
    QStandardPaths::setTestModeEnabled(true);
    if (savedHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", savedHome);
    EXPECT_EQ(folder, home.path() + QStringLiteral("/QUILVANE/"));
    EXPECT_EQ(oldFolder, home.path() + QStringLiteral("/QUILVANE PELDO/"));
}

} // namespace
} // namespace peldo::testing
