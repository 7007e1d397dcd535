// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace peldo {

// A list file holds one entry per line ("ajouts.frd", "scores.frd").
// Far above any real list; a larger file is refused rather than read into memory.
inline constexpr qint64 kMaxListFileBytes = 16 * 1024 * 1024;
// What the game keeps of a list in memory: its first kMaxListEntries entries, none longer than
// kMaxListEntryLength characters. Far above any real list again (a results line is under a hundred characters);
// whatever a file holds beyond them stays in the file as it is.
inline constexpr int kMaxListEntries = 100000;
inline constexpr int kMaxListEntryLength = 1000;

enum class ListFileStatus { Read, Missing, Unreadable };

// Which version of a file was read or written: the same path rewritten or replaced since has another stamp.
struct FileStamp {
    enum class Kind { Unknown, Missing, File };
    Kind kind = Kind::Unknown;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;

    // An unknown stamp (a file that could not be looked at) equals none, not even itself.
    friend bool operator==(const FileStamp& a, const FileStamp& b)
    {
        if (a.kind == Kind::Unknown || a.kind != b.kind)
            return false;
        return a.kind == Kind::Missing || (a.device == b.device && a.inode == b.inode && a.size == b.size &&
                                            a.modifiedNs == b.modifiedNs);
    }
    friend bool operator!=(const FileStamp& a, const FileStamp& b) { return !(a == b); }
};

FileStamp fileStamp(const QString& path);

// A file read whole, in one go, with the stamp of the very file that was read.
struct FileBytes {
    ListFileStatus status = ListFileStatus::Missing;
    QByteArray bytes;
    QString problem; // why a file that is there could not be read, for the player ("un dossier porte ce nom"...)
    FileStamp stamp;
};

// Nothing larger than `maxBytes` is read: such a file is unreadable.
FileBytes readFileBytes(const QString& path, qint64 maxBytes);

// The text of a list file in the game's code page, one byte per character. A file that starts with a UTF-16
// byte-order mark is read as UTF-16; leading UTF-8 byte-order marks are skipped, and the text after them is
// read as UTF-8 when it is valid UTF-8 that the code page can hold; NUL bytes (and NUL characters) are dropped.
// Nothing when the file is UTF-16 and holds a character the code page cannot: such a file is left as it is.
// (An entry that itself begins with the three characters of a UTF-8 mark loses them if it comes first.)
std::optional<QByteArray> listFileText(QByteArray fileBytes);

// The lines of a list text one by one, split at CR, LF or CR LF; an empty line is an entry, a last line without
// an end is one. Each line comes without its end, and as it stands in the text with its end.
class ListLineReader {
public:
    explicit ListLineReader(QByteArrayView text) : m_text(text) {}
    bool next(QByteArrayView* line, QByteArrayView* lineWithEnd);
    // The text not read yet.
    QByteArrayView rest() const { return m_text.sliced(m_at); }

private:
    QByteArrayView m_text;
    qsizetype m_at = 0;
};

// Every entry of a list file's bytes (see listFileText), however many; none when the file is refused.
QStringList splitListText(QByteArrayView fileBytes);

// The entries the game keeps of a list text: up to `maxEntries` lines of at most kMaxListEntryLength characters,
// in the order of the file. `complete` is false when the text holds more (longer lines are passed over).
struct KeptEntries {
    QStringList entries;
    bool complete = true;
};
KeptEntries keptListEntries(QByteArrayView text, int maxEntries = kMaxListEntries);

QByteArray joinListText(const QStringList& lines, int* replaced = nullptr);

struct ListFileContent {
    ListFileStatus status = ListFileStatus::Missing;
    QStringList lines;    // as keptListEntries gives them
    bool complete = true; // every line of the file is among `lines`
    QString problem;      // why a file that is there could not be read
};

ListFileContent readListFile(const QString& path);

// The usual causes of a failed write, named for the player ("disque plein", "permission refusée",
// "fichier trop volumineux"...); empty for an error number that is none of them.
QString writeFailureCause(int errorNumber);

// Written to a temporary file in the same folder and renamed over the old one, so a failure leaves the previous
// file as it was. On failure `error` says why.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Every entry followed by CR LF, written atomically.
bool writeListFile(const QString& path, const QStringList& lines, QString* error = nullptr);

} // namespace peldo
