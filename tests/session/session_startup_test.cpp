// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles/session_rig.h"
#include "grid/background.h"
#include "support/plain_jpeg.h"
#include "sound/cues.h"
#include "words/added_words.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace peldo::testing {
namespace {

using Stage = Session::Stage;

// With every game file present, start-up minimises the window, sizes the client area and the
// board, then maximises. It reads NOM1, NOM2 and Son, then each option key, plays the intro cue
// without waiting on it, and fills the engine from the dictionaries and the list files.
TEST(SessionStartup, WithEveryFileStartsMaximisedWithTheIntroCueAndTheLayoutLists)
{
    SessionRig rig;
    rig.session.startUp();

    // Compared as a whole list, so the order of these four window steps is part of what is tested.
    EXPECT_EQ(rig.window.log, (QStringList{"minimise", "client 1024x768", "board 8,6 1000x750", "maximise"}));
    EXPECT_EQ(rig.settings.log, QStringList({"read NOM1", "read NOM2", "read Son"}) + optionLog("read "));
    EXPECT_EQ(rig.sound.cues(), std::vector<int>{kCueIntro});
    EXPECT_TRUE(rig.sound.waitedCues().empty());
    WindowRig::showWaitingMessages();
    EXPECT_TRUE(rig.platform.messages.isEmpty());
    EXPECT_EQ(rig.platform.closes, 0);
    EXPECT_EQ(rig.session.stage(), Stage::Running);

    const GameState& state = rig.engine.state();
    for (int length = kMinWordLength; length <= kMaxWordLength; ++length) {
        // For each length, the rig's dictionaries hold two words, with slot 1 made of that many
        // 'B's; for length 5, slot(1) is "BBBBB".
        EXPECT_EQ(state.wordCounts[std::size_t(length)], 2) << length;
        EXPECT_EQ(state.wordTables[length].slot(1), QByteArray(length, 'B'));
    }
    // The dictionary total is checked against the count kept for length 10.
    EXPECT_EQ(state.dictionaryWords, state.wordCounts[10]);
    EXPECT_FALSE(rig.engine.messageShowing());
    EXPECT_EQ(rig.engine.playerOptions(), GameOptions());
    EXPECT_EQ(rig.engine.list(PlayerList::AddedWords), layoutAddedWords());
    EXPECT_TRUE(rig.engine.list(PlayerList::Results).isEmpty());
    EXPECT_EQ(rig.session.playerFolder(), rig.game.path() + QLatin1Char('/'));
    // The background is kept as read and decodes to the picture of the file.
    EXPECT_EQ(rig.engine.state().background.picture().size(), QSize(kBoardWidth, kBoardHeight));
}

// startUp is called again whenever the window is reactivated, such as after a modal box closes;
// only the first call loads anything.
TEST(SessionStartup, RunsOnlyAtTheFirstActivation)
{
    SessionRig rig;
    rig.session.startUp();
    // Changed without a save: a second reading of the lists would bring the word back.
    rig.engine.replaceList(PlayerList::AddedWords, layoutAddedWords().mid(1));
    rig.session.startUp(); // back from a modal box
    EXPECT_EQ(rig.window.log.count(QStringLiteral("maximise")), 1);
    EXPECT_EQ(rig.sound.cues().size(), 1u);
    EXPECT_EQ(rig.engine.list(PlayerList::AddedWords).size(), layoutAddedWords().size() - 1);
}

// Describes one way the game files are unusable; name becomes the test's suffix.
struct MissingCase {
    const char* name;
    QStringList removed;   // deleted from the game folder
    QStringList asFolders; // replaced by a folder of the same name: present but unreadable
    // A function rather than bytes, so each case builds its content when run; a null pointer
    // leaves the rig's picture as it is.
    QByteArray (*background)() = nullptr; // what "G.frd" holds instead of a picture the game can show
};

class SessionMissingFiles : public ::testing::TestWithParam<MissingCase> {};

// Any missing, unreadable or undecodable dictionary or background ends start-up with
// kMissingFilesMessage and one close. The settings still make the round trip: "paul" comes back as
// "PAUL", and the absent NOM2 and Son come back as "JOUEUR 2" and "1".
TEST_P(SessionMissingFiles, ShowOneMessageSaveTheSettingsAndEndTheProgram)
{
    SessionRig rig;
    for (const QString& name : GetParam().removed)
        QFile::remove(rig.gameFile(name));
    for (const QString& name : GetParam().asFolders) {
        QFile::remove(rig.gameFile(name));
        QDir(rig.game.path()).mkdir(name);
    }
    if (GetParam().background)
        rig.writeGameFile(QStringLiteral("G.frd"), GetParam().background());
    // Known list content and a lower-case name let the checks below tell whether the lists were
    // rewritten and whether the settings were read and written back.
    rig.writeGameFile(QStringLiteral("ajouts.frd"), "ARBRE\r\n");
    rig.settings.values[QStringLiteral("NOM1")] = QStringLiteral("paul");

    rig.session.startUp();

    EXPECT_EQ(rig.platform.messages, QStringList{kMissingFilesMessage});
    EXPECT_EQ(rig.platform.closes, 1);
    EXPECT_EQ(rig.session.stage(), Stage::Closed);
    // The settings go back as they were read; the lists are neither read nor written.
    EXPECT_EQ(rig.settings.values.value(QStringLiteral("NOM1")), QStringLiteral("PAUL"));
    EXPECT_EQ(rig.settings.values.value(QStringLiteral("NOM2")), QStringLiteral("JOUEUR 2"));
    EXPECT_EQ(rig.settings.values.value(QStringLiteral("Son")), QStringLiteral("1"));
    EXPECT_EQ(rig.settings.flushes, 1);
    // ajouts.frd keeps "ARBRE\r\n", and neither scores.frd nor the data folder appears, so no list
    // step runs after the abort.
    EXPECT_EQ(SessionRig::readFile(rig.gameFile(QStringLiteral("ajouts.frd"))), "ARBRE\r\n");
    EXPECT_FALSE(QFileInfo::exists(rig.gameFile(QStringLiteral("scores.frd"))));
    EXPECT_FALSE(QFileInfo::exists(rig.dataFolder()));
    // The closing window is neither shown again nor greeted with the intro.
    EXPECT_FALSE(rig.window.log.contains(QStringLiteral("maximise")));
    EXPECT_TRUE(rig.sound.cues().empty());
    EXPECT_FALSE(rig.engine.messageShowing());
}

// The first three cases delete files and the next two put folders in their place. The last four
// give G.frd content that cannot be shown, ending with a JPEG declaring a width one past
// kMaxBackgroundSide.
INSTANTIATE_TEST_SUITE_P(
    Cases, SessionMissingFiles,
    ::testing::Values(MissingCase{"oneDictionary", {"B.frd"}, {}},
                      MissingCase{"backgroundAndADictionary", {"G.frd", "E.frd"}, {}},
                      MissingCase{"allSeven", {"A.frd", "B.frd", "C.frd", "D.frd", "E.frd", "F.frd", "G.frd"}, {}},
                      MissingCase{"unreadableDictionary", {}, {"C.frd"}},
                      MissingCase{"unreadableBackground", {}, {"G.frd"}},
                      // A background that cannot be decoded is as good as missing.
                      MissingCase{"emptyBackground", {}, {}, [] { return QByteArray(); }},
                      MissingCase{"cutBackground", {}, {}, [] { return SessionRig::backgroundJpeg().left(200); }},
                      MissingCase{"backgroundThatIsNoPicture", {}, {}, [] { return QByteArray("GIF89a, or text"); }},
                      MissingCase{"backgroundDeclaringTooWide", {}, {},
                                  [] { return jpegDeclaring(kMaxBackgroundSide + 1, 16, false); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The lines of "ajouts.frd" replace the layout's words, each at its sorted place, and go back to the
// file at the close in list order, each ended by CR LF.
struct AddedWordsCase {
    const char* name;
    // What ajouts.frd holds before start-up.
    QByteArray file;
    // The added-words list expected in the engine, which is also the file's content after the
    // close, with CR LF endings.
    QStringList list;
};

class SessionAddedWords : public ::testing::TestWithParam<AddedWordsCase> {};

TEST_P(SessionAddedWords, FileLinesBecomeTheSortedListAndGoBackWithCrLf)
{
    SessionRig rig;
    rig.writeGameFile(QStringLiteral("ajouts.frd"), GetParam().file);
    rig.session.startUp();
    ASSERT_EQ(rig.engine.list(PlayerList::AddedWords), GetParam().list);

    // The dictionary panel opens.
    rig.engine.refreshList(PlayerList::AddedWords);
    // The size counts the list entries plus 6 * 2 words from the rig's dictionaries; with three
    // entries that is 3 + 12 = 15.
    EXPECT_EQ(rig.engine.dictionarySize(), int(GetParam().list.size()) + 6 * 2);

    rig.session.closeDown();
    // Rebuilt from the expected list, so the close must write in list order: the file
    // "TERRE\nARBRE\nMAISON" comes back as "ARBRE\r\nMAISON\r\nTERRE\r\n".
    QByteArray written;
    for (const QString& entry : GetParam().list)
        written += entry.toLatin1() + "\r\n";
    EXPECT_EQ(SessionRig::readFile(rig.gameFile(QStringLiteral("ajouts.frd"))), written);
}

// Empty lines are entries and sort first, duplicates stay, and case is kept but ignored when
// sorting, so "abri" comes before "ARBRE".
INSTANTIATE_TEST_SUITE_P(
    Cases, SessionAddedWords,
    ::testing::Values(
        AddedWordsCase{"sortedWhateverTheFileOrder", "TERRE\r\nARBRE\r\nMAISON\r\n", {"ARBRE", "MAISON", "TERRE"}},
        AddedWordsCase{"lineFeedsOnlyAndNoLastEnd", "TERRE\nARBRE\nMAISON", {"ARBRE", "MAISON", "TERRE"}},
        AddedWordsCase{"duplicatesKept", "TERRE\r\nARBRE\r\nTERRE\r\n", {"ARBRE", "TERRE", "TERRE"}},
        AddedWordsCase{"emptyLinesAreEntries", "TERRE\r\n\r\nARBRE\n\n", {"", "", "ARBRE", "TERRE"}},
        AddedWordsCase{"lowerCaseKeptAndSortedIgnoringCase", "TERRE\r\nabri\r\nARBRE\r\nbol\r\n",
                       {"abri", "ARBRE", "bol", "TERRE"}},
        AddedWordsCase{"emptyFileGivesAnEmptyList", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SessionStartup, ResultsFileFillsTheResultsList)
{
    SessionRig rig;
    rig.writeGameFile(QStringLiteral("scores.frd"), "Le 13/12/2001 B\r\nLe 02/01/2002 A\r\n");
    rig.session.startUp();
    // The results are sorted as text too: "Le 02/01/2002 A" is placed before "Le 13/12/2001 B",
    // reversing the file's order.
    EXPECT_EQ(rig.engine.list(PlayerList::Results), (QStringList{"Le 02/01/2002 A", "Le 13/12/2001 B"}));
}

// The current folder is switched to a temporary one holding a decoy ajouts.frd; every read and
// write must still go to the rig's game folder.
TEST(SessionStartup, FindsAndWritesEveryFileBesideTheExecutableWhateverTheCurrentFolder)
{
    SessionRig rig;
    QTemporaryDir elsewhere;
    QFile decoy(QDir(elsewhere.path()).filePath(QStringLiteral("ajouts.frd")));
    ASSERT_TRUE(decoy.open(QIODevice::WriteOnly));
    decoy.write("DECOY\r\n");
    decoy.close();
    rig.writeGameFile(QStringLiteral("ajouts.frd"), "ARBRE\r\n");
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));

    rig.session.startUp();
    // Showing the win message records a result line, which the close then writes to scores.frd.
    rig.engine.showMessage(true, QStringLiteral("JOUEUR 1"));
    rig.session.closeDown();
    // Set back right after the close, before elsewhere is removed at the end of the scope.
    QDir::setCurrent(previous);

    EXPECT_TRUE(rig.platform.messages.isEmpty());
    EXPECT_EQ(rig.engine.list(PlayerList::AddedWords), QStringList{"ARBRE"});
    EXPECT_EQ(SessionRig::readFile(rig.gameFile(QStringLiteral("scores.frd"))), "Le 13/12/2001 JOUEUR 1\r\n");
    // The temporary folder ends holding only the decoy, whose content is unchanged.
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files), QStringList{"ajouts.frd"});
    EXPECT_EQ(SessionRig::readFile(decoy.fileName()), "DECOY\r\n");
}

} // namespace
} // namespace peldo::testing
