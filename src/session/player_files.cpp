// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/player_files.h"

#include "session/settings_store.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>

namespace peldo {
namespace {

// An empty folder means no override is set.
struct DataFolderOverride {
    QString folder;
    QString oldFolder;
};

// The single shared override, read by both data-folder functions and replaced by
// setPlayerDataFolderForTesting.
DataFolderOverride& dataFolderOverride()
{
    static DataFolderOverride folders;
    return folders;
}

// An empty folder stays empty, so callers can still test it for emptiness; "a/b" becomes "a/b/".
QString withSeparator(QString folder)
{
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString userDataFolder(const QString& name)
{
    return withSeparator(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') +
                         name);
}

} // namespace

QString playerDataFolder()
{
    if (!dataFolderOverride().folder.isEmpty())
        return dataFolderOverride().folder;
    return userDataFolder(settingsFolderName());
}

// While an override is set, its old folder is returned even when empty. An empty oldData is then
// skipped by listToRead.
QString oldPlayerDataFolder()
{
    if (!dataFolderOverride().folder.isEmpty())
        return dataFolderOverride().oldFolder;
    return userDataFolder(QStringLiteral("QUILVANE PELDO"));
}

void setPlayerDataFolderForTesting(const QString& folder, const QString& oldFolder)
{
    // Paths are normalised before the separator is added. An empty path stays empty, so passing an
    // empty folder removes the override.
    const auto clean = [](const QString& path) { return withSeparator(path.isEmpty() ? path : QDir::cleanPath(path)); };
    dataFolderOverride() = {clean(folder), clean(oldFolder)};
}

bool canCreateFilesIn(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    // QTemporaryFile replaces the X's with a unique name and removes the file when it goes out of
    // scope, so the probe leaves nothing behind.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-test-XXXXXX")));
    return probe.open();
}

PlayerFolders playerFolders(const GameFiles& files, bool gameFolderWritable, const QString& dataFolder,
                            const QString& oldDataFolder)
{
    PlayerFolders folders;
    folders.data = withSeparator(dataFolder);
    folders.oldData = withSeparator(oldDataFolder);
    if (files.layout == GameLayout::Portable) {
        folders.game = withSeparator(files.dataFolder);
        // A portable game saves beside itself when that folder is writable, or when there is no
        // data folder to fall back on. For example, a read-only game folder with data
        // "/home/u/.local/share/QUILVANE/" saves to that data folder.
        folders.save = gameFolderWritable || folders.data.isEmpty() ? folders.game : folders.data;
    } else {
        folders.save = folders.data;
    }
    return folders;
}

PlayerFolders playerFolders()
{
    const GameFiles files = findGameFiles();
    // Only a portable game's folder is probed, since an installed game never saves there.
    const bool writable = files.layout == GameLayout::Portable && canCreateFilesIn(files.dataFolder);
    return playerFolders(files, writable, playerDataFolder(), oldPlayerDataFolder());
}

QString listToRead(const PlayerFolders& folders, const QString& fileName)
{
    // The save folder comes first. Empty folders and duplicates are skipped.
    QStringList candidates{folders.save};
    for (const QString& folder : {folders.game, folders.data}) {
        if (!folder.isEmpty() && !candidates.contains(folder))
            candidates.append(folder);
    }
    // The old folder is consulted only when the data folder holds no copy of this file.
    if (!folders.oldData.isEmpty() && !QFileInfo::exists(folders.data + fileName))
        candidates.append(folders.oldData);

    QString chosen;
    QDateTime newest;
    for (const QString& folder : std::as_const(candidates)) {
        const QFileInfo file(folder + fileName);
        // Only a strictly newer file replaces the current choice, so on equal times the earlier
        // candidate, `save` first, is kept.
        if (file.exists() && (chosen.isEmpty() || file.lastModified() > newest)) {
            chosen = file.filePath();
            newest = file.lastModified();
        }
    }
    return chosen.isEmpty() ? folders.save + fileName : chosen;
}

} // namespace peldo
