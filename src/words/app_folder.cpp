// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/app_folder.h"

#include "words/dictionary_format.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef PELDO_DATA_FROM_BINDIR
#define PELDO_DATA_FROM_BINDIR "../share/quilvane-peldo"
#endif

namespace peldo {
namespace {

QString& folderOverride()
{
    static QString folder;
    return folder;
}

QString withSeparator(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// Whether any of the seven files that the game cannot run without lies in `folder`.
bool holdsGameData(const QString& folder)
{
    if (QFileInfo::exists(folder + QStringLiteral("G.frd")))
        return true;
    for (int length = kMinWordLength; length <= kMaxWordLength; ++length) {
        if (QFileInfo::exists(folder + QLatin1Char(dictionaryFileLetter(length)) + QStringLiteral(".frd")))
            return true;
    }
    return false;
}

} // namespace

QString executableFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    // The binary with every link resolved. Qt reads the same link, but only once an application object exists;
    // the command line is read before that.
    if (!QCoreApplication::instance())
        return withSeparator(
            QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2));
    return withSeparator(QCoreApplication::applicationDirPath());
}

void setExecutableFolderForTesting(const QString& folder)
{
    folderOverride() = folder.isEmpty() ? QString() : withSeparator(QDir::cleanPath(folder));
}

QString installedDataFolder(const QString& executableFolder)
{
    return withSeparator(QDir::cleanPath(executableFolder + QStringLiteral(PELDO_DATA_FROM_BINDIR)));
}

GameFiles findGameFiles(const QString& executableFolder)
{
    const QString beside = withSeparator(executableFolder);
    if (!holdsGameData(beside)) {
        const QString installed = installedDataFolder(beside);
        if (QFileInfo(installed).isDir())
            return {GameLayout::Installed, installed};
    }
    return {GameLayout::Portable, beside};
}

GameFiles findGameFiles()
{
    return findGameFiles(executableFolder());
}

} // namespace peldo
