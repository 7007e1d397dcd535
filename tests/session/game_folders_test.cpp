// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game reads its own files, and where it reads and writes the player's lists: portable or
// installed, its folder writable or not (root writes in a folder whose permission bits say read-only).
#include "session/player_files.h"
#include "support/qstring_printer.h"
#include "words/app_folder.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

namespace peldo::testing {
namespace {

// A file written `minutesAgo` minutes ago. Ages count from one moment of the run, so two files of the same age
// have exactly the same time.
void writeFile(const QString& path, const QByteArray& bytes, int minutesAgo = 0)
{
    static const QDateTime now = QDateTime::currentDateTime();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    ASSERT_TRUE(file.flush()); // before the time is set, or the write would set it again
    ASSERT_TRUE(
        file.setFileTime(now.addSecs(-60 * minutesAgo), QFileDevice::FileModificationTime));
}

// An installed game (prefix/bin with the data folder where the install puts it), a game unpacked in a folder
// of its own, and the player's data folders, the executable's folder pointing at one of the two games.
struct Machine {
    explicit Machine(GameLayout layout)
    {
        const QString data = layout == GameLayout::Portable ? portable() : installedDataFolder(installedBin());
        writeFile(data + QStringLiteral("G.frd"), "picture");
        QDir().mkpath(installedBin());
        setExecutableFolderForTesting(layout == GameLayout::Portable ? portable() : installedBin());
        setPlayerDataFolderForTesting(dataFolder(), oldDataFolder());
    }
    ~Machine()
    {
        setExecutableFolderForTesting(QString());
        setPlayerDataFolderForTesting(QString());
    }

    QString path(const char* folder) const { return root.filePath(QLatin1String(folder)) + QLatin1Char('/'); }
    QString installedBin() const { return path("usr/bin"); }
    QString portable() const { return path("jeux/quilvane"); }
    QString dataFolder() const { return path("home/QUILVANE"); }
    QString oldDataFolder() const { return path("home/QUILVANE PELDO"); }

    QTemporaryDir root;
};

TEST(GameFiles, BesideTheExecutableFirstThenTheInstalledDataFolder)
{
    QTemporaryDir root;
    const QString bin = root.filePath(QStringLiteral("usr/games")) + QLatin1Char('/');
    const QString installed = installedDataFolder(bin);
    ASSERT_TRUE(QDir().mkpath(bin));
    EXPECT_TRUE(installed.startsWith(root.path() + QLatin1Char('/')));
    EXPECT_TRUE(installed.endsWith(QStringLiteral("/quilvane-peldo/")));

    // Neither: taken as portable, so the missing files are reported beside the executable.
    EXPECT_EQ(findGameFiles(bin).layout, GameLayout::Portable);
    EXPECT_EQ(findGameFiles(bin).dataFolder, bin);

    ASSERT_TRUE(QDir().mkpath(installed));
    EXPECT_EQ(findGameFiles(bin).layout, GameLayout::Installed);
    EXPECT_EQ(findGameFiles(bin).dataFolder, installed);

    // A player's list beside the executable is not game data; any one of the seven needed files is.
    writeFile(bin + QStringLiteral("ajouts.frd"), "MOT\r\n");
    EXPECT_EQ(findGameFiles(bin).layout, GameLayout::Installed);
    writeFile(bin + QStringLiteral("C.frd"), "x");
    EXPECT_EQ(findGameFiles(bin).layout, GameLayout::Portable);
    EXPECT_EQ(findGameFiles(bin).dataFolder, bin);
}

enum class Where { None, Game, Data, OldData };

struct ListCase {
    const char* name;
    GameLayout layout;
    bool gameFolderWritable; // a read-only folder is still writable for root
    // Age in minutes of the list's copy in each folder; nothing when there is no copy.
    std::optional<int> game, data, oldData;
    Where save;
    Where read;
};

void PrintTo(const ListCase& c, std::ostream* out)
{
    *out << c.name;
}

constexpr auto P = GameLayout::Portable;
constexpr auto I = GameLayout::Installed;
constexpr std::nullopt_t no = std::nullopt;

const ListCase kListCases[] = {
    {"portableWritable", P, true, 5, no, no, Where::Game, Where::Game},
    {"portableWritableFirstRun", P, true, no, no, no, Where::Game, Where::None},
    {"portableReadOnlyCarriesTheGamesListOver", P, false, 5, no, no, Where::Data, Where::Game},
    {"portableReadOnlyReadsWhatItSavedLast", P, false, 50, 5, no, Where::Data, Where::Data},
    {"portableReadOnlyForRootSavesBesideTheGame", P, true, 5, 50, no, Where::Game, Where::Game},
    {"portableWritableAgainReadsTheDataFolder", P, true, 50, 5, no, Where::Game, Where::Data},
    {"portableWritableSameAgeKeepsItsOwn", P, true, 5, 5, no, Where::Game, Where::Game},
    {"portableReadsAnOldDataFolder", P, false, 50, no, 5, Where::Data, Where::OldData},
    {"installed", I, false, no, 5, no, Where::Data, Where::Data},
    {"installedForRootNeverWritesTheTree", I, true, no, 5, no, Where::Data, Where::Data},
    {"installedIgnoresListsBesideTheExecutable", I, true, 1, 50, no, Where::Data, Where::Data},
    {"installedReadsTheOldFolderWhenTheNewIsEmpty", I, false, no, no, 5, Where::Data, Where::OldData},
    {"installedOldFolderOnlyWhenTheNewIsEmpty", I, false, no, 50, 5, Where::Data, Where::Data},
    {"installedFirstRun", I, false, no, no, no, Where::Data, Where::None},
};

class PlayerLists : public ::testing::TestWithParam<ListCase> {};

TEST_P(PlayerLists, AreReadFromTheCopyWrittenLastAndSavedByTheLayoutsRule)
{
    const ListCase& c = GetParam();
    Machine machine(c.layout);
    const QString game = executableFolder();
    const auto folderOf = [&](Where where) {
        switch (where) {
        case Where::Game:
            return game;
        case Where::Data:
            return machine.dataFolder();
        case Where::OldData:
            return machine.oldDataFolder();
        case Where::None:
            break;
        }
        return QString();
    };
    const QString file = QLatin1String(kAddedWordsFile);
    if (c.game)
        writeFile(game + file, "JEU\r\n", *c.game);
    if (c.data) writeFile(machine.dataFolder()
        + file, "DONNEES\r\n", *c.data);
    if (c.oldData) writeFile(machine.oldDataFolder()
        + file, "ANCIEN\r\n", *c.oldData);

    const GameFiles files = findGameFiles();
    ASSERT_EQ(files.layout, c.layout);
    const PlayerFolders folders = playerFolders(files, c.gameFolderWritable, playerDataFolder(), oldPlayerDataFolder());
    EXPECT_EQ(folders.save, folderOf(c.save));
    EXPECT_EQ(listToRead(folders, file), (c.read == Where::None ? folders.save : folderOf(c.read)) + file);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PlayerLists, ::testing::ValuesIn(kListCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace peldo::testing
