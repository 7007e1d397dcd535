// SPDX-License-Identifier: GPL-3.0-or-later
// A list kept in a file that several windows change: merges, a lock held by a live save, lists larger than what is
// kept in memory, copies read elsewhere than they are saved.
#include "session/kept_list.h"
#include "session/locked_save.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

namespace peldo {
namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void write(const QString& path, const QByteArray& bytes, int daysAgo = 0)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    ASSERT_TRUE(file.flush());
    if (daysAgo) {
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(-daysAgo), QFileDevice::FileModificationTime));
    }
}

QStringList plus(QStringList list, const QString& entry)
{
    list.append(entry);
    return list;
}

QStringList minus(QStringList list, const QString& entry)
{
    list.removeOne(entry);
    return list;
}

// A save that finds another save under way waits for it, then gives up and says so, writing nothing.
TEST(LockedSave, ALockHeldByALiveSaveIsWaitedForThenTheSaveFailsAndSaysSo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scores.frd"));
    write(path, "ARBRE\r\n");
    QLockFile other(path + QStringLiteral(".lock"));
    ASSERT_TRUE(other.tryLock(0));
    bool merged = false;
    const SaveResult result = saveMerged(
        path, kMaxListFileBytes, [&](const FileBytes&) { merged = true; return MergedBytes{"TERRE\r\n", {}, false}; },
        std::chrono::milliseconds(50));
    EXPECT_FALSE(result.saved);
    EXPECT_TRUE(result.cause.contains(QStringLiteral("autre fenêtre"))) << result.cause.toStdString();
    EXPECT_FALSE(merged);
    EXPECT_EQ(readAll(path), "ARBRE\r\n");

    other.unlock();
    EXPECT_TRUE(saveMerged(path, kMaxListFileBytes, [](const FileBytes& now) {
                    return MergedBytes{now.bytes + "TERRE\r\n", {}, false};
                }).saved);
    EXPECT_EQ(readAll(path), "ARBRE\r\nTERRE\r\n");
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".lock")));
}

// The added words are a set: a word two windows add is in the file once. Two equal results are two wins.
TEST(KeptList, TheSameEntryAddedInTwoWindowsIsOneWordButTwoWins)
{
    QTemporaryDir dir;
    for (const bool distinct : {true, false}) {
        const QString path = dir.filePath(distinct ? QStringLiteral("ajouts.frd") : QStringLiteral("scores.frd"));
        write(path, "ARBRE\r\n");
        KeptList first({path, {}, distinct});
        KeptList second({path, {}, distinct});
        first.load(path);
        second.load(path);
        first.take({"ARBRE", "MAISON"});
        second.take({"ARBRE", "MAISON"});
        ASSERT_TRUE(first.save().saved);
        bool othersChanged = false;
        ASSERT_TRUE(second.save(&othersChanged).saved);
        EXPECT_TRUE(othersChanged);
        EXPECT_EQ(readAll(path), distinct ? "ARBRE\r\nMAISON\r\n" : "ARBRE\r\nMAISON\r\nMAISON\r\n") << distinct;
        EXPECT_EQ(second.entries().size(), distinct ? 2 : 3);
    }
}

// A deletion that another window made too is dropped when the list is read again: the word, added back later,
// is saved and not cancelled by the old deletion.
TEST(KeptList, ADeletionAnotherWindowMadeTooDoesNotCancelALaterAddition)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ajouts.frd"));
    write(path, "ARBRE\r\nTERRE\r\n");
    KeptList first({path, {}, true});
    KeptList second({path, {}, true});
    first.load(path);
    second.load(path);
    first.take({"TERRE"});
    second.take({"TERRE"});
    ASSERT_TRUE(second.save().saved);
    EXPECT_TRUE(first.refresh());
    EXPECT_EQ(first.entries(), QStringList{"TERRE"});
    first.take({"ARBRE", "TERRE"});
    ASSERT_TRUE(first.save().saved);
    EXPECT_EQ(readAll(path), "ARBRE\r\nTERRE\r\n");
    EXPECT_FALSE(first.refresh()); // nothing new since its own save
}

// The list was read from a newer copy elsewhere: the older file at the save path is no part of it. Once another
// window has saved to the path, that file is the list.
TEST(KeptList, ReadFromANewerCopyElsewhereThenSavedByTwoWindows)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ajouts.frd"));
    const QString newer = dir.filePath(QStringLiteral("elsewhere.frd"));
    write(path, "ANCIEN\r\n", 2);
    write(newer, "TERRE\r\n");
    KeptList first({path, {}, true});
    KeptList second({path, {}, true});
    first.load(newer);
    second.load(newer);
    first.take({"MAISON", "TERRE"});
    second.take({"BALLON", "TERRE"});
    ASSERT_TRUE(first.save().saved);
    EXPECT_EQ(readAll(path), "MAISON\r\nTERRE\r\n");
    ASSERT_TRUE(second.save().saved);
    EXPECT_EQ(readAll(path), "BALLON\r\nMAISON\r\nTERRE\r\n");
    EXPECT_EQ(readAll(newer), "TERRE\r\n");
}

// A file holding more than is kept in memory (too many lines, lines too long, ends of every kind) keeps all of it
// through a save: the deleted line alone goes, the added one comes first, so that it is among the entries shown.
TEST(KeptList, AFileLargerThanWhatIsKeptLosesNothingThroughASave)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scores.frd"));
    QByteArray bytes;
    for (int i = 0; i < kMaxListEntries + 10; ++i)
        bytes += QByteArray::number(i) + (i % 3 == 0 ? "\n" : "\r\n");
    const QByteArray longLine = QByteArray(kMaxListEntryLength + 1, 'x') + "\r\n";
    bytes.insert(5, longLine);
    bytes += "last line without an end";
    write(path, bytes);

    KeptList list({path});
    ASSERT_EQ(list.load(path), ListFileStatus::Read);
    EXPECT_FALSE(list.complete());
    ASSERT_EQ(list.entries().size(), kMaxListEntries);
    list.take(plus(minus(list.entries(), QStringLiteral("7")), QStringLiteral("NOUVEAU")));
    bool othersChanged = false;
    ASSERT_TRUE(list.save(&othersChanged).saved);

    QByteArray expected = bytes;
    expected.remove(expected.indexOf("\n7\r\n") + 1, 3);
    EXPECT_EQ(readAll(path), "NOUVEAU\r\n" + expected);
    EXPECT_TRUE(othersChanged); // the first lines of the file moved: shown again
    EXPECT_TRUE(list.entries().contains(QStringLiteral("NOUVEAU")));
    EXPECT_FALSE(list.entries().contains(QStringLiteral("7")));
}

// A list that would pass the size limit is not written: the save says so and the file stays as it is.
TEST(KeptList, AListThatWouldPassTheSizeLimitIsNotWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scores.frd"));
    const QByteArray full(kMaxListFileBytes - 4, '\n');
    write(path, full);
    KeptList list({path});
    ASSERT_EQ(list.load(path), ListFileStatus::Read);
    list.take(plus(list.entries(), QStringLiteral("Le 13/12/2001 JOUEUR 1")));
    const SaveResult result = list.save();
    EXPECT_FALSE(result.saved);
    EXPECT_TRUE(result.cause.contains(QStringLiteral("16 Mo"))) << result.cause.toStdString();
    EXPECT_EQ(QFileInfo(path).size(), full.size());
    EXPECT_TRUE(list.hasChanges());
}

} // namespace
} // namespace peldo
