// SPDX-License-Identifier: GPL-3.0-or-later
// The players' lists (added words, results) reach the disk as they change, and a damaged or unreadable list
// loses nothing.
#include "doubles/match_rig.h"
#include "doubles/session_rig.h"
#include "support/broken_writes.h"
#include "support/qstring_printer.h"
#include "words/added_words.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>

namespace peldo::testing {
namespace {

// Records which lists the engine says have changed.
struct RecordingKeeper : ListKeeper {
    void listChanged(PlayerList list) override { changed.push_back(list); }
    std::vector<PlayerList> changed;
};

using L = PlayerList;

// Every change of a player's list is told at once: a word added or deleted, a result recorded or deleted.
// A delete button pressed with nothing selected (index -1) changes nothing and tells nothing.
TEST(PlayerLists, EveryChangeIsToldAtOnce)
{
    MatchRig rig;
    RecordingKeeper keeper;
    rig.engine.setListKeeper(&keeper);
    rig.changeOptions([](GameOptions& o) { o.addWordsDuringGame = true; });
    rig.start(QStringLiteral("BATEAU"));
    rig.platform.answers = {true};
    rig.propose(QStringLiteral("BALLON"));
    ASSERT_TRUE(rig.engine.list(L::AddedWords).contains(QStringLiteral("BALLON")));
    EXPECT_EQ(keeper.changed, std::vector<L>{L::AddedWords});

    rig.engine.removeListEntry(L::AddedWords, -1);
    rig.engine.removeListEntry(L::Results, -1);
    EXPECT_EQ(keeper.changed.size(), 1u);

    rig.engine.showMessage(true, QStringLiteral("JOUEUR 1 a réalisé 50 points en 1 grille"));
    rig.engine.removeListEntry(L::AddedWords, 0);
    rig.engine.removeListEntry(L::Results, 0);
    EXPECT_EQ(keeper.changed, (std::vector<L>{L::AddedWords, L::Results, L::AddedWords, L::Results}));
}

// The lists reach the disk as they change, before any close: a crash loses nothing.
TEST(PlayerLists, ReachTheDiskAsTheyChange)
{
    SessionRig rig;
    rig.writeGameFile(QStringLiteral("ajouts.frd"), "ARBRE\r\nTERRE\r\n");
    rig.session.startUp();
    const QString added = rig.gameFile(QStringLiteral("ajouts.frd"));
    const QString results = rig.gameFile(QStringLiteral("scores.frd"));

    rig.engine.showMessage(true, QStringLiteral("JOUEUR 1"));
    EXPECT_EQ(SessionRig::readFile(results), "Le 13/12/2001 JOUEUR 1\r\n");
    rig.engine.removeListEntry(L::AddedWords, 0);
    EXPECT_EQ(SessionRig::readFile(added), "TERRE\r\n");
    rig.engine.removeListEntry(L::Results, 0);
    EXPECT_EQ(SessionRig::readFile(results), "");
    WindowRig::showWaitingMessages();
    EXPECT_TRUE(rig.platform.messages.isEmpty());
    EXPECT_EQ(rig.session.stage(), Session::Stage::Running);
}

// A list file that could not be read at start-up is never overwritten, not even as the list changes.
TEST(PlayerLists, AnUnreadableListIsNotOverwrittenAsItChanges)
{
    SessionRig rig;
    QDir(rig.game.path()).mkdir(QStringLiteral("scores.frd")); // a folder where the file should be
    rig.session.startUp();
    rig.engine.showMessage(true, QStringLiteral("JOUEUR 1"));
    EXPECT_TRUE(QFileInfo(rig.gameFile(QStringLiteral("scores.frd"))).isDir());
    // Told once, as the game starts: the change meets the same cause.
    WindowRig::showWaitingMessages();
    ASSERT_EQ(rig.platform.messages.size(), 1);
    EXPECT_TRUE(rig.platform.messages[0].contains(QStringLiteral("un dossier porte ce nom")));
}

// A block of zeros in a list file (a crash, a bad disk) loses no entry at the next start and close.
TEST(PlayerLists, EntriesAfterANulByteSurviveAStartAndAClose)
{
    SessionRig rig;
    rig.writeGameFile(QStringLiteral("ajouts.frd"), QByteArray("ABRICOT\r\nBATEAU\r\n\0CAROTTE\r\nDINDON\r\n", 34));
    rig.session.startUp();
    rig.session.closeDown();
    EXPECT_EQ(SessionRig::readFile(rig.gameFile(QStringLiteral("ajouts.frd"))),
              "ABRICOT\r\nBATEAU\r\nCAROTTE\r\nDINDON\r\n");
}

// What a player does in one window, through the same routines as the window's buttons and questions.
struct Player {
    WindowRig& window;

    // "Oui" to the add-word question, in a grid whose secret starts with the word's letter.
    void addWord(const QString& word)
    {
        GameOptions options = window.engine.playerOptions();
        options.addWordsDuringGame = true;
        window.engine.setOptions(options);
        window.engine.state().secret = word.left(1).toLatin1() + "ZZZZZ";
        window.platform.answers = {true};
        window.engine.submitRow(word.toLatin1());
    }
    void win(const QString& text) { window.engine.showMessage(true, text); }
    void deleteWord(const QString& word) { deleteLine(L::AddedWords, word); }
    void deleteResult(const QString& line) { deleteLine(L::Results, line); }

    void deleteLine(PlayerList list, const QString& entry)
    {
        const int index = int(window.engine.list(list).indexOf(entry));
        ASSERT_GE(index, 0) << entry.toStdString() << " is not shown";
        window.engine.removeListEntry(list, index);
    }
};

// Two windows of the game open on the same player, over one game folder.
struct TwoWindows : GameFolders {
    TwoWindows()
    {
        writeGameFile(QStringLiteral("ajouts.frd"), "ARBRE\r\nTERRE\r\n");
        writeGameFile(QStringLiteral("scores.frd"), "Le 01/01/2001 ANCIEN\r\n");
        first.session.startUp();
        second.session.startUp();
    }
    QByteArray added() const { return readFile(gameFile(QStringLiteral("ajouts.frd"))); }
    QByteArray results() const { return readFile(gameFile(QStringLiteral("scores.frd"))); }

    WindowRig first;
    WindowRig second;
};

// How the two windows end: each closed in turn, or the second never closed (killed, or the power cut).
enum class Ending { FirstClosesFirst, SecondClosesFirst, SecondIsKilled };

class TwoWindowsOnOnePlayer : public ::testing::TestWithParam<Ending> {};

// Additions, deletions and wins in both windows, interleaved: every window's changes reach the file, whatever
// the order of the closes, and neither window's close takes back what the other did.
TEST_P(TwoWindowsOnOnePlayer, KeepEveryChangeOfBoth)
{
    TwoWindows rig;
    Player first{rig.first};
    Player second{rig.second};

    first.addWord(QStringLiteral("MAISON"));
    second.addWord(QStringLiteral("BALLON"));
    first.deleteWord(QStringLiteral("TERRE"));
    second.win(QStringLiteral("JOUEUR 2 a endGrid"));
    first.win(QStringLiteral("JOUEUR 1 a endGrid"));
    second.deleteWord(QStringLiteral("ARBRE"));
    second.deleteResult(QStringLiteral("Le 01/01/2001 ANCIEN"));
    first.addWord(QStringLiteral("CHEVAL"));

    const QByteArray union_ = "BALLON\r\nCHEVAL\r\nMAISON\r\n";
    const QByteArray wins = "Le 13/12/2001 JOUEUR 1 a endGrid\r\nLe 13/12/2001 JOUEUR 2 a endGrid\r\n";
    EXPECT_EQ(rig.added(), union_);
    EXPECT_EQ(rig.results(), wins);

    // A panel opened shows what the other window did meanwhile.
    rig.second.engine.refreshList(L::AddedWords);
    EXPECT_EQ(rig.second.engine.list(L::AddedWords), (QStringList{"BALLON", "CHEVAL", "MAISON"}));
    // Two words of each length in the dictionary, and the three added words.
    EXPECT_EQ(rig.second.engine.dictionarySize(), 15);
    rig.first.engine.refreshList(L::Results);
    EXPECT_EQ(rig.first.engine.list(L::Results),
              (QStringList{"Le 13/12/2001 JOUEUR 1 a endGrid", "Le 13/12/2001 JOUEUR 2 a endGrid"}));

    switch (GetParam()) {
    case Ending::FirstClosesFirst:
        rig.first.session.closeDown();
        rig.second.session.closeDown();
        break;
    case Ending::SecondClosesFirst:
        rig.second.session.closeDown();
        rig.first.session.closeDown();
        break;
    case Ending::SecondIsKilled:
        rig.first.session.closeDown();
        break;
    }
    EXPECT_EQ(rig.added(), union_);
    EXPECT_EQ(rig.results(), wins);
    WindowRig::showWaitingMessages();
    EXPECT_TRUE(rig.first.platform.messages.isEmpty()) << rig.first.platform.messages.join(u'\n').toStdString();
    EXPECT_TRUE(rig.second.platform.messages.isEmpty()) << rig.second.platform.messages.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Endings, TwoWindowsOnOnePlayer,
                         ::testing::Values(Ending::FirstClosesFirst, Ending::SecondClosesFirst, Ending::SecondIsKilled),
                         [](const auto& info) {
                             switch (info.param) {
                             case Ending::FirstClosesFirst: return "firstClosesFirst";
                             case Ending::SecondClosesFirst: return "secondClosesFirst";
                             case Ending::SecondIsKilled: return "secondIsKilled";
                             }
                             return "?";
                         });

// A window that has not changed a list since another window saved it does not take it back at its close.
TEST(TwoWindowsOnOnePlayer, AWindowThatChangedNothingKeepsWhatTheOtherSaved)
{
    TwoWindows rig;
    Player{rig.second}.addWord(QStringLiteral("BALLON"));
    Player{rig.second}.deleteWord(QStringLiteral("ARBRE"));
    rig.second.session.closeDown();
    rig.first.session.closeDown();
    EXPECT_EQ(rig.added(), "BALLON\r\nTERRE\r\n");
}

// A lock left behind beside a list (a game that ended while saving, on this machine or another) is taken over.
enum class LeftLock { ByAProcessThatEnded, LongAgoOnAnotherMachine };

class StaleLock : public ::testing::TestWithParam<LeftLock> {};

TEST_P(StaleLock, IsTakenOverAndTheChangeSaved)
{
    SessionRig rig;
    rig.session.startUp();
    QFile lock(rig.gameFile(QStringLiteral("scores.frd.lock")));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    if (GetParam() == LeftLock::ByAProcessThatEnded) {
        QProcess ended;
        ended.start(QStringLiteral("true"), {});
        ASSERT_TRUE(ended.waitForStarted());
        const qint64 pid = ended.processId();
        ASSERT_TRUE(ended.waitForFinished());
        lock.write(QByteArray::number(pid) + "\nquilvane-peldo\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    } else {
        lock.write("4242\nquilvane-peldo\nanother-machine.example\n");
        ASSERT_TRUE(lock.flush());
        ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    lock.close();

    Player{rig}.win(QStringLiteral("JOUEUR 1 a endGrid"));
    EXPECT_EQ(SessionRig::readFile(rig.gameFile(QStringLiteral("scores.frd"))), "Le 13/12/2001 JOUEUR 1 a endGrid\r\n");
    EXPECT_FALSE(QFileInfo::exists(lock.fileName()));
    WindowRig::showWaitingMessages();
    EXPECT_TRUE(rig.platform.messages.isEmpty()) << rig.platform.messages.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Locks, StaleLock,
                         ::testing::Values(LeftLock::ByAProcessThatEnded, LeftLock::LongAgoOnAnotherMachine),
                         [](const auto& info) {
                             return info.param == LeftLock::ByAProcessThatEnded ? "byAProcessThatEnded"
                                                                                : "longAgoOnAnotherMachine";
                         });

// A change that cannot be saved is told at once, naming the file and why, and is not said to be saved; the word
// stays for this session. The same cause is told once; the close still says what could not be saved.
enum class SaveFailure { DiskFull, FolderInThePlace, PathThroughAPlainFile, ListOverItsCap };

struct FailureCase {
    SaveFailure way;
    const char* cause; // as the player reads it
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.cause; }

class SaveFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(SaveFailures, AreToldAtOnceAndOnce)
{
    SessionRig rig;
    const QString added = rig.gameFile(QStringLiteral("ajouts.frd"));
    QStringList many;
    for (int i = 0; i < 1000; ++i)
        many.append(QStringLiteral("MOT%1").arg(i, 4, 10, QLatin1Char('0')));
    if (GetParam().way == SaveFailure::ListOverItsCap) {
        QFile huge(added);
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(kMaxListFileBytes + 1)); // sparse
    } else {
        rig.writeGameFile(QStringLiteral("ajouts.frd"), joinListText(many));
    }
    rig.session.startUp();
    switch (GetParam().way) {
    case SaveFailure::DiskFull:
        break;
    case SaveFailure::FolderInThePlace:
        QFile::remove(added);
        breakWrite(BrokenWrite::NameTakenByAFolder, rig.game.path(), QStringLiteral("ajouts.frd"));
        break;
    case SaveFailure::PathThroughAPlainFile:
        QFile::remove(added);
        breakWrite(BrokenWrite::PathThroughAPlainFile, rig.game.path(), QStringLiteral("ajouts.frd"));
        break;
    case SaveFailure::ListOverItsCap:
        break;
    }
    const auto before = folderContent(rig.game.path());
    Player player{rig};
    {
        std::unique_ptr<FileSizeLimit> full;
        if (GetParam().way == SaveFailure::DiskFull)
            full = std::make_unique<FileSizeLimit>(kBrokenWriteRoom);
        player.addWord(QStringLiteral("BALLON"));
        WindowRig::showWaitingMessages();
        ASSERT_EQ(rig.platform.messages.size(), 1) << rig.platform.messages.join(u'\n').toStdString();
        const QString told = rig.platform.messages[0];
        EXPECT_TRUE(told.contains(QStringLiteral("\"%1\"").arg(added))) << told.toStdString();
        EXPECT_TRUE(told.contains(QString::fromUtf8(GetParam().cause))) << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("ne sont gardés que pour cette partie"))) << told.toStdString();
        // The word counts for this session: it is shown, and accepted again without a question.
        EXPECT_TRUE(rig.engine.list(L::AddedWords).contains(QStringLiteral("BALLON")));
        rig.platform.questions.clear();
        rig.engine.submitRow("BALLON");
        EXPECT_TRUE(rig.platform.questions.isEmpty());

        player.addWord(QStringLiteral("BATEAU"));
        WindowRig::showWaitingMessages();
        EXPECT_EQ(rig.platform.messages.size(), 1) << rig.platform.messages.join(u'\n').toStdString();
        EXPECT_EQ(folderContent(rig.game.path()), before);
        rig.session.closeDown();
    }
    EXPECT_EQ(folderContent(rig.game.path()).value(QStringLiteral("ajouts.frd")), before.value(QStringLiteral("ajouts.frd")));
    ASSERT_EQ(rig.platform.messages.size(), 2);
    EXPECT_TRUE(rig.platform.messages[1].contains(QStringLiteral("\"%1\"").arg(added)));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SaveFailures,
    ::testing::Values(FailureCase{SaveFailure::DiskFull, "fichier trop volumineux"},
                      FailureCase{SaveFailure::FolderInThePlace, "dossier"},
                      FailureCase{SaveFailure::PathThroughAPlainFile, "dossier"},
                      FailureCase{SaveFailure::ListOverItsCap, "16 Mo"}),
    [](const auto& info) {
        switch (info.param.way) {
        case SaveFailure::DiskFull: return "diskFull";
        case SaveFailure::FolderInThePlace: return "folderInThePlace";
        case SaveFailure::PathThroughAPlainFile: return "pathThroughAPlainFile";
        case SaveFailure::ListOverItsCap: return "listOverItsCap";
        }
        return "?";
    });

// A win that cannot be saved is told too, after the win's own message.
TEST(SaveFailures, AWinThatCannotBeSavedIsToldAtOnce)
{
    SessionRig rig;
    rig.session.startUp();
    QDir(rig.game.path()).mkdir(QStringLiteral("scores.frd"));
    rig.engine.showMessage(true, QStringLiteral("JOUEUR 1 a endGrid"));
    EXPECT_EQ(rig.view.message, QStringLiteral("JOUEUR 1 a endGrid"));
    WindowRig::showWaitingMessages();
    ASSERT_EQ(rig.platform.messages.size(), 1);
    EXPECT_TRUE(rig.platform.messages[0].contains(rig.gameFile(QStringLiteral("scores.frd"))));
}

// Byte-order marks: skipped, or read as the UTF-16 they announce, and the list written back in the game's code page
// with none. A UTF-16 file the code page cannot hold is told at start-up and left as it is.
struct MarkCase {
    const char* name;
    QByteArray file;
    QStringList shown;
    QByteArray afterClose;
};

QByteArray utf16(const QString& text)
{
    return QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

class ByteOrderMarks : public ::testing::TestWithParam<MarkCase> {};

TEST_P(ByteOrderMarks, AreNeverWrittenIntoAnEntry)
{
    const MarkCase& c = GetParam();
    SessionRig rig;
    rig.writeGameFile(QStringLiteral("ajouts.frd"), c.file);
    rig.session.startUp();
    EXPECT_EQ(rig.engine.list(L::AddedWords), c.shown);
    WindowRig::showWaitingMessages();
    const bool refused = c.afterClose == c.file;
    ASSERT_EQ(rig.platform.messages.size(), refused ? 1 : 0);
    if (refused) {
        EXPECT_TRUE(rig.platform.messages[0].contains(QStringLiteral("UTF-16")));
    }
    rig.session.closeDown();
    EXPECT_EQ(SessionRig::readFile(rig.gameFile(QStringLiteral("ajouts.frd"))), c.afterClose);
    // Nothing was changed, so nothing more is said at the close.
    EXPECT_EQ(rig.platform.messages.size(), refused ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ByteOrderMarks,
    ::testing::Values(
        MarkCase{"utf8", "\xEF\xBB\xBF" "TERRE\r\nARBRE\r\n", {"ARBRE", "TERRE"}, "ARBRE\r\nTERRE\r\n"},
        MarkCase{"utf16", utf16(QString::fromUtf8("TERRE\r\nÉTÉ\r\nARBRE")), {"ARBRE", QString::fromUtf8("ÉTÉ"), "TERRE"},
                 "ARBRE\r\n\xC9T\xC9\r\nTERRE\r\n"},
        MarkCase{"utf16ThatTheCodePageCannotHold", utf16(QString::fromUtf8("TERRE\r\nΩMÉGA")), layoutAddedWords(),
                 utf16(QString::fromUtf8("TERRE\r\nΩMÉGA"))}),
    [](const auto& info) { return std::string(info.param.name); });

// A list longer than what the game keeps in memory is told at start-up, naming the file; a change is saved and
// every line the game does not show stays in the file.
TEST(PlayerLists, AListLongerThanWhatIsKeptIsToldAndKeptWhole)
{
    SessionRig rig;
    QByteArray lines;
    for (int i = 0; i <= kMaxListEntries; ++i) {
        char word[] = "AAAA";
        for (int k = 3, n = i; k >= 0; --k, n /= 26)
            word[k] = char('A' + n % 26);
        lines += QByteArray(word) + "\r\n";
    }
    const QString added = rig.gameFile(QStringLiteral("ajouts.frd"));
    rig.writeGameFile(QStringLiteral("ajouts.frd"), lines);
    rig.session.startUp();
    EXPECT_EQ(rig.engine.list(L::AddedWords).size(), kMaxListEntries);
    WindowRig::showWaitingMessages();
    ASSERT_EQ(rig.platform.messages.size(), 1);
    EXPECT_TRUE(rig.platform.messages[0].contains(QStringLiteral("\"%1\"").arg(added)));
    EXPECT_TRUE(rig.platform.messages[0].contains(QStringLiteral("100 000")));

    Player{rig}.addWord(QStringLiteral("BALLON"));
    EXPECT_EQ(SessionRig::readFile(added), "BALLON\r\n" + lines);
    EXPECT_TRUE(rig.engine.list(L::AddedWords).contains(QStringLiteral("BALLON")));
    rig.session.closeDown();
    EXPECT_EQ(SessionRig::readFile(added), "BALLON\r\n" + lines);
    EXPECT_EQ(rig.platform.messages.size(), 1);
}

} // namespace
} // namespace peldo::testing
