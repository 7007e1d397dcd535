// SPDX-License-Identifier: GPL-3.0-or-later
// The board in words: what a screen reader hears of the grid, from the game state and the reveal.
#include "doubles/grid_rig.h"

#include "engine/board_reading.h"

namespace peldo::testing {
namespace {

using R = CellResult;

// A grid of five letters in play, with the letters known so far (a space where unknown).
GameState gridOf(const char* secret, const char* known, int row)
{
    // Five letters, with the known letters padded with spaces to kKnownLettersSize, so "T  T " and
    // "T" both fill the whole buffer.
    GameState state;
    state.length = 5;
    state.secret = secret;
    state.knownLetters = QByteArray(known).leftJustified(kKnownLettersSize, ' ');
    state.row = row;
    return state;
}

// rows are the rows already played, revealing says whether the last one is still being revealed,
// and typed holds the letters of the entry row.
struct ReadingCase {
    const char* name;
    std::vector<RevealedRow> rows;
    bool revealing;
    GridOutcome outcome;
    const char* typed;
    const char* expected;
};

// Secret TARTE; the first letter and the T of column 4 are known.
class ReadBoardTest : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(ReadBoardTest, TellsTheRowsTheKnownLettersAndTheTyping)
{
    const ReadingCase& c = GetParam();
    // The row index equals the number of rows played, so the entry row follows them: one revealed
    // row gives row 1, read as "Ligne 2".
    GameState state = gridOf("TARTE", "T  T ", int(c.rows.size()));
    state.typed = c.typed;
    GridRecord grid;
    grid.start(5, "TARTE");
    grid.rows = c.rows;
    grid.revealing = c.revealing;
    grid.outcome = c.outcome;
    // An empty record as the previous grid, so nothing about an earlier grid is read.
    const GridRecord none;
    // With true as the fourth argument the grid in play is read and the turn text opens the
    // reading; the tests below pass false and get "Aucune grille en jeu".
    EXPECT_EQ(readBoard({state, grid, none, true, QStringLiteral("À JOUEUR 1 de jouer")}),
              QString::fromUtf8(c.expected));
}

// TENTE against TARTE: T and the last two letters right, E and N absent; the last field is false,
// so the row is not refused. Two cases share it.
const RevealedRow kTente{1, "TENTE", {R::RightPlace, R::Absent, R::Absent, R::RightPlace, R::RightPlace}, false};

INSTANTIATE_TEST_SUITE_P(
    Rows, ReadBoardTest,
    ::testing::Values(
        ReadingCase{"freshGrid", {}, false, GridOutcome::Playing, "",
                    "À JOUEUR 1 de jouer. Mot de 5 lettres. Ligne 1, lettres connues : T, vide, vide, T, vide. "
                    "Aucune lettre tapée."},
        ReadingCase{"rightMisplacedAbsent",
                    {{1, "TRAIT", {R::RightPlace, R::Misplaced, R::Misplaced, R::Absent, R::Misplaced}, false}},
                    false, GridOutcome::Playing, "TA",
                    "À JOUEUR 1 de jouer. Mot de 5 lettres. Ligne 1 : TRAIT : T bien placé, R mal placé, "
                    "A mal placé, I absent, T mal placé. Ligne 2, lettres connues : T, vide, vide, T, vide. "
                    "Lettres tapées : T, A."},
        ReadingCase{"refusedWord",
                    {{1, "tzzzz", {R::Absent, R::Absent, R::Absent, R::Absent, R::Absent}, true}}, false,
                    GridOutcome::Playing, "",
                    "À JOUEUR 1 de jouer. Mot de 5 lettres. Ligne 1 : TZZZZ, mot refusé. Ligne 2, lettres "
                    "connues : T, vide, vide, T, vide. Aucune lettre tapée."},
        ReadingCase{"timeOutWithBlanks",
                    {{1, "T  T ", {R::RightPlace, R::Absent, R::Absent, R::RightPlace, R::Absent}, false}}, false,
                    GridOutcome::Playing, "",
                    "À JOUEUR 1 de jouer. Mot de 5 lettres. Ligne 1 : T bien placé, case vide, case vide, "
                    "T bien placé, case vide. Ligne 2, lettres connues : T, vide, vide, T, vide. "
                    "Aucune lettre tapée."},
        ReadingCase{"rowBeingRevealed", {{1, "TENTE", {R::RightPlace}, false}}, true, GridOutcome::Playing, "",
                    "À JOUEUR 1 de jouer. Mot de 5 lettres. Ligne 1 : TENTE, en cours."},
        ReadingCase{"wonGrid",
                    {kTente,
                     {2, "TARTE", {R::RightPlace, R::RightPlace, R::RightPlace, R::RightPlace, R::RightPlace}, false}},
                    false, GridOutcome::Found, "",
                    "À JOUEUR 1 de jouer. Mot de 5 lettres. Ligne 1 : TENTE : T bien placé, E absent, N absent, "
                    "T bien placé, E bien placé. Ligne 2 : TARTE : T bien placé, A bien placé, R bien placé, "
                    "T bien placé, E bien placé. Mot trouvé."},
        ReadingCase{"solutionRow",
                    {kTente,
                     {7, "TARTE", {R::RightPlace, R::RightPlace, R::RightPlace, R::RightPlace, R::RightPlace}, false}},
                    false, GridOutcome::Lost, "",
                    "À JOUEUR 1 de jouer. Mot de 5 lettres. Ligne 1 : TENTE : T bien placé, E absent, N absent, "
                    "T bien placé, E bien placé. Solution : TARTE. Mot non trouvé."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadBoard, AfterTheSixthRowNoRowIsOfferedBeforeTheSolution)
{
    // The sixth row failed: the solution row comes next.
    const GameState state = gridOf("TARTE", "T", kSolutionRow);
    GridRecord grid;
    grid.start(5, "TARTE");
    const GridRecord none;
    EXPECT_EQ(readBoard({state, grid, none, true, {}}), QStringLiteral("Mot de 5 lettres."));
}

TEST(ReadBoard, OutsideAGridTellsHowTheLastGridEnded)
{
    GameState state;
    GridRecord lost;
    lost.start(5, "TARTE");
    lost.outcome = GridOutcome::Lost;
    const GridRecord none;
    // No grid in play: with an empty record only the absence is read; with a lost record, how it
    // ended and its solution.
    EXPECT_EQ(readBoard({state, none, none, false, {}}), QStringLiteral("Aucune grille en jeu."));
    EXPECT_EQ(readBoard({state, lost, none, false, {}}),
              QStringLiteral("Aucune grille en jeu. Dernière grille : mot non trouvé, la solution était TARTE."));
    state = gridOf("TIGRE", "T", 0);
    GridRecord next;
    next.start(5, "TIGRE");
    // Back in a grid, the lost record passed as the previous grid is read first, as "Grille
    // précédente".
    EXPECT_TRUE(readBoard({state, next, lost, true, {}})
                    .startsWith(QStringLiteral("Grille précédente : mot non trouvé, la solution était TARTE. "
                                               "Mot de 5 lettres.")));
}

// A solution is read with its accents where the accent table knows them; the board keeps plain capitals.
TEST(ReadBoard, SolutionsAreReadWithTheirAccents)
{
    AccentTable accents;
    // Lines end with CR LF; the first pairs ECOLE with its accented spelling, while TARTE has no
    // accented form.
    accents.read("ECOLE \xc3\x89" "COLE\r\nTARTE\r\n");
    GameState state;
    GridRecord lost;
    lost.start(5, "ECOLE");
    // The solution row is recorded, then the grid is closed as lost.
    lost.beginRow(kSolutionRow, "ECOLE", Refusal::None);
    lost.endRow(GridOutcome::Lost);
    const GridRecord none;
    EXPECT_EQ(readBoard({state, lost, none, false, {}, {}, &accents}),
              QStringLiteral("Aucune grille en jeu. Dernière grille : mot non trouvé, la solution était ÉCOLE."));
    state = gridOf("ECOLE", "E", 0);
    state.row = kSolutionRow;
    // Inside a grid, the solution row is read with the accented spelling too.
    EXPECT_TRUE(readBoard({state, lost, none, true, {}, {}, &accents}).contains(QStringLiteral("Solution : ÉCOLE.")));
    GridRecord found;
    found.start(5, "TARTE");
    // TARTE has no accented form in the table, so a found TARTE is read in plain capitals.
    found.endRow(GridOutcome::Found);
    EXPECT_EQ(readBoard({state, found, none, false, {}, {}, &accents}),
              QStringLiteral("Aucune grille en jeu. Dernière grille : mot trouvé, TARTE."));
}

// The engine's own reading, played key by key and tick by tick: the reveal's colours reach the words.
class BoardReadingGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Started with "Commencer", so that the turn line names the player.
        rig.startGame(QStringLiteral("TERRE"), {QStringLiteral("TREET")});
        ASSERT_EQ(rig.engine.turnText(), QStringLiteral("À JOUEUR 1 de jouer"));
    }
    QString reading() const { return rig.engine.boardReading(); }

    GridRig rig;
};

TEST_F(BoardReadingGame, ARevealedRowReadsWithTheColoursItWasGiven)
{
    // Typed letters are read after the known letters of the entry row.
    rig.typeWord(QStringLiteral("TR"));
    EXPECT_TRUE(reading().endsWith(QStringLiteral("Ligne 1, lettres connues : T, vide, vide, vide, vide. "
                                                  "Lettres tapées : T, R.")))
        << reading().toStdString();
    rig.typeWord(QStringLiteral("EET"));
    // TREET against TERRE: T is right; R and both E are misplaced, since the secret has two R and
    // two E elsewhere; the last T is absent, as the secret's only T was matched in column 1.
    rig.revealRow();
    EXPECT_EQ(reading(), QStringLiteral("À JOUEUR 1 de jouer. Mot de 5 lettres. Ligne 1 : TREET : T bien placé, "
                                        "R mal placé, E mal placé, E mal placé, T absent. Ligne 2, lettres "
                                        "connues : T, vide, vide, vide, vide. Aucune lettre tapée."));
    // TZZZZ is not in the dictionary, so row 2 is refused and the entry moves to row 3.
    rig.proposeWord(QStringLiteral("TZZZZ"));
    EXPECT_TRUE(reading().contains(QStringLiteral("Ligne 2 : TZZZZ, mot refusé. Ligne 3, lettres connues")))
        << reading().toStdString();
}

TEST_F(BoardReadingGame, ScreenReadersHearOfEachFinishedRowAndOfTheEndOfTheGrid)
{
    // Counts are taken relative to the start, since starting the game may already have settled the
    // board.
    const int atStart = rig.view.settles;
    rig.typeWord(QStringLiteral("TREE"));
    EXPECT_EQ(rig.view.settles, atStart) << "typing alone announces nothing";
    rig.typeWord(QStringLiteral("T"));
    rig.revealRow();
    EXPECT_EQ(rig.view.settles, atStart + 1);
    // Rows 2 to 6 are refused, which adds five settles; the solution row adds one more.
    for (int row = 2; row <= 6; ++row)
        rig.proposeWord(QStringLiteral("TZZZZ"));
    EXPECT_EQ(rig.view.settles, atStart + 7) << "six rows and the solution row";
    // The message panel holds the next grid back: the board keeps the lost grid's solution.
    EXPECT_EQ(reading(), QStringLiteral("Aucune grille en jeu. Dernière grille : mot non trouvé, la solution était "
                                        "TERRE."));
}

TEST_F(BoardReadingGame, AFoundWordIsToldWithTheNextGrid)
{
    // With no message shown, the next grid is not held back and follows the found word at once.
    rig.engine.setMessageShowing(false);
    rig.setWords(5, {QStringLiteral("TERRE"), QStringLiteral("TIGRE")});
    rig.drawNext(QStringLiteral("TIGRE"));
    rig.proposeWord(QStringLiteral("TERRE"));
    // Finding TERRE moved the game on to its second grid, TIGRE.
    EXPECT_EQ(rig.view.gridNumber, 2);
    EXPECT_TRUE(reading().startsWith(QStringLiteral("À JOUEUR 1 de jouer. Grille précédente : mot trouvé, TERRE. "
                                                    "Mot de 5 lettres. Ligne 1, lettres connues : T, vide")))
        << reading().toStdString();
}

} // namespace
} // namespace peldo::testing
