// SPDX-License-Identifier: GPL-3.0-or-later
// The six shipped dictionary files, loaded through the game's own loader.
#include "words/word_tables.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QString>

#include <memory>
#include <string>
#include <vector>

#ifndef PELDO_SOURCE_DIR
#error "PELDO_SOURCE_DIR must name the source tree, whose assets/ holds the dictionary files"
#endif

namespace peldo {
namespace {

QString assetPath(int length)
{
    return QStringLiteral(PELDO_SOURCE_DIR "/assets/") + QChar(dictionaryFileLetter(length))
        + QStringLiteral(".frd");
}

// Loaded once: the files are large and only read.
class ShippedDictionary : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_tables = std::make_unique<WordTables>();
        for (int length = kMinWordLength; length <= kMaxWordLength; ++length) {
            int compteur = -1;
            s_loads[length - kMinWordLength] = loadDictionaryFile(assetPath(length), (*s_tables)[length], compteur);
            s_compteurs[length - kMinWordLength] = compteur;
        }
    }
    static void TearDownTestSuite() { s_tables.reset(); }

    static const WordTable& table(int length) { return (*s_tables)[length]; }

    static bool contains(const std::string& word)
    {
        const int length = int(word.size());
        if (length < kMinWordLength || length > kMaxWordLength)
            return false;
        const WordTable& t = table(length);
        return t.stored() > 0 && t.indexOf(QByteArrayView(word.data(), length), t.stored() - 1) >= 0;
    }

    // Whether a grid may ask for `word`: it lies within its table's pool.
    static bool isSecret(const std::string& word)
    {
        if (!contains(word))
            return false;
        const WordTable& t = table(int(word.size()));
        return t.indexOf(QByteArrayView(word.data(), qsizetype(word.size())), t.drawRange(t.stored()) - 1) >= 0;
    }

    static inline std::unique_ptr<WordTables> s_tables;
    static inline DictionaryLoad s_loads[kMaxWordLength - kMinWordLength + 1] = {};
    static inline int s_compteurs[kMaxWordLength - kMinWordLength + 1] = {};
};

struct LengthRange {
    int length;
    int least;
    int most;
};

class ShippedTable : public ShippedDictionary, public ::testing::WithParamInterface<LengthRange> {};

TEST_P(ShippedTable, LoadsWholeAndClean)
{
    const LengthRange r = GetParam();
    const WordTable& t = table(r.length);
    ASSERT_EQ(s_loads[r.length - kMinWordLength], DictionaryLoad::Loaded) << assetPath(r.length).toStdString();
    EXPECT_EQ(s_compteurs[r.length - kMinWordLength], t.stored());
    EXPECT_GE(t.stored(), r.least);
    EXPECT_LE(t.stored(), r.most);
    // One line of whole words, then CR LF and a second line: no short group, nothing past the capacity.
    QFile file(assetPath(r.length));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    EXPECT_EQ(data.indexOf('\r'), qsizetype(t.stored()) * r.length);
    EXPECT_TRUE(data.endsWith("\r\n"));
    EXPECT_EQ(data.count('\r'), 2);

    QSet<QByteArray> seen;
    for (int i = 0; i < t.stored(); ++i) {
        const QByteArray word = t.slot(i).toByteArray();
        for (char c : word)
            ASSERT_TRUE(c >= 'A' && c <= 'Z') << "slot " << i << ": " << word.toStdString();
        ASSERT_FALSE(seen.contains(word)) << "twice: " << word.toStdString();
        seen.insert(word);
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, ShippedTable,
                         ::testing::Values(LengthRange{5, 3000, 7000}, LengthRange{6, 6000, 13000},
                                           LengthRange{7, 9000, 20001}, LengthRange{8, 10000, 20001},
                                           LengthRange{9, 10000, 20001}, LengthRange{10, 9000, 20001}),
                         [](const auto& info) { return "length" + std::to_string(info.param.length); });

// Each file's second line gives a pool of one to three thousand everyday words, first on its word line.
TEST_P(ShippedTable, HasAPoolLine)
{
    const WordTable& t = table(GetParam().length);
    EXPECT_GE(t.pool(), 1000);
    EXPECT_LE(t.pool(), 3000);
    EXPECT_LT(t.pool(), t.stored());
    EXPECT_EQ(t.drawRange(t.stored()), t.pool());
}

TEST_F(ShippedDictionary, TotalIsSeventyToSeventyFiveThousand)
{
    int total = 0;
    for (int length = kMinWordLength; length <= kMaxWordLength; ++length)
        total += table(length).stored();
    EXPECT_GE(total, 68000);
    EXPECT_LE(total, 75500);
}

// Everyday words of every length: singular and plural, masculine and feminine, infinitives,
// present and past participles (all four forms), invariable words, a few everyday words
// that no frequency list knows, and nouns that are also titles.
TEST_F(ShippedDictionary, EverydayWordsArePresent)
{
    const std::vector<std::string> words = {
        "ARBRE",      "TABLE",      "POMME",      "CHIEN",      "FLEUR",      "ECOLE",     "VERTE",
        "BELLE",      "PRISE",      "ALLEE",      "ELUES",      "FINIS",      "ORTIE",     "MAISON",
        "JARDIN",     "CHEVAL",     "BELLES",     "MANGER",     "PARTIE",     "FINIES",    "VERTES",
        "PRISES",     "TOMBEE",     "TRENTE",     "CHEVAUX",    "VOITURE",    "MANGEES",   "FENETRE",
        "ECRITES",    "BLANCHE",    "ASSISES",    "LUMIERE",    "BATTUES",    "VERGLAS",   "MANGEANT",
        "POURQUOI",   "TOUJOURS",   "ELEPHANT",   "CHANTANT",   "HEUREUSE",   "NOUVELLE",  "ARROSOIR",
        "FINISSANT",  "CHAUSSURE",  "ALLUMETTE",  "PRINTEMPS",  "KILOMETRE",  "HEUREUSES", "CONSTRUIT",
        "SOUVENIRS",  "RAPIDEMENT", "GRENOUILLE", "ENTREPRISE", "ETUDIANTES", "CENTIMETRE", "CONSTRUITE",
        "PRESIDENTE", "ACCROCHEES", "MAMAN",      "PAPAS",      "MADAME",     "MAITRE",    "DOCTEUR",
        "MONSIEUR",   "MAITRESSE",  "SEIGNEUR",   "MESSIEURS",  "PROFESSEUR", "CASSOULET", "CLAFOUTIS",
    };
    for (const std::string& word : words)
        EXPECT_TRUE(contains(word)) << word;
}

// Conjugated forms, proper nouns, abbreviations, vulgar words and slurs stay out.
TEST_F(ShippedDictionary, ExcludedFormsAreAbsent)
{
    const std::vector<std::string> words = {
        "MANGEONS", "FINISSONS", "AVAIENT",   "SERONS",   "PRENDRAI", "MANGERAIT", "CHANTIEZ",
        "VENDIRENT", "ETAIT",    "FAISAIENT", "MARSEILLE", "NICOLAS", "TOULOUSE",  "JEANNE",
        "BRETAGNE", "URSSAF",    "UNICEF",    "INSEE",    "UNESCO",   "ASSEDIC",   "ZETTAWEBER",
        "MERDE",    "CONNARD",   "PUTAIN",    "SALOPE",   "METEQUE",  "METEQUES",  "ROMANO",
        "ROMANOS",  "ROMANICHEL", "JUIVERIE", "GONZESSE", "GONZESSES", "NENES",    "LOLOS",
        "MICHETON", "GODER",     "SUCEUSE",   "SUCEUSES", "MOUKERE",  "BEURETTE",
    };
    for (const std::string& word : words)
        EXPECT_FALSE(contains(word)) << word;
}

// Secrets are everyday words; rare ones, names, English words, forms read as conjugated verbs and upsetting
// words stay accepted as guesses only.
TEST_F(ShippedDictionary, SecretsAreEverydayWords)
{
    for (const char* word : {"MAISON", "ARBRE", "CHIEN", "JARDIN", "VOITURE", "FENETRE", "ELEPHANT", "TOUJOURS",
                             "PRINTEMPS", "GRENOUILLE", "MONSIEUR", "DOCTEUR", "TERRE", "SOLEIL", "TICKET"})
        EXPECT_TRUE(isSecret(word)) << word;
    for (const char* word :
         {"GALLO", "TABES", "YPREAU", "RINCURE", "BUTTAGES", "GLECHOMES", "RAPPOINTIS", "JACQUES", "ROBERT", "BOSTON",
          "HOUSE", "QUEEN", "TOWNSHIP", "ETAIS", "DEVONS", "PARTONS", "PENIS", "VIOLEUR", "PEDOPHILE", "PEDALE",
          "TAPETTE", "CHIENNE"}) {
        EXPECT_TRUE(contains(word)) << word;
        EXPECT_FALSE(isSecret(word)) << word;
    }
}

// Every word the hand review keeps out of the pool is a guess and never a secret.
TEST_F(ShippedDictionary, TheReviewsOutWordsAreNoSecrets)
{
    QFile review(QStringLiteral(PELDO_SOURCE_DIR "/tools/dictionary/pool_review.txt"));
    if (!review.open(QIODevice::ReadOnly | QIODevice::Text))
        GTEST_SKIP() << "the dictionary tools are not in this tree";
    int outs = 0;
    while (!review.atEnd()) {
        const QList<QByteArray> parts = review.readLine().split('#').first().simplified().split(' ');
        if (parts.size() != 2 || parts[0] != "out")
            continue;
        ++outs;
        EXPECT_TRUE(contains(parts[1].toStdString())) << parts[1].toStdString();
        EXPECT_FALSE(isSecret(parts[1].toStdString())) << parts[1].toStdString();
    }
    EXPECT_GT(outs, 200);
}

} // namespace
} // namespace peldo
