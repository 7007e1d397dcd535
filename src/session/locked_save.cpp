// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/locked_save.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace peldo {
namespace {

// A failure keeps saved false and a default stamp; `unreadable` marks a refusal about what the
// file holds, which is then left as it is.
SaveResult failed(QString cause, bool unreadable = false)
{
    SaveResult result;
    result.cause = std::move(cause);
    result.unreadable = unreadable;
    return result;
}

} // namespace

SaveResult saveMerged(const QString& path, qint64 maxBytes, const std::function<MergedBytes(const FileBytes&)>& merge,
                      std::chrono::milliseconds lockWait)
{
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder exists already.
    if (!QDir().mkpath(folder))
        return failed(QStringLiteral("le dossier \"%1\" ne peut pas être créé").arg(folder));

    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(int(kStaleLockAge.count()));
    // Each lock error becomes a cause for the player: LockFailedError means another save still
    // held the lock when the wait ran out.
    if (!lock.tryLock(int(lockWait.count()))) {
        switch (lock.error()) {
        case QLockFile::LockFailedError:
            return failed(QStringLiteral("le fichier est en cours d'enregistrement par une autre fenêtre du jeu"));
        case QLockFile::PermissionError:
            return failed(QStringLiteral("permission refusée"));
        default:
            return failed(QStringLiteral("le verrou \"%1.lock\" ne peut pas être créé").arg(path));
        }
    }

    // Read under the lock, so nothing another window saves can come between this read and the
    // write below.
    const FileBytes now = readFileBytes(path, maxBytes);
    if (now.status == ListFileStatus::Unreadable)
        return failed(now.problem, true);
    const MergedBytes merged = merge(now);
    if (!merged.refusal.isEmpty())
        return failed(merged.refusal, merged.unreadable);
    // Nothing is written: the stamp of the file as read stands for the save, so the caller's next
    // comparison finds the file unchanged.
    if (merged.alreadyThere) {
        SaveResult result;
        result.saved = true;
        result.stamp = now.stamp;
        return result;
    }
    QString error;
    if (!writeFileAtomically(path, merged.bytes, &error))
        return failed(error);
    // The lock is let go when `lock` is destroyed on return, after the stamp below is taken.
    SaveResult result;
    result.saved = true;
    // Still under the lock: the file there is the one just written.
    result.stamp = fileStamp(path);
    return result;
}

} // namespace peldo
