// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/word_tables.h"

#include "support/open_file_limit.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <optional>

namespace peldo {
namespace {

QByteArray stored(QByteArray plain)
{
    for (char& c : plain)
        if (c != '\r' && c != '\n' && c != 26)
            c = char(std::uint8_t(c + decalage));
    return plain;
}

QString writeFile(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("A.frd"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// Line ends and byte 26 are written as they are; an LF read back is a letter like any other
// ((10 - 100) mod 256 = 166, shown here as U+00A6).
struct LoadCase {
    const char* name;
    QByteArray content; // plain letters; CR, LF and byte 26 stay as they are
    int length;
    QStringList expected;
};

class DictionaryLoad_ : public ::testing::TestWithParam<LoadCase> {};

TEST_P(DictionaryLoad_, StoresTheWholeGroupsOfTheFirstLine)
{
    const LoadCase& c = GetParam();
    QTemporaryDir dir;
    WordTable table(c.length);
    int compteur = -1;
    ASSERT_EQ(loadDictionaryFile(writeFile(dir, stored(c.content)), table, compteur), DictionaryLoad::Loaded);
    EXPECT_EQ(compteur, c.expected.size());
    ASSERT_EQ(table.stored(), c.expected.size());
    for (int i = 0; i < c.expected.size(); ++i)
        EXPECT_EQ(table.slot(i), QByteArrayView(c.expected[i].toLatin1())) << "slot " << i;
    EXPECT_TRUE(table.slot(table.stored()).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DictionaryLoad_,
    ::testing::Values(
        LoadCase{"trailingBytesOfAShortGroupAreDropped", "ARBRETERRE" "ABC", 5, {"ARBRE", "TERRE"}},
        LoadCase{"onlyTheFirstLineCounts", "ARBRE\r\nTERRE", 5, {"ARBRE"}},
        LoadCase{"lineFeedIsDataAndItsSlotIsSkipped", "ARBR\nTERRE", 5, {"TERRE"}},
        // Only slots of letters "A".."Z" are words: the others are neither stored nor counted.
        LoadCase{"lowerCaseSlotsAreSkipped", "arbreTERREterre", 5, {"TERRE"}},
        LoadCase{"slotsWithADigitOrAnAccentAreSkipped", "ARB3ETERRE\xc9TAPE", 5, {"TERRE"}},
        LoadCase{"lowerCaseFileCountsAsEmpty", "arbreterre", 5, {}},
        LoadCase{"byte26EndsTheText", "ARBRETER\x1aRE", 5, {"ARBRE"}},
        LoadCase{"emptyFileLoadsNothing", "", 5, {}},
        LoadCase{"aWordTwiceIsStoredTwice", "ARBREARBRE", 5, {"ARBRE", "ARBRE"}},
        LoadCase{"tenLetterWords", "ABCDEFGHIJKLMNOPQRST", 10, {"ABCDEFGHIJ", "KLMNOPQRST"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The line after the words gives the pool; the words themselves load as before whatever it holds.
struct PoolCase {
    const char* name;
    QByteArray afterWords; // written as it is: digits are not shifted
    int pool;              // as read; 0: nothing usable
    int drawRange;         // of the two words stored
};

class PoolLine : public ::testing::TestWithParam<PoolCase> {};

TEST_P(PoolLine, GivesThePoolOrTheWholeTable)
{
    const PoolCase& c = GetParam();
    QTemporaryDir dir;
    WordTable table(5);
    table.setPool(9);
    int compteur = -1;
    ASSERT_EQ(loadDictionaryFile(writeFile(dir, stored("ARBRETERRE") + c.afterWords), table, compteur),
              DictionaryLoad::Loaded);
    EXPECT_EQ(table.stored(), 2);
    EXPECT_EQ(table.slot(1), QByteArrayView("TERRE"));
    EXPECT_EQ(table.pool(), c.pool);
    EXPECT_EQ(table.drawRange(table.stored()), c.drawRange);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PoolLine,
    ::testing::Values(
        PoolCase{"noLine", "", 0, 2}, PoolCase{"lineEndOnly", "\r\n", 0, 2},
        PoolCase{"emptySecondLine", "\r\n\r\n", 0, 2}, PoolCase{"one", "\r\n1\r\n", 1, 1},
        PoolCase{"all", "\r\n2\r\n", 2, 2}, PoolCase{"crAlone", "\r1", 1, 1},
        PoolCase{"lineFeedsOnly", "\n1\n", 0, 2}, // no CR: the LF and the digit are letters of the first line
        PoolCase{"endedByLineFeed", "\r\n1\n9", 1, 1}, PoolCase{"endedByByte26", "\r\n1\x1a" "9", 1, 1},
        PoolCase{"textEndsBeforeTheLine", "\x1a\r\n1\r\n", 0, 2}, PoolCase{"garbage", "\r\nabc\r\n", 0, 2},
        PoolCase{"digitsThenGarbage", "\r\n1x\r\n", 0, 2}, PoolCase{"space", "\r\n 1\r\n", 0, 2},
        PoolCase{"negative", "\r\n-1\r\n", 0, 2}, PoolCase{"zero", "\r\n0\r\n", 0, 2},
        PoolCase{"moreThanTheWords", "\r\n3\r\n", 3, 2}, PoolCase{"leadingZeros", "\r\n0001\r\n", 1, 1},
        PoolCase{"pastTheCapacity", "\r\n20002\r\n", 0, 2},
        PoolCase{"huge", "\r\n99999999999999999999999999\r\n", 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The third line gives how many slots "Mots rares" draws from; the words after them are never drawn. Four words
// are stored; a missing or unusable number lets the option draw from all of them, and a number below the pool
// counts as the pool.
struct RareCase {
    const char* name;
    QByteArray afterWords; // written as it is
    int pool;              // as read
    int rare;              // as read; 0: nothing usable
    int rareRange;         // of the four words stored
};

class RareLine : public ::testing::TestWithParam<RareCase> {};

TEST_P(RareLine, GivesTheSlotsMotsRaresDrawsFrom)
{
    const RareCase& c = GetParam();
    QTemporaryDir dir;
    WordTable table(5);
    table.setRare(9);
    int compteur = -1;
    ASSERT_EQ(loadDictionaryFile(writeFile(dir, stored("ARBRETERREPOMMETABLE") + c.afterWords), table, compteur),
              DictionaryLoad::Loaded);
    EXPECT_EQ(table.stored(), 4);
    EXPECT_EQ(table.pool(), c.pool);
    EXPECT_EQ(table.rare(), c.rare);
    EXPECT_EQ(table.rareRange(table.stored()), c.rareRange);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RareLine,
    ::testing::Values(
        RareCase{"missing", "\r\n1\r\n", 1, 0, 4}, RareCase{"threeOfFour", "\r\n1\r\n3\r\n", 1, 3, 3},
        RareCase{"all", "\r\n1\r\n4\r\n", 1, 4, 4}, RareCase{"zero", "\r\n1\r\n0\r\n", 1, 0, 4},
        RareCase{"garbage", "\r\n1\r\nabc\r\n", 1, 0, 4}, RareCase{"digitsThenGarbage", "\r\n1\r\n3x\r\n", 1, 0, 4},
        RareCase{"negative", "\r\n1\r\n-3\r\n", 1, 0, 4},
        RareCase{"largerThanTheTable", "\r\n1\r\n5\r\n", 1, 5, 4},
        RareCase{"pastTheCapacity", "\r\n1\r\n20002\r\n", 1, 0, 4},
        RareCase{"smallerThanThePoolCountsAsThePool", "\r\n3\r\n2\r\n", 3, 2, 3},
        RareCase{"noPoolSoEveryWordIsDrawnAnyway", "\r\n\r\n2\r\n", 0, 2, 4},
        RareCase{"afterAnUnusablePoolLineNothingIsRead", "\r\nx\r\n3\r\n", 0, 0, 4},
        RareCase{"lineFeedsOnly", "\r\n1\n3\n", 1, 3, 3}, RareCase{"crOnly", "\r1\r3", 1, 3, 3},
        RareCase{"endedByByte26", "\r\n1\r\n3\x1a" "9", 1, 3, 3},
        RareCase{"textEndsAfterThePool", "\r\n1\x1a" "3\r\n", 1, 0, 4},
        RareCase{"aFourthLineIsIgnored", "\r\n1\r\n3\r\n2\r\n", 1, 3, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DictionaryLoad, MissingFileChangesNothing)
{
    WordTable table(5);
    table.append("ARBRE");
    int compteur = 7;
    EXPECT_EQ(loadDictionaryFile(QStringLiteral("/nonexistent/A.frd"), table, compteur), DictionaryLoad::Missing);
    EXPECT_EQ(compteur, 7);
    EXPECT_EQ(table.stored(), 1);
}

// Ways a dictionary file cannot be read that bind every user, root included. What is not a file counts as
// missing and changes nothing; a file that cannot be opened or read stores nothing and counts 0.
struct BrokenRead {
    const char* name;
    QString (*prepare)(const QTemporaryDir& dir); // returns the path to load
    bool noFileCanBeOpened;                       // the load runs with every file descriptor taken
    peldo::DictionaryLoad expected;
};

void PrintTo(const BrokenRead& way, std::ostream* out) { *out << way.name; }

class DictionaryReadFailure : public ::testing::TestWithParam<BrokenRead> {};

TEST_P(DictionaryReadFailure, LoadsNothing)
{
    const BrokenRead& way = GetParam();
    QTemporaryDir dir;
    const QString path = way.prepare(dir);
    WordTable table(5);
    table.append("ARBRE");
    int compteur = 7;
    DictionaryLoad result = DictionaryLoad::Loaded;
    {
        std::optional<testing::OpenFileLimit> limit;
        if (way.noFileCanBeOpened)
            limit.emplace();
        result = loadDictionaryFile(path, table, compteur);
    }
    EXPECT_EQ(result, way.expected);
    if (way.expected == DictionaryLoad::Missing) {
        EXPECT_EQ(compteur, 7);
        EXPECT_EQ(table.stored(), 1);
    } else {
        EXPECT_EQ(compteur, 0);
        EXPECT_EQ(table.stored(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, DictionaryReadFailure,
    ::testing::Values(
        BrokenRead{"folderInItsPlace", [](const QTemporaryDir& dir) { return dir.path(); }, false,
                   DictionaryLoad::Missing},
        BrokenRead{"pathThroughAPlainFile",
                   [](const QTemporaryDir& dir) { return writeFile(dir, stored("ARBRE")) + QStringLiteral("/A.frd"); },
                   false, DictionaryLoad::Missing},
        BrokenRead{"cannotBeOpened", [](const QTemporaryDir& dir) { return writeFile(dir, stored("ARBRE")); }, true,
                   DictionaryLoad::Unreadable},
        // A file of the kernel's whose first read fails: its offset 0 is no memory of the process.
        BrokenRead{"readFails", [](const QTemporaryDir&) { return QStringLiteral("/proc/self/mem"); }, false,
                   DictionaryLoad::Unreadable}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DictionaryLoad, StopsAtTheLastSlot)
{
    QTemporaryDir dir;
    QByteArray many;
    for (int i = 0; i < kTableSlots + 5; ++i)
        many += QByteArray::number(100000 + i).right(5).replace('0', 'A').replace('1', 'B').replace('2', 'C')
                    .replace('3', 'D').replace('4', 'E').replace('5', 'F').replace('6', 'G').replace('7', 'H')
                    .replace('8', 'I').replace('9', 'J');
    WordTable table(5);
    int compteur = 0;
    ASSERT_EQ(loadDictionaryFile(writeFile(dir, stored(many) + "\r\n7\r\n"), table, compteur),
              DictionaryLoad::Loaded);
    EXPECT_EQ(compteur, kTableSlots);
    EXPECT_EQ(table.pool(), 7); // read past the words that found no slot
    EXPECT_EQ(table.stored(), kTableSlots);
    EXPECT_EQ(table.slot(kTableSlots - 1), many.mid((kTableSlots - 1) * 5, 5));
    EXPECT_EQ(table.indexOf(many.mid((kTableSlots - 1) * 5, 5), kTableSlots - 1), kTableSlots - 1);
}

TEST(WordTable, IndexOfFindsTheFirstCopyWithinTheLimit)
{
    WordTable table(5);
    for (const char* w : {"ARBRE", "TERRE", "ARBRE", "TARTE"})
        table.append(w);
    EXPECT_EQ(table.indexOf("ARBRE", 3), 0);
    EXPECT_EQ(table.indexOf("TARTE", 3), 3);
    EXPECT_EQ(table.indexOf("TARTE", 2), -1);
    EXPECT_EQ(table.indexOf("ARBRF", 3), -1);
    EXPECT_EQ(table.indexOf("arbre", 3), -1);
    EXPECT_EQ(table.indexOf("ARBRES", 3), -1);
    EXPECT_FALSE(table.append("TROP LONG"));
}

TEST(DictionaryFormat, NoLetterIsStoredAsALineOrTextEnd)
{
    for (char c = 'A'; c <= 'Z'; ++c) {
        const auto byte = std::uint8_t(c + decalage);
        EXPECT_NE(byte, 13);
        EXPECT_NE(byte, 26);
    }
}

} // namespace
} // namespace peldo
