// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped dictionary files, word-of-the-day calendar and accent table, loaded through the game's own readers.
// (That every secret is a base word by the lexicon's own tags is checked by the dictionary tool's tests,
// tools/dictionary/test_shipped.py, which need the lexicon.)
#include "words/accent_table.h"
#include "words/daily_calendar.h"
#include "words/word_tables.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <QDate>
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

QString assetFile(const char* name) { return QStringLiteral(PELDO_SOURCE_DIR "/assets/") + QString::fromLatin1(name); }

// The lines of a review file of the dictionary tool whose first field is `kind` (or every word line of a
// one-word-a-line list when `kind` is empty), comments dropped.
QList<QByteArray> reviewWords(const char* file, const QByteArray& kind)
{
    QList<QByteArray> words;
    QFile review(QStringLiteral(PELDO_SOURCE_DIR "/tools/dictionary/") + QString::fromLatin1(file));
    if (!review.open(QIODevice::ReadOnly | QIODevice::Text))
        return words;
    while (!review.atEnd()) {
        const QList<QByteArray> parts = review.readLine().split('#').first().simplified().split(' ');
        if (kind.isEmpty() && parts.size() == 1 && !parts[0].isEmpty())
            words.append(parts[0]);
        else if (!kind.isEmpty() && parts.size() == 2 && parts[0] == kind)
            words.append(parts[1]);
    }
    return words;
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

    static int slotOf(const std::string& word)
    {
        if (!contains(word))
            return -1;
        const WordTable& t = table(int(word.size()));
        return t.indexOf(QByteArrayView(word.data(), qsizetype(word.size())), t.stored() - 1);
    }

    // Whether "Mots rares" may draw `word`: it lies before its table's never-drawn words.
    static bool isRare(const std::string& word)
    {
        const int slot = slotOf(word);
        return slot >= 0 && slot < table(int(word.size())).rareRange(table(int(word.size())).stored());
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
    EXPECT_EQ(data.count('\r'), 3);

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

// Each file's second line gives a pool of at least 800 everyday words, first on its word line; its third line
// gives the words "Mots rares" draws from: the pool and more, but not the whole table.
TEST_P(ShippedTable, HasAPoolLineAndARareLine)
{
    const WordTable& t = table(GetParam().length);
    EXPECT_GE(t.pool(), 800);
    EXPECT_LE(t.pool(), 3000);
    EXPECT_LT(t.pool(), t.rare());
    EXPECT_LT(t.rare(), t.stored());
    EXPECT_EQ(t.drawRange(t.stored()), t.pool());
    EXPECT_EQ(t.rareRange(t.stored()), t.rare());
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

// Secrets are everyday base words; rare ones, names, English words, forms read as conjugated verbs and upsetting
// words stay accepted as guesses only.
TEST_F(ShippedDictionary, SecretsAreEverydayWords)
{
    for (const char* word : {"MAISON", "ARBRE", "CHIEN", "JARDIN", "VOITURE", "FENETRE", "ELEPHANT", "MANGER",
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

// A secret is a word as a dictionary gives it: a singular noun (ACTRICE is a noun of its own), a masculine singular
// adjective (and the participles everyday use makes adjectives), an infinitive. Plurals, feminine inflections,
// participles, grammar words, adverbs and slang stay accepted as guesses, and "Mots rares" may draw them.
TEST_F(ShippedDictionary, SecretsAreBaseWordsAndInflectedFormsAreGuesses)
{
    for (const char* word : {"MANGER", "CHEVAL", "ACTRICE", "OCCUPE", "FATIGUE", "CONTENT", "UNIQUE", "NOUVELLE",
                             "PERSONNE", "ETUDIANT", "CERTAIN"})
        EXPECT_TRUE(isSecret(word)) << word;
    for (const char* word :
         {"IMPLIQUEES", "AUTORISEES", "OCCUPEES", "INDIQUANT", "TIREES", "MENES", "TAPES", "MANGES", "EDUQUE", "SENTIS",
          "BRISEE", "FILMEE", "NOIRE", "VERTE", "FIERE", "LUNDIS", "PESOS", "SELLES", "CHEVAUX", "MAISONS", "ETUDIANTE",
          "MANGEANT", "AUXQUELLES", "CERTAINES", "QUELQUE", "MALGRE", "TOUJOURS", "TAFFE", "CRAME", "VENERE", "TAULE",
          "BOULOT"}) {
        EXPECT_TRUE(isRare(word)) << word;
        EXPECT_FALSE(isSecret(word)) << word;
    }
}

// Every word the reviews keep out of the pool is a guess and never a secret.
TEST_F(ShippedDictionary, TheReviewsOutWordsAreNoSecrets)
{
    const QList<QByteArray> outs = reviewWords("pool_review.txt", "out") + reviewWords("base_review.txt", "familiar");
    if (outs.isEmpty())
        GTEST_SKIP() << "the dictionary tools are not in this tree";
    for (const QByteArray& word : outs) {
        EXPECT_TRUE(contains(word.toStdString())) << word.toStdString();
        EXPECT_FALSE(isSecret(word.toStdString())) << word.toStdString();
    }
    EXPECT_GT(outs.size(), 300);
}

// Sexual, crude, violent and upsetting words and slurs stay guesses but are never drawn, even by "Mots rares": they
// lie after the slots the third line names.
TEST_F(ShippedDictionary, NeverDrawnWordsLieAfterTheRareSlots)
{
    for (const char* word : {"FELLATION", "SODOMIE", "ORGASME", "MASTURBER", "EJACULER", "SPERME", "CLITORIS", "PORNO",
                             "NIQUE", "PEDOPHILE", "MASSACRE", "SUICIDE"}) {
        EXPECT_TRUE(contains(word)) << word;
        EXPECT_FALSE(isRare(word)) << word;
    }
    const QList<QByteArray> listed = reviewWords("never_draw.txt", {});
    int present = 0;
    for (const QByteArray& word : listed)
        if (contains(word.toStdString())) {
            ++present;
            EXPECT_FALSE(isRare(word.toStdString())) << word.toStdString();
        }
    if (!listed.isEmpty()) {
        EXPECT_GT(present, 250);
    }
}

// The accent table knows every secret and every word of the day, and writes each as its plain word once folded.
TEST_F(ShippedDictionary, TheAccentTableCoversEverySecretAndWordOfTheDay)
{
    AccentTable accents;
    ASSERT_EQ(accents.load(assetFile(kAccentFile)), AccentLoad::Loaded);
    DailyCalendar calendar;
    ASSERT_EQ(calendar.load(assetFile(kCalendarFile)), CalendarLoad::Loaded);
    int words = 0;
    for (int length = kMinWordLength; length <= kMaxWordLength; ++length)
        for (int i = 0; i < table(length).pool(); ++i, ++words)
            ASSERT_TRUE(accents.contains(table(length).slot(i).toByteArray())) << table(length).slot(i).toByteArray().data();
    for (int day = 1; day <= calendar.days(); ++day)
        ASSERT_TRUE(accents.contains(calendar.word(day))) << "day " << day;
    EXPECT_GE(accents.size(), words);
    EXPECT_EQ(accents.display("ELEVE"), QString::fromUtf8("ÉLÈVE"));
    EXPECT_EQ(accents.display("FORET"), QString::fromUtf8("FORÊT"));
    EXPECT_EQ(accents.display("COEUR"), QString::fromUtf8("CŒUR"));
    EXPECT_EQ(accents.display("MAISON"), QStringLiteral("MAISON"));
}

// The calendar: thirty years from 1 December 2026, a word of 6 to 9 letters a day, a length other than the day
// before's, no word twice, every word a word its table may draw. The secrets of those lengths come first, each once
// (where the lengths must keep changing, the last few share their days with the words that follow).
TEST_F(ShippedDictionary, TheCalendarGivesThirtyYearsOfDrawableWordsNeverTwice)
{
    DailyCalendar calendar;
    ASSERT_EQ(calendar.load(assetFile(kCalendarFile)), CalendarLoad::Loaded);
    EXPECT_GE(calendar.days(), dayNumber(QDate(2056, 11, 30)));
    QSet<QByteArray> seen;
    int secrets = 0;
    for (int length = 6; length <= 9; ++length)
        secrets += table(length).pool();
    int previousLength = 0;
    int secretDays = 0;
    int lastSecretDay = 0;
    int firstOtherDay = 0;
    for (int day = 1; day <= calendar.days(); ++day) {
        const QByteArray word = calendar.word(day);
        const std::string text = word.toStdString();
        ASSERT_GE(word.size(), 6) << "day " << day;
        ASSERT_LE(word.size(), 9) << "day " << day;
        ASSERT_NE(word.size(), previousLength) << "day " << day;
        ASSERT_FALSE(seen.contains(word)) << "twice: " << text;
        ASSERT_TRUE(isRare(text)) << text;
        if (isSecret(text)) {
            ++secretDays;
            lastSecretDay = day;
        } else if (firstOtherDay == 0) {
            firstOtherDay = day;
        }
        seen.insert(word);
        previousLength = int(word.size());
    }
    EXPECT_EQ(secretDays, secrets);
    EXPECT_GT(firstOtherDay, secrets - 20);
    EXPECT_LT(lastSecretDay, secrets + 20);
    EXPECT_EQ(calendar.wordFor(QDate(2026, 12, 1)).status, DailyWordStatus::Found);
    EXPECT_EQ(calendar.wordFor(QDate(2026, 11, 30)).status, DailyWordStatus::BeforeFirstDay);
}

} // namespace
} // namespace peldo
