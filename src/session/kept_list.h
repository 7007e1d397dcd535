// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session/locked_save.h"
#include "words/list_file.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace peldo {

// A list kept in a file, one entry a line (the added words, the results), that several windows of the game may
// change at the same time. It holds the entries this window shows and the additions and deletions this window
// made since its last save; a save merges those into the file as it is then (see saveMerged), and takes on what
// the other windows saved meanwhile. Entries are multiset members: two equal results are two wins.
class KeptList {
public:
    struct Options {
        QString path;              // where the list is saved
        QStringList whenMissing{}; // the list while its file does not exist
        bool distinct = false;     // an entry the file already holds is not added again (the added words)
    };

    KeptList() = default;
    explicit KeptList(Options options);

    // Start-up: reads the list from `readFrom`, the copy written last, which may lie elsewhere than the path it
    // is saved to; the first save then starts from that copy, unless another window has saved to the path since.
    // A file that cannot be read leaves the list as `whenMissing`, and is never written (`problem` says why).
    ListFileStatus load(const QString& readFrom, QString* problem = nullptr);

    const QStringList& entries() const { return m_entries; }
    // False when the file holds more than entries() (more than kMaxListEntries lines, or longer lines than an
    // entry may be): the rest stays in the file as it is, through every save.
    bool complete() const { return m_complete; }
    bool hasChanges() const { return !m_changes.isEmpty(); }

    // The list as this window shows it now: what differs from entries() is this window's addition or deletion.
    // An added entry holding a character that the file's code page cannot hold is kept as the file will hold it;
    // returns whether that happened, entries() then differing from `now`.
    bool take(const QStringList& now);
    // The same entries in another order (as a sorted list box shows them), taken with no change to save.
    void adoptOrder(const QStringList& shown);

    // Saves this window's changes and takes on what other windows saved. `othersChanged` tells whether entries()
    // changed by it. After a failure, entries() and the changes stay, for the next save to try again.
    SaveResult save(bool* othersChanged = nullptr);
    // Reads what other windows saved since this window's last look at the file, keeping this window's changes
    // not saved yet. Returns whether entries() changed.
    bool refresh();

private:
    struct Merged {
        QByteArray bytes;
        QStringList entries;
        bool complete = true;
    };

    bool readFromOlderCopy(const FileStamp& atPath) const;
    void change(const QString& entry, int count);
    std::optional<QByteArray> textOf(const FileBytes& file) const;
    Merged merge(QByteArrayView text) const;
    QStringList withChanges(QStringList base, bool pruneChanges);

    Options m_options;
    QStringList m_entries;
    bool m_complete = true;
    QMap<QString, int> m_changes; // this window's net additions (positive) and deletions (negative) since its save
    QString m_readFrom;           // the copy that entries() stem from
    FileStamp m_readStamp;        // ... as it was read
    FileStamp m_pathStampAtLoad;  // the file at the save path when the list was read from another copy
    QString m_loadProblem;        // why the list could not be read at start-up
};

} // namespace peldo
