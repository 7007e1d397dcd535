// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzz targets share: a scratch file for loaders that read from a path, and a hard stop on a broken rule.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace peldo::fuzz {

// A broken rule is a crash: libFuzzer keeps the input that caused it.
inline void require(bool holds, const char* rule)
{
    if (!holds) {
        std::fprintf(stderr, "broken rule: %s\n", rule);
        std::abort();
    }
}

// One temporary folder for the whole run (in memory when the system has a shared-memory file system: a save
// syncs its file, which a disk makes slow), and the data of one input written to a file in it.
inline QString scratchFile(const char* name, const QByteArray& bytes)
{
    static QTemporaryDir folder(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                    ? QStringLiteral("/dev/shm/peldo-fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/peldo-fuzz-XXXXXX"));
    const QString path = folder.filePath(QLatin1String(name));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

inline QByteArray input(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

} // namespace peldo::fuzz
