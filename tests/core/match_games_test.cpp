// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games through the engine: typed words, full reveals, clocks ticked by hand.
#include "match_rig.h"
#include "sound/cues.h"

#include "grid/geometry.h"
#include "support/qstring_printer.h"

namespace peldo::testing {
namespace {


// A six-letter proposal that never matches any word drawn in these tests, used to spend rows.
const QString kWrong = QStringLiteral("ZZZZZZ");

// Counts how often cue appears among the cues the sound double waited on, which is kept apart from
// countCue. A waited not-found cue marks that a solution row was shown.
int waitedCount(const MatchRig& rig, int cue)
{
    const std::vector<int> waited = rig.sound.waitedCues();
    return int(std::count(waited.begin(), waited.end(), cue));
}

// Whether the letter boxes of the entry row's first columns hold nothing but the navy background.
bool entryRowBlank(MatchRig& rig, int columns)
{
    const Board& board = rig.engine.board();
    // For each column, every pixel of the box the text "W" would fill at that letter's place in
    // kEntryRow is read. Any pixel other than kNavy means something is still drawn there.
    for (int column = 1; column <= columns; ++column) {
        const QPoint at = setLetterPosition(rig.etat().gauche, column, kEntryRow);
        const QRect box = board.textBox(at.x(), at.y(), "W");
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (board.colorAt(x, y) != kNavy)
                    return false;
    }
    return true;
}

// The state every finished game leaves: the start button reads "Commencer" again, GradBtn1 is
// enabled and none of the three timers runs.
void expectGameOver(const MatchRig& rig)
{
    EXPECT_EQ(rig.text(Ctl::button1), QStringLiteral("Commencer"));
    EXPECT_TRUE(rig.controls.isEnabled(Ctl::GradBtn1));
    for (Ctl timer : {Ctl::Timer1, Ctl::horloge, Ctl::Timer2})
        EXPECT_FALSE(rig.running(timer));
}

// ---- Points game ----

struct PointsRunCase {
    // An F finds the grid's word and an X fails the grid by proposing wrong words.
    const char* outcomes; // one letter per grid: F found, X failed
    // The grid count the win message must give, which counts failed grids as well as found ones.
    int grids;
};

class OnePlayerPointsGameTest : public ::testing::TestWithParam<PointsRunCase> {};

TEST_P(OnePlayerPointsGameTest, WinsAtTheTargetCountingEveryGridPlayed)
{
    MatchRig rig;
    rig.start(QStringLiteral("BATEAU"));
    const QString outcomes = QString::fromLatin1(GetParam().outcomes);
    for (int i = 0; i < outcomes.size(); ++i) {
        // Each grid's outcome draws the next word from kSixLetterWords. The last outcome gets an
        // empty string, because the win ends the game and no grid follows.
        const QString next = i + 1 < outcomes.size() ? kSixLetterWords.at(i) : QString();
        if (outcomes.at(i) == QLatin1Char('F'))
            rig.find(next);
        else
            rig.fail(next);
    }

    // Two finds at 50 points reach the 100-point target. Failed grids add no points but still
    // count, so "FXF" gives 3 grids and "XXFF" gives 4.
    const QString won = QStringLiteral("JOUEUR 1 à realisé 100 points en %1 grilles").arg(GetParam().grids);
    EXPECT_EQ(rig.text(Ctl::RxLabel1), won);
    EXPECT_TRUE(rig.controls.isVisible(Ctl::RxLabel3));
    EXPECT_EQ(rig.controls.items(Ctl::ListBox3), QStringList{QStringLiteral("Le 13/12/2001 ") + won});
    EXPECT_EQ(rig.text(Ctl::S1), QStringLiteral("100 PTS"));
    EXPECT_EQ(rig.text(Ctl::S2), QStringLiteral("0 PTS"));
    // In one-player mode player 2 has no name, and S2 stays at 0 PTS.
    EXPECT_TRUE(rig.text(Ctl::nom2).isEmpty());
    EXPECT_EQ(rig.text(Ctl::RxLabel2), QStringLiteral("A JOUEUR 1 de jouer"));
    // Exactly two word-found cues sound, one per F, however many grids failed.
    EXPECT_EQ(rig.countCue(kCueWordFound), 2);
    EXPECT_EQ(rig.countCue(kCueGameStart), 1);
    expectGameOver(rig);

    // No grid follows the win: the keyboard is dead until the next start.
    rig.type(QStringLiteral("ARBRES"));
    EXPECT_EQ(rig.etat().nbtapees, 0);
    EXPECT_FALSE(rig.running(Ctl::Timer1));
}

INSTANTIATE_TEST_SUITE_P(Grids, OnePlayerPointsGameTest,
                         ::testing::Values(PointsRunCase{"FF", 2}, PointsRunCase{"FXF", 3}, PointsRunCase{"XXFF", 4}));

TEST(TwoPlayerPointsGameTest, PlayerTwosWinHasTheAccent)
{
    MatchRig rig;
    rig.choosePlayers(Ctl::RadioButton2);
    // A draw of 0 makes player 2 begin, as the assertion checks.
    rig.start(QStringLiteral("BATEAU"), /*firstPlayerDraw=*/0); // player 2 begins
    ASSERT_EQ(rig.etat().joueur, 2);
    rig.find(QStringLiteral("CHEVAL"));
    EXPECT_EQ(rig.etat().joueur, 2) << "a finder keeps the turn";
    // No next word is given: this second find brings player 2 to 100 points and ends the game.
    rig.find();

    const QString won = QStringLiteral("JOUEUR 2 à réalisé 100 points en 2 grilles");
    EXPECT_EQ(rig.text(Ctl::RxLabel1), won);
    EXPECT_EQ(rig.controls.items(Ctl::ListBox3), QStringList{QStringLiteral("Le 13/12/2001 ") + won});
    EXPECT_EQ(rig.text(Ctl::S1), QStringLiteral("0 PTS"));
    EXPECT_EQ(rig.text(Ctl::S2), QStringLiteral("100 PTS"));
    expectGameOver(rig);
}

TEST(TwoPlayerPointsGameTest, TakingTurnsOnlyAFailedGridPassesTheTurn)
{
    MatchRig rig;
    rig.choosePlayers(Ctl::RadioButton2);
    rig.start(QStringLiteral("BATEAU"));
    ASSERT_EQ(rig.etat().joueur, 1);

    // Taking turns, a wrong proposal spends row 1 and player 1 keeps the turn.
    rig.propose(kWrong);
    EXPECT_EQ(rig.etat().joueur, 1) << "a wrong word keeps the turn";
    // This loop spends rows 2 to 5. The sixth wrong word below fails the grid, shows the solution
    // and draws CHEVAL for grid 2.
    for (int row = 2; row < 6; ++row)
        rig.propose(kWrong);
    rig.propose(kWrong, QStringLiteral("CHEVAL"));

    EXPECT_EQ(waitedCount(rig, kCueNotFound), 1) << "the solution row was shown";
    EXPECT_EQ(rig.countCue(kCueWordFound), 0);
    EXPECT_EQ(rig.etat().joueur, 2);
    EXPECT_EQ(rig.text(Ctl::RxLabel2), QStringLiteral("A JOUEUR 2 de jouer"));
    EXPECT_EQ(rig.text(Ctl::LabelGrille), QStringLiteral("Grille :2"));
    EXPECT_EQ(rig.etat().motcherche, QByteArray("CHEVAL"));

    // Player 2 finds grid 2's word: 50 points to S2, and player 1's score stays at zero.
    rig.find(QStringLiteral("DANSER"));
    EXPECT_EQ(rig.etat().joueur, 2);
    EXPECT_EQ(rig.text(Ctl::S2), QStringLiteral("50 PTS"));
    EXPECT_EQ(rig.text(Ctl::S1), QStringLiteral("0 PTS"));
}

TEST(TwoPlayerPointsGameTest, SharingTheGridEveryWrongWordPassesTheTurn)
{
    MatchRig rig;
    rig.choosePlayers(Ctl::RadioButton3);
    rig.start(QStringLiteral("BATEAU"));
    ASSERT_EQ(rig.etat().joueur, 1);

    // Sharing the grid, the turn moves from 1 to 2 and then back to 1 with each wrong word.
    rig.propose(kWrong);
    EXPECT_EQ(rig.etat().joueur, 2);
    rig.propose(kWrong);
    EXPECT_EQ(rig.etat().joueur, 1);
    rig.find(QStringLiteral("CHEVAL"));
    EXPECT_EQ(rig.text(Ctl::S1), QStringLiteral("50 PTS"));
    EXPECT_EQ(rig.etat().joueur, 1) << "the finder plays first in the next grid";

    // Rows 1 to 5 pass the turn five times; the failed grid passes it once more.
    for (int row = 1; row < 6; ++row)
        rig.propose(kWrong);
    EXPECT_EQ(rig.etat().joueur, 2);
    // The sixth wrong word fails the grid. The turn goes from player 2 to player 1, and DANSER
    // becomes grid 3's word.
    rig.propose(kWrong, QStringLiteral("DANSER"));
    EXPECT_EQ(rig.etat().joueur, 1);
    EXPECT_EQ(rig.etat().numgrille, 3);
    EXPECT_EQ(rig.etat().motcherche, QByteArray("DANSER"));
}

// ---- Super Partie ----

TEST(TimedGameTest, TargetReachedCountsOneMoreSecondAndIsRecorded)
{
    MatchRig rig;
    // A target of 2 words within 1 minute.
    rig.chooseTimed(2, 1);
    rig.start(QStringLiteral("BATEAU"));
    rig.tickGameClock(20);
    rig.find(QStringLiteral("CHEVAL"));
    EXPECT_EQ(rig.text(Ctl::S1), QStringLiteral("1 MOT"));
    rig.tickGameClock(9);
    // The second find reaches the target, and its gagne call ticks the clock once more.
    rig.find();

    const QString won = QStringLiteral("Super Partie Réussie 2 mots en 30 sec  par JOUEUR 1");
    // 20 + 9 ticks plus the extra one make 30 seconds played, so 60 − 30 = 30 seconds are left and
    // the message says "30 sec".
    EXPECT_EQ(rig.etat().tempspartie, 30);
    EXPECT_EQ(rig.text(Ctl::RxLabel1), won);
    EXPECT_TRUE(rig.controls.isVisible(Ctl::RxLabel3));
    EXPECT_EQ(rig.controls.items(Ctl::ListBox3), QStringList{QStringLiteral("Le 13/12/2001 ") + won});
    EXPECT_EQ(rig.text(Ctl::S1), QStringLiteral("2 MOTS"));
    EXPECT_EQ(rig.countCue(kCueGameOver), 1);
    expectGameOver(rig);
}

TEST(TimedGameTest, TimeRunsOutMidRevealTheWordDoesNotCountAndTheSolutionStays)
{
    MatchRig rig;
    // A target of 3 words within 1 minute. One word is found before 59 of the 60 seconds pass.
    rig.chooseTimed(3, 1);
    rig.start(QStringLiteral("BATEAU"));
    rig.find(QStringLiteral("CHEVAL"));
    rig.tickGameClock(59);
    EXPECT_EQ(rig.countCue(kCueGameOver), 0);

    // The typed word starts its reveal. Two Timer1 steps leave it unfinished, so the 60th second
    // ends the game before the word can count.
    rig.type(QStringLiteral("CHEVAL")); // the right word, but the time runs out during its reveal
    rig.engine.Timer1Timer();
    rig.engine.Timer1Timer();
    rig.tickGameClock();

    EXPECT_EQ(rig.text(Ctl::RxLabel1), QStringLiteral("Super Partie Perdue 1 mot en 1 mn\r\n par JOUEUR 1"));
    EXPECT_FALSE(rig.controls.isVisible(Ctl::RxLabel3));
    EXPECT_TRUE(rig.controls.items(Ctl::ListBox3).isEmpty());
    EXPECT_EQ(rig.countCue(kCueGameOver), 1);
    EXPECT_EQ(rig.etat().ligne, 7);
    EXPECT_TRUE(rig.etat().solution);
    EXPECT_EQ(rig.etat().propose, QByteArray("CHEVAL"));
    ASSERT_TRUE(rig.running(Ctl::Timer1)) << "the solution is being revealed";

    // gauche is read now to find the solution cells once the reveal has drawn them.
    const int gauche = rig.etat().gauche;
    rig.runReveal();
    EXPECT_EQ(waitedCount(rig, kCueNotFound), 1);
    EXPECT_EQ(rig.countCue(kCueWordFound), 1) << "only the first word counted";
    EXPECT_EQ(rig.text(Ctl::S1), QStringLiteral("1 MOT"));
    for (int column = 1; column <= 6; ++column) {
        // Sampled inside each of the six solution cells at x = 67 × column + gauche − 10 and y =
        // 470. Every cell must read kRed once passed through toBgr.
        const QRgb pixel = rig.engine.board().image().pixel(67 * column + gauche - 10, 470);
        EXPECT_EQ(toBgr(pixel), kRed) << "solution cell " << column;
    }
    // longueur 0 after the reveal means no grid is left in play.
    EXPECT_EQ(rig.etat().longueur, 0);
    EXPECT_EQ(rig.text(Ctl::button1), QStringLiteral("Stopper")) << "the player ends the lost game";
    EXPECT_FALSE(rig.running(Ctl::horloge));
    EXPECT_FALSE(rig.running(Ctl::Timer2));

    // The lost game waits on "Stopper". This click ends it with the same state as a won game.
    rig.engine.Button1Click();
    expectGameOver(rig);
}

// ---- Per-word time limit ----

struct RowSpentCase {
    const char* name;
    Ctl players;
    // Whose turn it is once the sixth time-out fails the grid. Only taking turns hands the turn
    // on.
    int turnAfterFailedGrid;
};

class RowSpentTest : public ::testing::TestWithParam<RowSpentCase> {};

TEST_P(RowSpentTest, EachTimeOutSpendsARowAndTheSixthFailsTheGrid)
{
    MatchRig rig;
    rig.choosePlayers(GetParam().players);
    // With a 4-second limit, three ticks leave one second and the fourth times out.
    rig.limitWordTime(4);
    rig.start(QStringLiteral("BATEAU"));
    rig.type(QStringLiteral("BA"));

    for (int row = 1; row <= 5; ++row) {
        rig.tickWordClock(3);
        // Before the fourth tick, the row reached is still the one spent by the previous time-out.
        EXPECT_EQ(rig.etat().ligne, row - 1);
        rig.tickWordClock();
        EXPECT_EQ(rig.etat().ligne, row);
        EXPECT_EQ(rig.etat().nbtapees, 0);
        EXPECT_TRUE(rig.running(Ctl::Timer1)) << "the known letters are revealed as the row's word";
        EXPECT_EQ(rig.countCue(kCueTimeOut), row);
        rig.tickWordClock(10); // no time passes for a word during its reveal
        rig.runReveal();
        // A row spent by a time-out never passes the turn, in either mode.
        EXPECT_EQ(rig.etat().joueur, 1);
    }

    // This is the word the failed grid will draw next.
    rig.drawNext(QStringLiteral("CHEVAL"));
    // The sixth time-out, with nothing typed, spends the last row and fails the grid. Its reveal
    // shows the not-found cue once and opens grid 2 with CHEVAL and ligne 0.
    rig.tickWordClock(4);
    rig.runReveal();
    EXPECT_EQ(waitedCount(rig, kCueNotFound), 1);
    EXPECT_EQ(rig.etat().numgrille, 2);
    EXPECT_EQ(rig.etat().score1, 0);
    EXPECT_EQ(rig.etat().joueur, GetParam().turnAfterFailedGrid);
    EXPECT_EQ(rig.etat().motcherche, QByteArray("CHEVAL"));
    EXPECT_EQ(rig.etat().ligne, 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, RowSpentTest,
                         ::testing::Values(RowSpentCase{"OnePlayer", Ctl::RadioButton1, 1},
                                           RowSpentCase{"TakingTurns", Ctl::RadioButton2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WordTimeLimitTest, SharingTheGridATimeOutPassesTheTurnAndSpendsNoRow)
{
    MatchRig rig;
    rig.choosePlayers(Ctl::RadioButton3);
    rig.limitWordTime(4);
    rig.start(QStringLiteral("BATEAU"));

    // Each loop types three letters, and four ticks time them out. Odd time-outs hand the turn to
    // player 2 and even ones back to player 1, and no row or grid is ever spent.
    for (int timeOut = 1; timeOut <= 6; ++timeOut) {
        rig.type(QStringLiteral("BAT"));
        EXPECT_FALSE(entryRowBlank(rig, 3));
        rig.tickWordClock(4);
        EXPECT_TRUE(entryRowBlank(rig, 3)) << "the letters typed are erased";
        EXPECT_EQ(rig.etat().joueur, timeOut % 2 == 1 ? 2 : 1);
        EXPECT_EQ(rig.etat().nbtapees, 0);
        EXPECT_FALSE(rig.running(Ctl::Timer1));
    }
    EXPECT_EQ(rig.etat().ligne, 0);
    EXPECT_EQ(rig.countCue(kCueTimeOut), 6);
    EXPECT_EQ(waitedCount(rig, kCueNotFound), 0);
    EXPECT_EQ(rig.etat().numgrille, 1);
}

TEST(WordTimeLimitTest, ATimeOutWithEveryLetterKnownFindsTheWord)
{
    MatchRig rig;
    // The two extra words are accepted as proposals. BATEAX reveals B, A, T, E and A, and BXXXXU
    // adds U, so every letter of BATEAU becomes known.
    rig.setWords(6, kSixLetterWords + QStringList{QStringLiteral("BATEAX"), QStringLiteral("BXXXXU")});
    rig.limitWordTime(10);
    rig.start(QStringLiteral("BATEAU"));
    rig.propose(QStringLiteral("BATEAX"));
    rig.propose(QStringLiteral("BXXXXU"));
    ASSERT_EQ(rig.etat().connues.left(6), QByteArray("BATEAU"));

    rig.drawNext(QStringLiteral("CHEVAL"));
    // With every letter known, the time-out reveal submits the full word, which counts as found:
    // one word-found cue and 50 points.
    rig.tickWordClock(10);
    rig.runReveal();
    EXPECT_EQ(rig.countCue(kCueWordFound), 1);
    EXPECT_EQ(rig.text(Ctl::S1), QStringLiteral("50 PTS"));
    EXPECT_EQ(rig.etat().motcherche, QByteArray("CHEVAL"));
}

} // namespace
} // namespace peldo::testing
