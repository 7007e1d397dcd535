// SPDX-License-Identifier: GPL-3.0-or-later
// What the game has told about each letter: games played through the engine, word by word and tick by tick,
// and the best mark each letter keeps.
#include "doubles/match_rig.h"
#include "support/qstring_printer.h"

#include <functional>

namespace peldo::testing {
namespace {

// The secrets and every proposal below, all five letters long (the rows need not be French words).
const QStringList kWords = {"TIGRE", "TRAIN", "TEEEZ", "TERRE", "TREET",
                            "TXXRX", "TRXXX", "TIRER", "AZZZZ", "EPAVE"};

struct Known {
    QByteArray rightPlace, elsewhere, absent; // letters in alphabetical order; every other letter is untried

    bool operator==(const Known& other) const
    {
        return rightPlace == other.rightPlace && elsewhere == other.elsewhere && absent == other.absent;
    }
};

void PrintTo(const Known& k, std::ostream* out)
{
    *out << "right=" << k.rightPlace.constData() << " elsewhere=" << k.elsewhere.constData()
         << " absent=" << k.absent.constData();
}

Known knownBy(const LetterStates& states)
{
    return {states.lettersIn(LetterState::RightPlace), states.lettersIn(LetterState::Misplaced),
            states.lettersIn(LetterState::Absent)};
}

struct LetterCase {
    const char* name;
    std::function<void(MatchRig&)> play; // after the options are set: starts the game and plays it
    Known expected;
};

void PrintTo(const LetterCase& c, std::ostream* out) { *out << c.name; }

class LetterStatesGame : public ::testing::TestWithParam<LetterCase> {};

TEST_P(LetterStatesGame, KeepsEachLettersBestMarkInTheGridInPlay)
{
    MatchRig rig;
    rig.setWords(5, kWords);
    rig.changeOptions([](GameOptions& o) { o.wordLength = 5; });
    GetParam().play(rig);
    EXPECT_EQ(knownBy(rig.engine.letterStates()), GetParam().expected);
}

void start(MatchRig& rig, const char* secret) { rig.start(QString::fromLatin1(secret)); }
void propose(MatchRig& rig, const char* word) { rig.propose(QString::fromLatin1(word)); }

INSTANTIATE_TEST_SUITE_P(
    Games, LetterStatesGame,
    ::testing::Values(
        LetterCase{"givenFirstLetter", [](MatchRig& r) { start(r, "TIGRE"); }, {"T", "", ""}},
        LetterCase{"givenSecondLetter",
                   [](MatchRig& r) {
                       r.changeOptions([](GameOptions& o) { o.secondLetter = true; }); // "Donner 2 lettres"
                       r.drawNext(QStringLiteral("TIGRE"));
                       r.platform.draws.push_back(1); // the third letter is given
                       r.engine.startOrStopClicked();
                   },
                   {"GT", "", ""}},
        LetterCase{"eachMarkOfARow",
                   [](MatchRig& r) {
                       start(r, "TIGRE");
                       propose(r, "TRAIN");
                   },
                   {"T", "IR", "AN"}},
        // One E in the secret: the row's first E is elsewhere, the others absent.
        LetterCase{"elsewhereAndAbsentInOneRowIsElsewhere",
                   [](MatchRig& r) {
                       start(r, "TIGRE");
                       propose(r, "TEEEZ");
                   },
                   {"T", "E", "Z"}},
        // The second T of TREET is absent: the first one's right place stands.
        LetterCase{"aSecondCopyAfterARightPlace",
                   [](MatchRig& r) {
                       start(r, "TERRE");
                       propose(r, "TREET");
                   },
                   {"T", "ER", ""}},
        LetterCase{"aRightPlaceNeverGoesBackToElsewhere",
                   [](MatchRig& r) {
                       start(r, "TERRE");
                       propose(r, "TXXRX");
                       propose(r, "TRXXX");
                   },
                   {"RT", "", "X"}},
        LetterCase{"anElsewhereRisesToARightPlace",
                   [](MatchRig& r) {
                       start(r, "TIGRE");
                       propose(r, "TRAIN");
                       propose(r, "TIRER");
                   },
                   {"IT", "ER", "AN"}},
        // Refused rows are revealed all absent, in lower case: they tell nothing.
        LetterCase{"refusedRowsChangeNothing",
                   [](MatchRig& r) {
                       start(r, "TIGRE");
                       propose(r, "TRAIN");
                       propose(r, "TZZZZ"); // not in the dictionary
                       propose(r, "AZZZZ"); // wrong first letter
                   },
                   {"T", "IR", "AN"}},
        // The message panel holds the next grid back: the lost grid's solution row has been shown.
        LetterCase{"theSolutionRowTellsNothing",
                   [](MatchRig& r) {
                       start(r, "TIGRE");
                       r.engine.setMessageShowing(true);
                       for (int row = 1; row <= 6; ++row)
                           propose(r, "TRAIN");
                   },
                   {"T", "IR", "AN"}},
        LetterCase{"aNewGridStartsAfresh",
                   [](MatchRig& r) {
                       start(r, "TIGRE");
                       propose(r, "TRAIN");
                       r.find(QStringLiteral("EPAVE"));
                   },
                   {"E", "", ""}},
        LetterCase{"theOtherPlayersGridStartsAfresh",
                   [](MatchRig& r) {
                       r.choosePlayers(Players::TakingTurns); // "Deux joueurs": one grid each in turn
                       start(r, "TIGRE");
                       for (int row = 1; row < 6; ++row)
                           propose(r, "TRAIN");
                       r.propose(QStringLiteral("TRAIN"), QStringLiteral("EPAVE"));
                       ASSERT_EQ(r.state().player, 2);
                   },
                   {"E", "", ""}},
        LetterCase{"playersSharingAGridShareItsLetters",
                   [](MatchRig& r) {
                       r.choosePlayers(Players::SharingGrid); // "Deux joueurs simultanés"
                       start(r, "TIGRE");
                       propose(r, "TRAIN");
                       ASSERT_EQ(r.state().player, 2);
                       propose(r, "TEEEZ");
                   },
                   {"T", "EIR", "ANZ"}},
        LetterCase{"aNewGameStartsAfresh",
                   [](MatchRig& r) {
                       start(r, "TIGRE");
                       propose(r, "TRAIN");
                       r.engine.startOrStopClicked(); // "Stopper"
                       start(r, "EPAVE");
                   },
                   {"E", "", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LetterStates, ChangeInStepWithTheRevealCellByCell)
{
    MatchRig rig;
    rig.setWords(5, kWords);
    rig.changeOptions([](GameOptions& o) { o.wordLength = 5; });
    rig.start(QStringLiteral("TIGRE"));
    rig.type(QStringLiteral("TRAIN"));
    const LetterStates& states = rig.engine.letterStates();
    // Each tick shows one cell: T, then R.
    rig.engine.revealTick();
    rig.engine.revealTick();
    EXPECT_EQ(states.state('R'), LetterState::Misplaced);
    EXPECT_EQ(states.state('A'), LetterState::Untried);
    rig.engine.revealTick();
    EXPECT_EQ(states.state('A'), LetterState::Absent);
    EXPECT_EQ(states.state('N'), LetterState::Untried);
}

// The board's reading names the absent letters while the keyboard shows them, and never without it.
TEST(LetterStates, TheBoardsReadingNamesTheAbsentLettersWithTheKeyboard)
{
    MatchRig rig;
    rig.setWords(5, kWords);
    rig.changeOptions([](GameOptions& o) { o.wordLength = 5; });
    rig.start(QStringLiteral("TIGRE"));
    rig.propose(QStringLiteral("TRAIN"));
    const QString line = QStringLiteral("Lettres absentes : A, N. Ligne 2, lettres connues");
    EXPECT_TRUE(rig.engine.boardReading().contains(line)) << rig.engine.boardReading().toStdString();
    rig.changeOptions([](GameOptions& o) { o.screenKeyboard = false; });
    EXPECT_FALSE(rig.engine.boardReading().contains(QStringLiteral("absentes")))
        << rig.engine.boardReading().toStdString();
}

} // namespace
} // namespace peldo::testing
