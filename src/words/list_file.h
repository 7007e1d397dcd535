// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace peldo {

// A list file holds one entry per line ("ajouts.frd", "scores.frd").
// Far above any real list; a larger file is refused rather than read into memory.
inline constexpr qint64 kMaxListFileBytes = 16 * 1024 * 1024;

enum class ListFileStatus { Read, Missing, Unreadable };

struct ListFileContent {
    ListFileStatus status = ListFileStatus::Missing;
    QStringList lines;
};

// Lines split at CR, LF or CR LF; NUL bytes are skipped; an empty line is an empty entry;
// a last line without an end is an entry.
QStringList splitListText(QByteArrayView bytes);
QByteArray joinListText(const QStringList& lines, int* replaced = nullptr);

ListFileContent readListFile(const QString& path);

// The usual causes of a failed write, named for the player ("disque plein", "permission refusée",
// "fichier trop volumineux"...); empty for an error number that is none of them.
QString writeFailureCause(int errorNumber);

// Every entry followed by CR LF. Written to a temporary file in the same folder and renamed over
// the old one, so a failure leaves the previous file as it was. On failure `error` says why.
bool writeListFile(const QString& path, const QStringList& lines, QString* error = nullptr);

} // namespace peldo
