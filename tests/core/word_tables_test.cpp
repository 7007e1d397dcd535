// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/word_tables.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace peldo {
namespace {

// Produces the bytes a dictionary file holds for these plain letters. Each byte is shifted up by
// decalage, wrapping in eight bits. CR, LF and byte 26 pass through unchanged, so a test can put
// raw line ends and text ends into a file.
QByteArray stored(QByteArray plain)
{
    for (char& c : plain)
        if (c != '\r' && c != '\n' && c != 26)
            c = char(std::uint8_t(c + decalage));
    return plain;
}

// Writes the bytes to A.frd in the temporary folder and returns its path. The open and write
// results are not checked, so a failed write only shows up in the later load.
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
    // Printed as the test's suffix by the instantiation's name generator, so it must be a valid
    // gtest name.
    const char* name;
    QByteArray content; // plain letters; CR, LF and byte 26 stay as they are
    // The table's word length; the loader reads the first line in groups of this many bytes.
    int length;
    // Words expected in slots 0 onwards, in file order.
    QStringList expected;
};

class DictionaryLoad_ : public ::testing::TestWithParam<LoadCase> {};

// Loads the case's file into a fresh table. It then checks the reported count, the stored count,
// each slot and that the slot just past the last stored one reads empty. The counter starts at -1,
// so a load that never sets it fails the count check.
TEST_P(DictionaryLoad_, storesTheWholeGroupsOfTheFirstLine)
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

// For example, "ARBRETERRE" "ABC" at length 5 gives two full groups, and the three leftover bytes
// are dropped. "ARBRETER\x1aRE" stops at byte 26 after eight letters, which leaves one full group.
INSTANTIATE_TEST_SUITE_P(
    Cases, DictionaryLoad_,
    ::testing::Values(
        LoadCase{"trailingBytesOfAShortGroupAreDropped", "ARBRETERRE" "ABC", 5, {"ARBRE", "TERRE"}},
        LoadCase{"onlyTheFirstLineCounts", "ARBRE\r\nTERRE", 5, {"ARBRE"}},
        LoadCase{"lineFeedIsData", "ARBR\nTERRE", 5, {QStringLiteral("ARBR\u00a6"), "TERRE"}},
        LoadCase{"byte26EndsTheText", "ARBRETER\x1aRE", 5, {"ARBRE"}},
        LoadCase{"emptyFileLoadsNothing", "", 5, {}},
        LoadCase{"aWordTwiceIsStoredTwice", "ARBREARBRE", 5, {"ARBRE", "ARBRE"}},
        LoadCase{"tenLetterWords", "ABCDEFGHIJKLMNOPQRST", 10, {"ABCDEFGHIJ", "KLMNOPQRST"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing path returns Missing and leaves the counter and the table's earlier word exactly as
// they were.
TEST(DictionaryLoad, missingFileChangesNothing)
{
    WordTable table(5);
    table.append("ARBRE");
    int compteur = 7;
    EXPECT_EQ(loadDictionaryFile(QStringLiteral("/nonexistent/A.frd"), table, compteur), DictionaryLoad::Missing);
    EXPECT_EQ(compteur, 7);
    EXPECT_EQ(table.stored(), 1);
}

TEST(DictionaryLoad, unreadableFileLoadsNothing)
{
    QTemporaryDir dir;
    WordTable table(5);
    // The counter starts non-zero so the test can show that the Unreadable case resets it to 0,
    // while the earlier Missing call does not.
    int compteur = 3;
    // A folder where a file is expected cannot be read as one.
    EXPECT_EQ(loadDictionaryFile(dir.path(), table, compteur), DictionaryLoad::Missing);
    const QString path = writeFile(dir, stored("ARBRE"));
    // Removes every permission so that opening the file fails. If the process can read it anyway,
    // as with administrator rights, the test skips rather than report a false result.
    QFile::setPermissions(path, QFileDevice::Permissions());
    if (QFile(path).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "running with rights that read any file";
    EXPECT_EQ(loadDictionaryFile(path, table, compteur), DictionaryLoad::Unreadable);
    EXPECT_EQ(compteur, 0);
    EXPECT_EQ(table.stored(), 0);
}

TEST(DictionaryLoad, stopsAtTheLastSlot)
{
    QTemporaryDir dir;
    QByteArray many;
    // Builds kTableSlots + 5 five-letter words: the last five digits of 100000 + i, with each
    // digit mapped to a letter from A to J. For example, i = 12 gives "00012", which becomes
    // "AAABC".
    for (int i = 0; i < kTableSlots + 5; ++i)
        many += QByteArray::number(100000 + i).right(5).replace('0', 'A').replace('1', 'B').replace('2', 'C')
                    .replace('3', 'D').replace('4', 'E').replace('5', 'F').replace('6', 'G').replace('7', 'H')
                    .replace('8', 'I').replace('9', 'J');
    WordTable table(5);
    int compteur = 0;
    ASSERT_EQ(loadDictionaryFile(writeFile(dir, stored(many)), table, compteur), DictionaryLoad::Loaded);
    // Only kTableSlots words fit; the five extra groups are ignored and the load still reports
    // Loaded.
    EXPECT_EQ(compteur, kTableSlots);
    EXPECT_EQ(table.stored(), kTableSlots);
    // The last slot holds the group that starts at byte (kTableSlots - 1) * 5, so no group was
    // skipped or shifted on the way.
    EXPECT_EQ(table.slot(kTableSlots - 1), many.mid((kTableSlots - 1) * 5, 5));
    // The second argument of indexOf is the last slot searched, inclusive, so a limit of
    // kTableSlots - 1 reaches the final slot.
    EXPECT_EQ(table.indexOf(many.mid((kTableSlots - 1) * 5, 5), kTableSlots - 1), kTableSlots - 1);
}

// indexOf searches slots 0 through the limit and returns the first match. The duplicate ARBRE at
// slot 2 is never reported, and TARTE at slot 3 is missed under a limit of 2. Matching is exact in
// case and in length.
TEST(WordTable, indexOfFindsTheFirstCopyWithinTheLimit)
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
    // A word longer than the table's length is refused, and append returns false.
    EXPECT_FALSE(table.append("TROP LONG"));
}

// Checks that shifting any capital letter by decalage never gives byte 13 or byte 26. An encoded
// letter therefore cannot be taken for a CR or for the text-end byte.
TEST(DictionaryFormat, noLetterIsStoredAsALineOrTextEnd)
{
    for (char c = 'A'; c <= 'Z'; ++c) {
        const auto byte = std::uint8_t(c + decalage);
        EXPECT_NE(byte, 13);
        EXPECT_NE(byte, 26);
    }
}

} // namespace
} // namespace peldo
