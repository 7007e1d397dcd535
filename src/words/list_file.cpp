// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/list_file.h"

#include "words/code_page.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace peldo {

QStringList splitListText(QByteArrayView text)
{
    // A NUL byte is no character of an entry: a block of zeros left by a crash or a bad disk is skipped,
    // and every entry after it is kept, so the next save writes it back.
    QByteArray withoutNul;
    QByteArrayView bytes = text;
    if (text.contains('\0')) {
        withoutNul = text.toByteArray();
        withoutNul.removeIf([](char c) { return c == '\0'; });
        bytes = withoutNul;
    }
    QStringList lines;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.append(decodeCp1252(bytes.sliced(start, i - start)));
            i += (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < bytes.size())
        lines.append(decodeCp1252(bytes.sliced(start)));
    return lines;
}

QByteArray joinListText(const QStringList& lines, int* replaced)
{
    QByteArray bytes;
    int total = 0;
    for (const QString& line : lines) {
        int misses = 0;
        bytes += encodeCp1252(line, &misses);
        bytes += "\r\n";
        total += misses;
    }
    if (replaced)
        *replaced = total;
    return bytes;
}

ListFileContent readListFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {ListFileStatus::Missing, {}};
    QFile file(path);
    if (!info.isFile() || info.size() > kMaxListFileBytes || !file.open(QIODevice::ReadOnly))
        return {ListFileStatus::Unreadable, {}};
    // Its size was checked above: read what is there, without setting aside room for the largest file allowed.
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes.size() > kMaxListFileBytes)
        return {ListFileStatus::Unreadable, {}};
    return {ListFileStatus::Read, splitListText(bytes)};
}

QString writeFailureCause(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("disque plein");
    case EACCES:
    case EPERM:
        return QStringLiteral("permission refusée");
    case EROFS:
        return QStringLiteral("disque en lecture seule");
    case EFBIG:
        return QStringLiteral("fichier trop volumineux");
    default:
        return {};
    }
}

bool writeListFile(const QString& path, const QStringList& lines, QString* error)
{
    QSaveFile file(path);
    const QByteArray bytes = joinListText(lines);
    // The error number of the first step that fails, read before anything else can change it.
    int failure = 0;
    auto step = [&failure](bool done) {
        if (!done && failure == 0)
            failure = errno;
        return done;
    };
    errno = 0;
    // flush() before commit(): a buffered tail that fails to reach the disk must fail the write, not the old file.
    if (step(file.open(QIODevice::WriteOnly)) && step(file.write(bytes) == bytes.size()) && step(file.flush()) &&
        step(file.commit()))
        return true;
    if (error) {
        *error = writeFailureCause(failure);
        if (error->isEmpty())
            *error = file.errorString();
    }
    file.cancelWriting();
    return false;
}

} // namespace peldo
