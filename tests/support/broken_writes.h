// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/file_size_limit.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <memory>
#include <ostream>

namespace peldo::testing {

// Ways to make the write of one file fail that bind every user, root included (permission bits do not).
enum class BrokenWrite {
    RunsOutOfRoom,        // a file size limit: a full disk; the file's earlier content stays
    NameTakenByAFolder,   // a folder stands where the file would go
    PathThroughAPlainFile // the file's name leads, through a link, into a plain file taken for a folder
};

inline constexpr BrokenWrite kBrokenWrites[] = {BrokenWrite::RunsOutOfRoom, BrokenWrite::NameTakenByAFolder,
                                                BrokenWrite::PathThroughAPlainFile};

// The file size limit that RunsOutOfRoom writes under: the data written must be larger.
inline constexpr rlim_t kBrokenWriteRoom = 4096;

inline const char* brokenWriteName(BrokenWrite way)
{
    switch (way) {
    case BrokenWrite::RunsOutOfRoom:
        return "runsOutOfRoom";
    case BrokenWrite::NameTakenByAFolder:
        return "nameTakenByAFolder";
    case BrokenWrite::PathThroughAPlainFile:
        return "pathThroughAPlainFile";
    }
    return "?";
}

inline void PrintTo(BrokenWrite way, std::ostream* out)
{
    *out << brokenWriteName(way);
}

// Makes the next write of `fileName` in `folder` fail, leaving something there for the failure to keep.
inline void breakWrite(BrokenWrite way, const QString& folder, const QString& fileName)
{
    const QDir dir(folder);
    switch (way) {
    case BrokenWrite::RunsOutOfRoom: {
        QFile earlier(dir.filePath(fileName));
        if (earlier.open(QIODevice::WriteOnly)) earlier.write("ARBRE\r\n");
        break;
    }
    case BrokenWrite::NameTakenByAFolder: {
        dir.mkpath(fileName);
        QFile inside(dir.filePath(fileName + QStringLiteral("/TERRE")));
        if (inside.open(QIODevice::WriteOnly)) inside.write("TERRE\r\n");
        break;
    }
    case BrokenWrite::PathThroughAPlainFile: {
        const QString plain = dir.filePath(QStringLiteral("plain"));
        QFile file(plain);
        if (file.open(QIODevice::WriteOnly)) file.write("TARTE\r\n");
        QFile::link(plain + QLatin1Char('/') + fileName, dir.filePath(fileName));
        break;
    }
    }
}

// Held during the write: the limit of RunsOutOfRoom; nothing for the other ways.
inline std::unique_ptr<FileSizeLimit> whileWriting(BrokenWrite way)
{
    return way == BrokenWrite::RunsOutOfRoom ? std::make_unique<FileSizeLimit>(kBrokenWriteRoom) : nullptr;
}

// Everything under a folder: each entry's relative path with its bytes, a link's target, or "<folder>".
inline QMap<QString, QByteArray> folderContent(const QString& folder)
{
    QMap<QString, QByteArray> content;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString name = QDir(folder).relativeFilePath(path);
        if (info.isSymLink()) {
            content[name] = "-> " + QFile::encodeName(info.symLinkTarget());
        } else if (info.isDir()) {
            content[name] = "<folder>";
        } else {
            QFile file(path);
            content[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
        }
    }
    return content;
}

} // namespace peldo::testing
