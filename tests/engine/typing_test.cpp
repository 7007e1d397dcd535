// SPDX-License-Identifier: GPL-3.0-or-later
// Typing a proposal in the entry row, and judging it against the dictionary and the added words.
#include "doubles/grid_rig.h"
#include "support/qstring_printer.h"

namespace peldo::testing {
namespace {

const QString kAddWordQuestion = QStringLiteral("Ce mot n'est pas dans mon dictionnaire, voulez-vous l'ajouter ?");

// Starts every test on a five-letter grid whose secret is ARBRE, with AVION and TERRE among the
// table words; TERRE begins with a different letter than the secret, and the judging cases rely on
// that.
class TypingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rig.startGrid(QStringLiteral("ARBRE"), {QStringLiteral("AVION"), QStringLiteral("TERRE")});
    }

    GridRig rig;
};

TEST_F(TypingTest, KeysAreIgnoredWhileNoGameRuns)
{
    // A grid is in place but the game is marked as stopped, so any change to the board or the
    // paint count would come from a key that should have been dropped.
    rig.engine.setRunning(false);
    const QImage before = rig.board().image();
    const int paints = rig.view.paints;
    rig.typeWord(QStringLiteral("ARBRE"));
    rig.press(kKeyBackspace);
    EXPECT_EQ(rig.state().typedCount, 0);
    EXPECT_FALSE(rig.revealRunning());
    EXPECT_EQ(rig.board().image(), before);
    EXPECT_EQ(rig.view.paints, paints);
}

TEST_F(TypingTest, KeysAreIgnoredBeforeTheFirstGrid)
{
    // A second rig that never started a grid: with no secret in place, typing leaves both the
    // count and the typed buffer empty.
    GridRig fresh;
    fresh.typeWord(QStringLiteral("ARBRE"));
    EXPECT_EQ(fresh.state().typedCount, 0);
    EXPECT_TRUE(fresh.state().typed.isEmpty());
}

TEST_F(TypingTest, KeysDuringARevealAreLost)
{
    // A whole word submits at once and starts the reveal; after one tick, the keys below land
    // mid-reveal.
    rig.typeWord(QStringLiteral("AVION"));
    rig.tick();
    const QImage before = rig.board().image();
    rig.typeWord(QStringLiteral("AB"));
    rig.press(kKeyBackspace);
    EXPECT_EQ(rig.board().image(), before);
    EXPECT_EQ(rig.state().typedCount, 0);
    // Once the reveal ends, nothing of the lost keys is left: the count stays 0 and the first
    // entry cell is plain navy.
    rig.revealRow();
    EXPECT_EQ(rig.state().typedCount, 0);
    EXPECT_TRUE(rig.interiorIs(1, kEntryRow, kNavy));
}

TEST_F(TypingTest, LettersStandOnNavyInTheEntryRow)
{
    const int paints = rig.view.paints;
    rig.typeWord(QStringLiteral("ARB"));
    // One paint per key, so three letters raise the count by exactly three.
    EXPECT_EQ(rig.view.paints, paints + 3) << "each letter shows as it is typed";
    EXPECT_EQ(rig.state().typed, QByteArray("ARB"));
    EXPECT_EQ(rig.state().typedCount, 3);
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(rig.showsSetLetter(c, kEntryRow), c <= 3) << c;
        EXPECT_EQ(rig.setBoxColor(c, kEntryRow), kNavy);
    }
}

TEST_F(TypingTest, BackspaceBlanksTheLastCellEntirely)
{
    rig.typeWord(QStringLiteral("ARB"));
    const int paints = rig.view.paints;
    rig.press(kKeyBackspace);
    EXPECT_EQ(rig.view.paints, paints + 1);
    EXPECT_EQ(rig.state().typed, QByteArray("AR"));
    EXPECT_EQ(rig.state().typedCount, 2);
    // The blanked cell gets a navy interior and its black outline back, with no trace of the
    // letter; the two cells before it keep theirs.
    EXPECT_TRUE(rig.interiorIs(3, kEntryRow, kNavy));
    EXPECT_EQ(rig.outlineColor(3, kEntryRow), kBlack);
    EXPECT_TRUE(rig.showsSetLetter(1, kEntryRow));
    EXPECT_TRUE(rig.showsSetLetter(2, kEntryRow));

    rig.press(kKeyBackspace);
    rig.press(kKeyBackspace);
    const QImage empty = rig.board().image();
    const int paintsWhenEmpty = rig.view.paints;
    rig.press(kKeyBackspace); // nothing left to remove
    EXPECT_EQ(rig.state().typedCount, 0);
    EXPECT_EQ(rig.board().image(), empty);
    EXPECT_EQ(rig.view.paints, paintsWhenEmpty);
    // Three backspaces on "AR" remove one letter too many, yet the row still needs all five
    // letters before it submits.
    rig.typeWord(QStringLiteral("AVION")); // the row still takes a whole word
    EXPECT_TRUE(rig.revealRunning());
}

TEST_F(TypingTest, TheLastLetterSubmitsAtOnce)
{
    rig.changeOptions([](GameOptions& o) { o.secondsPerWord = 25; });
    // The word clock is set low so the test can see it reset: 3 seconds left becomes
    // secondsPerWord, 25, once the fifth letter submits.
    rig.state().wordSecondsLeft = 3;
    rig.typeWord(QStringLiteral("AVIO"));
    EXPECT_FALSE(rig.revealRunning());
    rig.press('N');
    EXPECT_TRUE(rig.revealRunning());
    // Submitting moves the row from 0 to 1 and empties the typed buffer, while the letters stay
    // drawn in the entry row.
    EXPECT_EQ(rig.state().row, 1);
    EXPECT_EQ(rig.state().wordSecondsLeft, 25);
    EXPECT_EQ(rig.state().proposal, QByteArray("AVION"));
    EXPECT_EQ(rig.state().typedCount, 0);
    EXPECT_TRUE(rig.state().typed.isEmpty());
    for (int c = 1; c <= 5; ++c)
        EXPECT_TRUE(rig.showsSetLetter(c, kEntryRow)) << "typed letters stay during the reveal, cell " << c;
}

// Reuses the ARBRE fixture; the parameter is a raw key code passed to press.
class IgnoredKeyTest : public TypingTest, public ::testing::WithParamInterface<int> {};

TEST_P(IgnoredKeyTest, ChangesNothing)
{
    rig.typeWord(QStringLiteral("AR"));
    const QImage before = rig.board().image();
    rig.press(GetParam());
    EXPECT_EQ(rig.state().typed, QByteArray("AR"));
    EXPECT_EQ(rig.board().image(), before);
}

// Enter, space, digit 0, numeric pad 1, "@" and "[" beside the letters, and the keys of accented letters.
INSTANTIATE_TEST_SUITE_P(NotALetter, IgnoredKeyTest, ::testing::Values(13, 32, 48, 97, 64, 91, 186, 192, 222));

TEST_F(TypingTest, TheAddWordQuestionHoldsBackKeys)
{
    rig.changeOptions([](GameOptions& o) { o.addWordsDuringGame = true; });
    // One "yes" answer is queued for the add-word question; whileConfirming runs while that
    // question is open, so the Q pressed there shows whether keys get through.
    rig.platform.answers = {true};
    QByteArray typedMeanwhile = "unchanged";
    rig.platform.whileConfirming = [this, &typedMeanwhile] {
        rig.engine.keyPressed('Q');
        typedMeanwhile = rig.state().typed;
    };
    rig.typeWord(QStringLiteral("AZERT"));
    EXPECT_EQ(rig.platform.questions, QStringList{kAddWordQuestion});
    EXPECT_EQ(typedMeanwhile, QByteArray("AZERT")); // the key was dropped, the row untouched
    EXPECT_EQ(rig.state().proposal, QByteArray("AZERT"));
}

// One proposal case: beeps counts the beeps heard, asked says whether the add-word question came
// up, added says whether the word joined the added list, and proposal is the text kept for the
// reveal, in lower case when refused.
struct Judging {
    const char* name;
    const char* word;
    bool allowAdding;
    bool answer;
    int beeps;
    bool asked;
    bool added;
    const char* proposal;
};

class JudgingTest : public TypingTest, public ::testing::WithParamInterface<Judging> {};

TEST_P(JudgingTest, DecidesAcceptanceAndStartsTheReveal)
{
    const Judging& j = GetParam();
    // ABIME is put in the added list first, so its case tests a word known only there: it is
    // accepted without a beep.
    rig.engine.replaceList(PlayerList::AddedWords,
                           rig.engine.list(PlayerList::AddedWords) + QStringList{QStringLiteral("ABIME")});
    rig.changeOptions([&j](GameOptions& o) { o.addWordsDuringGame = j.allowAdding; });
    rig.platform.answers = {j.answer};
    const QStringList listBefore = rig.engine.list(PlayerList::AddedWords);
    const std::size_t changesBefore = rig.view.listChanges.size();
    // Typing a whole word moves the row up before the reveal starts; since submitRow is called
    // directly here, the row is moved up by hand.
    ++rig.state().row;
    rig.engine.submitRow(QByteArray(j.word));
    rig.expectRulesHold();

    const QString word = QString::fromLatin1(j.word);
    EXPECT_EQ(rig.platform.beeps, j.beeps);
    EXPECT_EQ(rig.platform.questions, j.asked ? QStringList{kAddWordQuestion} : QStringList{});
    const QStringList& list = rig.engine.list(PlayerList::AddedWords);
    EXPECT_EQ(list.contains(word), j.added || listBefore.contains(word));
    // The list grows by exactly one only when the word is added, so a word already present, such
    // as ABIME, is never added twice.
    EXPECT_EQ(list.size(), listBefore.size() + (j.added ? 1 : 0));
    // The dictionary panel's list is told of the word where it went in, in the list's order.
    ASSERT_EQ(rig.view.listChanges.size(), changesBefore + (j.added ? 1 : 0));
    if (j.added) {
        const ListChange& change = rig.view.listChanges.back();
        EXPECT_EQ(change.list, PlayerList::AddedWords);
        EXPECT_EQ(change.kind, ListChange::Added);
        EXPECT_EQ(change.entry, word);
        EXPECT_EQ(list.indexOf(word), change.index);
    }
    EXPECT_EQ(rig.state().proposal, QByteArray(j.proposal));
    // Refusal shows in the proposal itself: a refused word is kept in lower case, so the proposal
    // differs from the submitted text exactly when refused is set.
    EXPECT_EQ(rig.state().refused, QByteArray(j.proposal) != QByteArray(j.word));
    EXPECT_EQ(rig.state().column, 0);
    EXPECT_TRUE(rig.revealRunning());
}

// The question is only offered for a missing word that starts with the secret's letter A, so ZZZZZ
// is refused silently; TERRE is in the table and beeps, yet it is refused for its first letter.
INSTANTIATE_TEST_SUITE_P(
    Proposals, JudgingTest,
    ::testing::Values(
        Judging{"SecretIsInItsTable", "ARBRE", false, false, 1, false, false, "ARBRE"},
        Judging{"DictionaryWord", "AVION", true, true, 1, false, false, "AVION"},
        Judging{"AddedWordWithoutBeep", "ABIME", false, false, 0, false, false, "ABIME"},
        Judging{"MissingWordAddingOff", "AZERT", false, true, 0, false, false, "azert"},
        Judging{"MissingWordAddedOnYes", "AZERT", true, true, 0, true, true, "AZERT"},
        Judging{"MissingWordRefusedOnNo", "AZERT", true, false, 0, true, false, "azert"},
        Judging{"MissingWordOfAnotherLetterIsNotOffered", "ZZZZZ", true, true, 0, false, false, "zzzzz"},
        Judging{"DictionaryWordOfAnotherLetterBeepsAndIsRefused", "TERRE", true, true, 1, false, false, "terre"},
        Judging{"KnownLettersWithBlanksAreNeverOffered", "A R  ", true, true, 0, false, false, "a r  "},
        Judging{"EveryLetterKnownIsTheSecret", "ARBRE", true, true, 1, false, false, "ARBRE"}),
    [](const ::testing::TestParamInfo<Judging>& info) { return std::string(info.param.name); });

TEST_F(TypingTest, TextWithBlanksIsRefusedEvenIfTheAddedListHoldsIt)
{
    // Left by an older list file.
    rig.engine.replaceList(PlayerList::AddedWords,
                           rig.engine.list(PlayerList::AddedWords) + QStringList{QStringLiteral("A R  ")});
    // "A R  " is in the added list, but its blanks still get it refused; the reveal then shows all
    // five bands navy.
    ++rig.state().row;
    rig.engine.submitRow("A R  ");
    EXPECT_TRUE(rig.state().refused);
    EXPECT_EQ(rig.state().proposal, QByteArray("a r  "));
    rig.revealRow();
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(rig.bandColor(c, 1), kNavy) << c;
}

TEST_F(TypingTest, TableSearchComparesSlotZeroAndStopsAtTheCount)
{
    // Table: AVION, TERRE, ARBRE.
    rig.state().wordCounts[5] = 0;
    // With the count at 0, AVION in slot 0 is still found, and the beep confirms the match.
    ++rig.state().row;
    rig.engine.submitRow("AVION");
    EXPECT_EQ(rig.platform.beeps, 1) << "slot 0 is compared even with a count of 0";
    // A count of 2 stops the search before slot 2, so ARBRE is not found there: no new beep, and
    // the word is refused even though it is the secret.
    rig.state().wordCounts[5] = 2;
    rig.engine.submitRow("ARBRE");
    EXPECT_EQ(rig.platform.beeps, 1) << "slot 2 lies past the count";
    EXPECT_TRUE(rig.state().refused);
}

} // namespace
} // namespace peldo::testing
