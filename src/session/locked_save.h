// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "words/list_file.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>

namespace peldo {

// How long a save waits for another window's save to end, and the age from which a lock is taken for one left
// behind by a game that ended while saving (on this machine a lock whose process has ended is taken at once).
// A save holds its lock for the time of one read and one write.
inline constexpr std::chrono::milliseconds kLockWait{3000};
inline constexpr std::chrono::milliseconds kStaleLockAge{10000};

// What a merge makes of a file as it is now: the bytes to write, or why nothing may be written.
struct MergedBytes {
    QByteArray bytes;
    QString refusal;         // not empty: nothing is written, and the save fails with this cause
    bool unreadable = false; // the refusal is about what the file holds: it is left as it is
    bool alreadyThere = false; // the file holds the merged content already: the save succeeds writing nothing
};

// What a save did, and the cause of a failure for the player ("disque plein", "un dossier porte ce nom"...).
struct SaveResult {
    bool saved = false;
    QString cause;
    bool unreadable = false; // the file there could not be read, so it was left as it is
    FileStamp stamp;         // the file as written
};

// Saves a file that several windows of the game (or several machines sharing a home folder) may write at the
// same time, so that no window takes back what another has saved:
//  - makes the file's folder if needed, and takes the lock "<path>.lock" beside the file (a QLockFile: a lock
//    left by a process that has ended on this machine, or older than kStaleLockAge, is taken over; one held by a
//    live save is waited for up to `lockWait`);
//  - reads the file as it is now, at most `maxBytes` of it;
//  - asks `merge` for the new content, given what the file holds now (missing, or read with its stamp);
//  - writes that atomically (a temporary file renamed over the old one) and lets go of the lock.
// A file that is there but cannot be read is never written: the save fails and says why, as it does when the
// lock, the folder or the write fails, or when `merge` refuses.
SaveResult saveMerged(const QString& path, qint64 maxBytes, const std::function<MergedBytes(const FileBytes&)>& merge,
                      std::chrono::milliseconds lockWait = kLockWait);

} // namespace peldo
