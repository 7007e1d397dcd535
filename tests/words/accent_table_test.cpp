// SPDX-License-Identifier: GPL-3.0-or-later
// The accent table: what a line of "accents.frd" gives the player's eyes, and which lines are refused.
#include "words/accent_table.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace peldo {
namespace {

TEST(PlainSpelling, FoldsAccentsAndSpellsOutLigatures)
{
    const struct {
        const char* accented; // UTF-8
        const char* plain;
    } cases[] = {
        {"ÉLÈVE", "ELEVE"}, {"FORÊT", "FORET"}, {"NOËL", "NOEL"}, {"CŒUR", "COEUR"}, {"cœur", "COEUR"},
        {"NÆVUS", "NAEVUS"}, {"GARÇON", "GARCON"}, {"MAÏS", "MAIS"}, {"ARBRE", "ARBRE"},
        {"PORTE-CLÉ", ""}, {"L'ARBRE", ""}, {"CAÑON", "CANON"}, {"ÅNGSTRÖM", "ANGSTROM"}, {"1ER", ""}, {"ß", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plainSpelling(QString::fromUtf8(c.accented)), QByteArray(c.plain)) << c.accented;
}

TEST(AccentTable, ShowsTheAccentedSpellingOrThePlainWord)
{
    AccentTable table;
    table.read("ARBRE\r\nCOEUR C\xc5\x92UR\r\nELEVE \xc3\x89L\xc3\x88VE\r\nFORET FOR\xc3\x8aT\n");
    EXPECT_EQ(table.size(), 4);
    EXPECT_EQ(table.display("ELEVE"), QString::fromUtf8("ÉLÈVE"));
    EXPECT_EQ(table.display("COEUR"), QString::fromUtf8("CŒUR"));
    EXPECT_EQ(table.display("FORET"), QString::fromUtf8("FORÊT")); // a last line ended by LF alone
    EXPECT_EQ(table.display("ARBRE"), QStringLiteral("ARBRE"));    // known, without accent
    EXPECT_TRUE(table.contains("ARBRE"));
    EXPECT_EQ(table.display("TERRE"), QStringLiteral("TERRE")); // unknown
    EXPECT_FALSE(table.contains("TERRE"));
}

// A line is kept only when its accented spelling folds back to its plain word of 5 to 10 capitals.
TEST(AccentTable, SkipsLinesThatDoNotSpellTheirWord)
{
    AccentTable table;
    table.read("ELEVE \xc3\x89LITE\r\n"             // another word
               "eleve \xc3\x89L\xc3\x88VE\r\n"      // plain word in lower case
               "NOEL NO\xc3\x8bL\r\n"               // four letters
               "ELEVES \xc3\x89L\xc3\x88VE S\r\n"   // two words
               "ELEVE\xc3\x89L\xc3\x88VE\r\n"       // no space
               "TROPLONGUES\r\n"                    // eleven letters
               "\r\n \r\n"
               "ECOLE \xc3\x89" "COLE\r\n");        // the one good line
    EXPECT_EQ(table.size(), 1);
    EXPECT_EQ(table.display("ECOLE"), QString::fromUtf8("ÉCOLE"));
    EXPECT_EQ(table.display("ELEVE"), QStringLiteral("ELEVE"));
}

TEST(AccentTable, LoadReportsMissingAndUnreadableFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(kAccentFile));
    AccentTable table;
    table.read("ARBRE\r\n");
    EXPECT_EQ(table.load(path), AccentLoad::Missing);
    EXPECT_EQ(table.size(), 0);
    EXPECT_EQ(table.load(QStringLiteral("/proc/self/mem")), AccentLoad::Unreadable);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ECOLE \xc3\x89" "COLE\r\n");
    file.close();
    EXPECT_EQ(table.load(path), AccentLoad::Loaded);
    EXPECT_EQ(table.display("ECOLE"), QString::fromUtf8("ÉCOLE"));
}

} // namespace
} // namespace peldo
