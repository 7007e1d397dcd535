// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/list_file.h"
#include "words/sorted_list.h"

#include "support/broken_writes.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unicode/ucol.h>

#include <cerrno>
#include <random>


namespace peldo {
namespace {

// One splitting case: name becomes the test's suffix, bytes are the raw file content, and lines
// are the entries splitListText must return for them.
struct SplitCase {
    const char* name;
    QByteArray bytes;
    QStringList lines;
};

class ListSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ListSplit, SplitsAtEveryKindOfLineEnd)
{
    // splitListText decodes the raw bytes and splits them into entries; an empty entry between two
    // line ends counts, but a final line end adds none.
    EXPECT_EQ(splitListText(GetParam().bytes), GetParam().lines);
}

// Each case is named by its name field, so every name must be unique and a valid identifier. The
// explicit lengths keep embedded NUL bytes that the plain char* constructor would stop at. "\n\r"
// gives two line ends with an empty entry between, unlike "\r\n". With a mark, valid UTF-8 is
// decoded even when the code page cannot hold the result, but invalid UTF-8 falls back to the code
// page. UTF-16 that the code page cannot hold, or that has an odd byte count, gives no entries at
// all.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListSplit,
    ::testing::Values(SplitCase{"crlf", "ARBRE\r\nTERRE\r\n", {"ARBRE", "TERRE"}},
                      SplitCase{"lfOnly", "ARBRE\nTERRE\n", {"ARBRE", "TERRE"}},
                      SplitCase{"crOnly", "ARBRE\rTERRE", {"ARBRE", "TERRE"}},
                      SplitCase{"lastLineWithoutEnd", "ARBRE\r\nTERRE", {"ARBRE", "TERRE"}},
                      SplitCase{"emptyLineIsAnEntry", "ARBRE\r\n\r\nTERRE\r\n", {"ARBRE", "", "TERRE"}},
                      SplitCase{"lfThenCrIsTwoEnds", "ARBRE\n\rTERRE", {"ARBRE", "", "TERRE"}},
                      SplitCase{"nulBytesAreSkipped", QByteArray("ABRICOT\r\nBATEAU\r\n\0CAROTTE\r\nDIN\0\0DON\r\n", 36),
                                {"ABRICOT", "BATEAU", "CAROTTE", "DINDON"}},
                      SplitCase{"emptyFile", "", {}},
                      SplitCase{"accentsAreCodePage1252", "Le 13/12/2001 JOUEUR 2 \xe0 r\xe9" "alis\xe9\r\n",
                                {QString::fromUtf8("Le 13/12/2001 JOUEUR 2 à réalisé")}},
                      // Byte-order marks: skipped, and the text after them read in the encoding they announce.
                      SplitCase{"utf8MarkSkipped", "\xEF\xBB\xBF" "ARBRE\r\nTERRE\r\n", {"ARBRE", "TERRE"}},
                      SplitCase{"utf8MarksSkippedAll", "\xEF\xBB\xBF\xEF\xBB\xBF" "ARBRE\r\n", {"ARBRE"}},
                      SplitCase{"utf8AfterItsMarkReadAsUtf8", "\xEF\xBB\xBF" "Le 2 \xC3\xA0 r\xC3\xA9" "alis\xC3\xA9 \xE2\x82\xAC\r\n",
                                {QString::fromUtf8("Le 2 à réalisé €")}},
                      SplitCase{"notUtf8AfterTheMarkReadAsCodePage", "\xEF\xBB\xBF" "CAF\xC9\r\n",
                                {QString::fromUtf8("CAFÉ")}},
                      SplitCase{"utf8ThatTheCodePageCannotHoldKeptByteForByte", "\xEF\xBB\xBF\xCE\xA9\r\n",
                                {QString::fromUtf8("Î©")}},
                      SplitCase{"utf16LittleEndian", QByteArray("\xFF\xFE" "A\0R\0B\0R\0E\0\r\0\n\0\xC9\0T\0\xC9\0", 22),
                                {"ARBRE", QString::fromUtf8("ÉTÉ")}},
                      SplitCase{"utf16BigEndian", QByteArray("\xFE\xFF\0T\0E\0R\0R\0E\0\n\x20\xAC", 16),
                                {"TERRE", QString::fromUtf8("€")}},
                      SplitCase{"utf16WithACharacterTheCodePageCannotHoldIsRefused",
                                QByteArray("\xFF\xFE" "A\0\r\0\n\0\xA9\x03", 10), {}},
                      SplitCase{"utf16CutInAHalfCharacterIsRefused", QByteArray("\xFF\xFE" "A\0B", 5), {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Round trip through writeListFile and readListFile, checking the exact bytes written in between.
TEST(ListFile, WritesEveryEntryWithCrLfAndReadsItBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scores.frd"));
    const QStringList lines = {QString::fromUtf8("Le 02/01/2002 JOUEUR 1 à realisé 100 points en 2 grilles"), "",
                               QString::fromUtf8("Œuvre €")};
    ASSERT_TRUE(writeListFile(path, lines));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Each entry, the empty one included, ends with CRLF, and "Œ" and "€" are stored as single
    // code-page bytes, 0x8C and 0x80.
    EXPECT_TRUE(bytes.endsWith("grilles\r\n\r\n\x8c" "uvre \x80\r\n"));
    EXPECT_EQ(bytes.count('\xe0'), 1); // "à" is one byte
    const ListFileContent back = readListFile(path);
    EXPECT_EQ(back.status, ListFileStatus::Read);
    EXPECT_EQ(back.lines, lines);
}

// An empty list writes no bytes, not even a line end, and reading the result back gives status
// Read, not Missing.
TEST(ListFile, EmptyListGivesAnEmptyFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ajouts.frd"));
    ASSERT_TRUE(writeListFile(path, {}));
    EXPECT_EQ(QFileInfo(path).size(), 0);
    EXPECT_EQ(readListFile(path).status, ListFileStatus::Read);
    EXPECT_TRUE(readListFile(path).lines.isEmpty());
}

// A write that fails, whichever way and whoever runs it, is told and leaves what was there as it was:
// no half-written file, no stray temporary copy.
class ListFileWriteFailure : public ::testing::TestWithParam<testing::BrokenWrite> {};

// breakWrite sets the folder up so that a write fails in the given way; the snapshot taken before
// is compared at the end.
TEST_P(ListFileWriteFailure, KeepsWhatWasThereAndSaysWhy)
{
    QTemporaryDir dir;
    testing::breakWrite(GetParam(), dir.path(), QStringLiteral("scores.frd"));
    const auto before = testing::folderContent(dir.path());
    // The folder must already hold something, or "unchanged" would be proved by an empty folder.
    ASSERT_FALSE(before.isEmpty());
    // Small enough to sit in the write buffer until the end: a full disk shows only when it is flushed.
    const QStringList big(150, QStringLiteral("Le 13/12/2001 JOUEUR 1 a realise 100 points en 2 grilles"));
    // The text must be larger than the room the broken write allows, so that the RunsOutOfRoom
    // case really reaches the limit.
    ASSERT_GT(joinListText(big).size(), qsizetype(testing::kBrokenWriteRoom));

    QString error;
    bool written = true;
    {
        // The breaker lives only inside this block, so the breakage covers the writeListFile call
        // and is gone before the folder is inspected.
        const auto breaker = testing::whileWriting(GetParam());
        written = writeListFile(dir.filePath(QStringLiteral("scores.frd")), big, &error);
    }

    EXPECT_FALSE(written);
    EXPECT_FALSE(error.isEmpty());
    if (GetParam() == testing::BrokenWrite::RunsOutOfRoom) {
        // This is the same text writeFailureCause gives for EFBIG.
        EXPECT_EQ(error, QStringLiteral("fichier trop volumineux"));
    }
    // Equal content means the failed write left no partial file and no temporary copy beside it.
    EXPECT_EQ(testing::folderContent(dir.path()), before);
}

TEST(ListFile, TheUsualCausesOfAFailedWriteAreNamed)
{
    // ENOSPC and EDQUOT share one text; errno 0 maps to an empty string.
    EXPECT_EQ(writeFailureCause(ENOSPC), QStringLiteral("disque plein"));
    EXPECT_EQ(writeFailureCause(EDQUOT), QStringLiteral("disque plein"));
    EXPECT_EQ(writeFailureCause(EACCES), QStringLiteral("permission refusée"));
    EXPECT_EQ(writeFailureCause(EROFS), QStringLiteral("disque en lecture seule"));
    EXPECT_EQ(writeFailureCause(EFBIG), QStringLiteral("fichier trop volumineux"));
    EXPECT_EQ(writeFailureCause(0), QString());
}

// Each failure way is named through brokenWriteName, so a failure report shows which way broke.
INSTANTIATE_TEST_SUITE_P(Ways, ListFileWriteFailure, ::testing::ValuesIn(testing::kBrokenWrites),
                         [](const auto& info) { return std::string(testing::brokenWriteName(info.param)); });

TEST(ListFile, MissingUnreadableAndHugeFiles)
{
    QTemporaryDir dir;
    EXPECT_EQ(readListFile(dir.filePath(QStringLiteral("none.frd"))).status, ListFileStatus::Missing);
    // A folder passed as the path is Unreadable for a list file, not Missing.
    EXPECT_EQ(readListFile(dir.path()).status, ListFileStatus::Unreadable);
    const QString huge = dir.filePath(QStringLiteral("huge.frd"));
    QFile file(huge);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One byte over kMaxListFileBytes is enough to be refused; resize makes the file without
    // writing its content.
    ASSERT_TRUE(file.resize(kMaxListFileBytes + 1)); // sparse: no real disk use
    file.close();
    EXPECT_EQ(readListFile(huge).status, ListFileStatus::Unreadable);
}

// A file starting with a UTF-16 mark that the game could not write back as it reads it is left alone, and says why.
TEST(ListFile, AUtf16FileTheCodePageCannotHoldIsUnreadable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ajouts.frd"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // These are the same bytes as the refused UTF-16 split case: the little-endian pair A9 03 is
    // outside the code page.
    file.write(QByteArray("\xFF\xFE" "A\0\r\0\n\0\xA9\x03", 10));
    file.close();
    const ListFileContent content = readListFile(path);
    EXPECT_EQ(content.status, ListFileStatus::Unreadable);
    // The problem text names UTF-16, so the user learns why the file is left alone.
    EXPECT_TRUE(content.problem.contains(QStringLiteral("UTF-16")));
}

// The entries kept in memory: at most so many, none longer than an entry may be; the rest is told, not kept.
TEST(ListFile, KeepsAtMostSoManyEntriesOfAtMostSoManyCharacters)
{
    const QByteArray longLine(kMaxListEntryLength + 1, 'L');
    const QByteArray longest(kMaxListEntryLength, 'M');
    // Trace with a limit of 3: A is kept, the over-long line is dropped and not counted, B is
    // kept, and the line of exactly the maximum length is kept. C and D are then past the limit,
    // so complete is false.
    const KeptEntries kept = keptListEntries("A\r\n" + longLine + "\r\nB\r\n" + longest + "\r\nC\r\nD\r\n", 3);
    EXPECT_EQ(kept.entries, (QStringList{"A", "B", QString::fromLatin1(longest)}));
    EXPECT_FALSE(kept.complete);
    // Exactly as many entries as the limit, with the last one unterminated, still counts as
    // complete.
    EXPECT_TRUE(keptListEntries("A\r\nB\r\nC", 3).complete);
    // Dropping a single over-long line is enough to make the result incomplete, even under the
    // limit.
    EXPECT_FALSE(keptListEntries("A\r\n" + longLine, 3).complete);
}

TEST(SortedList, IgnoresCaseAndKeepsDuplicates)
{
    QStringList list;
    for (const QString& s : {QStringLiteral("TERRE"), QStringLiteral("arbre"), QStringLiteral("ARBRE"),
                             QStringLiteral(""), QStringLiteral("Bol"), QStringLiteral("TERRE")})
        list.insert(sortedInsertIndex(list, s), s);
    EXPECT_EQ(list, (QStringList{"", "arbre", "ARBRE", "Bol", "TERRE", "TERRE"}));
    // Entries compare as text, not as dates: "02/..." sorts before "13/..." even though 2002 is
    // the later year.
    EXPECT_LT(compareListEntries(QStringLiteral("Le 02/01/2002 X"), QStringLiteral("Le 13/12/2001 X")), 0);
}

// Words of capitals alone are ordered without the collator: the order must be the collator's all the same,
// prefixes and repeated letters included, and mixed with entries that do need it.
TEST(SortedList, CapitalsAloneSortAsTheFrenchCollatorSortsThem)
{
    // The reference is the ICU French collator at secondary strength, where accents count but case
    // does not.
    UErrorCode status = U_ZERO_ERROR;
    UCollator* french = ucol_open("fr_FR", &status);
    ASSERT_TRUE(U_SUCCESS(status));
    ucol_setStrength(french, UCOL_SECONDARY);
    // The collator is given UTF-16 buffers with explicit lengths, so no terminator is needed.
    const auto collatorSign = [french](const QString& a, const QString& b) {
        return int(ucol_strcoll(french, reinterpret_cast<const UChar*>(a.utf16()), int32_t(a.size()),
                                reinterpret_cast<const UChar*>(b.utf16()), int32_t(b.size())));
    };
    // compareListEntries may return any negative or positive value, so only its sign is compared.
    const auto sign = [](int v) { return (v > 0) - (v < 0); };

    // The hand-picked words cover the empty word, prefixes (ABAC and ABACA) and repeated letters.
    QStringList words{"", "A", "AA", "AB", "ABACA", "ABAC", "Z", "ZZ", "ETETE", "ETETEE", "ETETES", "OEUF", "OE", "ZEBRE"};
    // A fixed seed makes the random words the same on every run.
    std::mt19937 random(7);
    for (int i = 0; i < 400; ++i) {
        QString word;
        const int length = int(random() % 8);
        for (int k = 0; k < length; ++k)
            word.append(QChar(u'A' + int(random() % (i % 2 ? 3 : 26))));
        words.append(word);
    }
    for (const QString& a : words)
        for (const QString& b : words)
            ASSERT_EQ(sign(compareListEntries(a, b)), collatorSign(a, b)) << a.toStdString() << " / " << b.toStdString();

    QStringList sorted = words;
    sortListEntries(sorted);
    QStringList expected = words;
    // A stable sort is the reference, so sortListEntries must also keep equal words in their
    // original order.
    std::stable_sort(expected.begin(), expected.end(),
                     [&](const QString& a, const QString& b) { return collatorSign(a, b) < 0; });
    EXPECT_EQ(sorted, expected);

    // One entry that is not capitals alone: the whole list goes through the collator, in the same order.
    QStringList mixed = words;
    // One accented entry sends the whole list through the collator path.
    mixed.append(QStringLiteral("Écluse"));
    sortListEntries(mixed);
    // The expected list gets "Écluse" at its upper bound under the collator order, after any
    // entries equal to it.
    expected.insert(qsizetype(std::upper_bound(expected.begin(), expected.end(), QStringLiteral("Écluse"),
                                               [&](const QString& a, const QString& b) { return collatorSign(a, b) < 0; }) -
                              expected.begin()),
                    QStringLiteral("Écluse"));
    EXPECT_EQ(mixed, expected);
    ucol_close(french);
}

} // namespace
} // namespace peldo
