// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/player_files.h"

#include "words/sorted_list.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>

namespace peldo {
namespace {

QString& dataFolderOverride()
{
    static QString folder;
    return folder;
}

QString withSeparator(QString folder)
{
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace

QString playerDataFolder()
{
    if (!dataFolderOverride().isEmpty())
        return dataFolderOverride();
    return withSeparator(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

void setPlayerDataFolderForTesting(const QString& folder)
{
    dataFolderOverride() = withSeparator(folder.isEmpty() ? QString() : QDir::cleanPath(folder));
}

bool canCreateFilesIn(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".write-test-XXXXXX")));
    return probe.open();
}

QString choosePlayerFolder(const QString& executableFolder, const QString& dataFolder)
{
    if (canCreateFilesIn(executableFolder) || dataFolder.isEmpty())
        return withSeparator(executableFolder);
    return withSeparator(dataFolder);
}

ListFileStatus loadListInto(Controls& controls, Ctl list, const QString& path)
{
    ListFileContent content = readListFile(path);
    if (content.status != ListFileStatus::Read)
        return content.status;
    // Sorted first (stably, as the list inserts equal entries after each other), so each entry
    // goes in at the end instead of shifting the ones already there.
    std::stable_sort(content.lines.begin(), content.lines.end(),
                     [](const QString& a, const QString& b) { return compareListEntries(a, b) < 0; });
    controls.clearItems(list);
    for (const QString& line : std::as_const(content.lines))
        controls.addItem(list, line);
    return ListFileStatus::Read;
}

bool saveList(const Controls& controls, Ctl list, const QString& path, QString* error)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("le dossier \"%1\" ne peut pas être créé").arg(folder);
        return false;
    }
    return writeListFile(path, controls.items(list), error);
}

} // namespace peldo
