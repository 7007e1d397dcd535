// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/app_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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

} // namespace

QString executableFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    // On Linux this reads /proc/self/exe, which names the binary with every link resolved.
    return withSeparator(QCoreApplication::applicationDirPath());
}

void setExecutableFolderForTesting(const QString& folder)
{
    folderOverride() = folder.isEmpty() ? QString() : withSeparator(QDir::cleanPath(folder));
}

} // namespace peldo
