// SPDX-License-Identifier: GPL-3.0-or-later
// What a blind player hears: the game's events as French sentences, one utterance per move of the game.
#include "form_rig.h"
#include "support/plain_jpeg.h"
#include "support/qstring_printer.h"

#include "shell/spoken_news.h"

#include <gtest/gtest.h>

#include <functional>

namespace peldo::testing {
namespace {

// Builds an event of the given kind; the optional callback fills the facts, and without it every
// other field keeps its default.
GameEvent event(GameEventKind kind, const std::function<void(GameEvent&)>& facts = {})
{
    GameEvent e{kind};
    if (facts)
        facts(e);
    return e;
}

// Both names are set even for one player, so the cases show which names are spoken and which are
// left out.
GameEvent started(Players players, GameType type = GameType::Points)
{
    return event(GameEventKind::GameStarted, [=](GameEvent& e) {
        e.options.players = players;
        e.options.type = type;
        e.options.name1 = QStringLiteral("ALICE");
        e.options.name2 = QStringLiteral("BRUNO");
    });
}

GameEvent grid(const char* given)
{
    return event(GameEventKind::GridStarted, [=](GameEvent& e) {
        e.given = given;
        // The length is taken from the pattern: "T  R  " gives 6.
        e.length = int(e.given.size());
    });
}

GameEvent submitted(const char* letters, Refusal refusal)
{
    return event(GameEventKind::RowSubmitted, [=](GameEvent& e) {
        e.letters = letters;
        e.refusal = refusal;
    });
}

GameEvent revealed(int row, const char* letters, Refusal refusal = Refusal::None)
{
    return event(GameEventKind::RowRevealed, [=](GameEvent& e) {
        e.row = row;
        e.letters = letters;
        e.refusal = refusal;
        // Fixed marks for five cells, so every revealed five-letter row is read with this one
        // pattern.
        e.marks = {CellResult::RightPlace, CellResult::Absent, CellResult::Misplaced, CellResult::Absent,
                   CellResult::RightPlace};
    });
}

GameEvent scores(int score1, int score2)
{
    return event(GameEventKind::ScoresChanged, [=](GameEvent& e) {
        e.score1 = score1;
        e.score2 = score2;
    });
}

struct NewsCase {
    const char* name;
    std::vector<GameEvent> events; // after a game's start and a first grid (shown in `start`)
    const char* heard;             // UTF-8; the sentences of the events after the start
    // By default a one-player points game with the time not told.
    GameEvent start = started(Players::One);
    bool timeTold = false;
};

// Lets the test framework print a case by its name.
void PrintTo(const NewsCase& c, std::ostream* out) { *out << c.name; }

class News : public ::testing::TestWithParam<NewsCase> {};

TEST_P(News, SayEachEventInShort)
{
    const NewsCase& c = GetParam();
    SpokenNews news;
    // The callback captures the case by reference, which lives for the whole test.
    news.setTimeTold([&c] { return c.timeTold; });
    news.gameEvent(c.start);
    news.gameEvent(grid("E    "));
    // Discards the sentences of the start and first grid, so only the case's events are compared
    // and the empty cases expect silence.
    news.take();
    for (const GameEvent& e : c.events)
        news.gameEvent(e);
    EXPECT_EQ(news.take(), QString::fromUtf8(c.heard));
}

// Each case is named by its name field, which must stay a valid, unique test name.
INSTANTIATE_TEST_SUITE_P(
    Events, News,
    ::testing::Values(
        NewsCase{"aRowAsRevealed", {revealed(1, "ETAGE")},
                 "ETAGE : E bien placé, T absent, A mal placé, G absent, E bien placé."},
        NewsCase{"aWordNotInTheDictionaryAsItIsTyped",
                 {submitted("ECOLX", Refusal::NotInDictionary), revealed(2, "ecolx", Refusal::NotInDictionary)},
                 "Mot refusé : ECOLX n'est pas dans le dictionnaire."},
        NewsCase{"aWordWithAnotherFirstLetter", {submitted("PLAGE", Refusal::WrongFirstLetter)},
                 "Mot refusé : PLAGE ne commence pas par E."},
        NewsCase{"aRowSpentOnTime", {submitted("E    ", Refusal::TimeRanOut)}, "Temps écoulé pour ce mot."},
        NewsCase{"aLostGridByItsSolutionNotItsSeventhRow",
                 {revealed(7, "ECOLE"), event(GameEventKind::GridEnded, [](GameEvent& e) { e.solution = "ECOLE"; })},
                 "La solution était ECOLE."},
        NewsCase{"aWordFoundAndTheScore",
                 {event(GameEventKind::GridEnded, [](GameEvent& e) { e.found = true; }), scores(50, 0)},
                 "Mot trouvé. Score : 50 points."},
        NewsCase{"whoFoundItAndBothScoresForTwo",
                 {event(GameEventKind::GridEnded,
                        [](GameEvent& e) {
                            e.found = true;
                            e.player = 2;
                        }),
                  scores(0, 50)},
                 "Mot trouvé par BRUNO. Scores : ALICE 0 point, BRUNO 50 points.",
                 started(Players::TakingTurns)},
        NewsCase{"wordsInASuperPartie", {scores(100, 0)}, "Score : 2 mots.", started(Players::One, GameType::Timed)},
        NewsCase{"scoresOnlyWhenTheyChange", {scores(0, 0)}, ""},
        NewsCase{"theTurnForTwoPlayers",
                 {event(GameEventKind::TurnPassed, [](GameEvent& e) { e.name = QStringLiteral("BRUNO"); })},
                 "À BRUNO de jouer.", started(Players::SharingGrid)},
        NewsCase{"noTurnForOnePlayer",
                 {event(GameEventKind::TurnPassed, [](GameEvent& e) { e.name = QStringLiteral("ALICE"); })}, ""},
        NewsCase{"aSecondLetterGiven", {grid("T  R  ")}, "Mot de 6 lettres, commence par T, 4e lettre R."},
        NewsCase{"aGameStoppedByThePlayer", {event(GameEventKind::GameEnded)}, "Partie arrêtée."},
        // A result is read with the message that shows it.
        NewsCase{"notAGameEndedWithAResult",
                 {event(GameEventKind::GameEnded, [](GameEvent& e) { e.text = QStringLiteral("ALICE a gagné"); })},
                 ""},
        NewsCase{"noTimeUnlessItIsTold",
                 {event(GameEventKind::TimeLeft, [](GameEvent& e) { e.seconds = 60; })}, ""},
        NewsCase{"theGameClockAndTheWordClock",
                 {event(GameEventKind::TimeLeft, [](GameEvent& e) { e.seconds = 60; }),
                  event(GameEventKind::TimeLeft, [](GameEvent& e) { e.seconds = 10; }),
                  event(GameEventKind::TimeLeft,
                        [](GameEvent& e) {
                            e.seconds = 5;
                            e.wordClock = true;
                        })},
                 "Plus qu'une minute. Plus que 10 secondes. Plus que 5 secondes pour ce mot.",
                 started(Players::One, GameType::Timed), true}),
    [](const auto& info) { return std::string(info.param.name); });

// The arguments are whether a game is running, then the game's and the word's seconds, with -1 for
// a clock that is absent: 245 s reads 4 minutes 5 secondes, and 0 and 1 take the singular.
TEST(News, TheTimeKeySaysBothClocksOrWhyThereIsNone)
{
    EXPECT_EQ(timeLeftNews(true, 245, 8), QStringLiteral("Partie : 4 minutes 5 secondes. Mot : 8 secondes."));
    EXPECT_EQ(timeLeftNews(true, 60, -1), QStringLiteral("Partie : 1 minute."));
    EXPECT_EQ(timeLeftNews(true, -1, 0), QStringLiteral("Mot : 0 seconde."));
    EXPECT_EQ(timeLeftNews(true, -1, -1), QStringLiteral("Pas de limite de temps."));
    EXPECT_EQ(timeLeftNews(false, 100, 5), QStringLiteral("Aucune partie en cours."));
}

// The real game in the window: what one move leads to is told as one utterance, in the order it happens.
TEST(News, AWordFoundIsOneUtteranceFromItsRowToTheNextGrid)
{
    FormRig rig;
    // The engine is set so that the next grid is announced without waiting for a message to be
    // dismissed.
    rig.form.engine().setMessageShowing(false); // as the start-up leaves it: no grid is held back
    Engine& engine = rig.form.engine();
    // A plain board image is set, since a board with no background reports a missing file.
    engine.state().background.setData(plainBoardJpeg(QColor(90, 90, 90)));
    // The five-letter table is reduced to one word, so the grid's solution is known; its count is
    // set to match.
    WordTable& table = engine.state().wordTables[5];
    table.clear();
    table.append("ECOLE");
    engine.state().wordCounts[5] = table.stored();
    rig.form.controls().setChecked(ctl::length5, true); // words of 5 letters
    SpokenNews news;
    engine.addListener(&news);
    rig.click("startButton");
    EXPECT_EQ(news.take(), QStringLiteral("Mot de 5 lettres, commence par E."));
    // The QByteArray is built from a C string, so the loop sees exactly five letters and no
    // terminator.
    for (char letter : QByteArray("ECOLE"))
        engine.keyPressed(letter);
    // The reveal is driven by hand while its timer is enabled; the cap of 20 ticks ends the loop
    // even if the timer never stops.
    for (int i = 0; i < 20 && rig.form.controls().isEnabled(ctl::revealTimer); ++i)
        engine.revealTick();
    // One take holds the row, the result, the score and the next grid, in the order they happened.
    EXPECT_EQ(news.take(), QStringLiteral("ECOLE : E bien placé, C bien placé, O bien placé, L bien placé, E bien "
                                          "placé. Mot trouvé. Score : 50 points. Mot de 5 lettres, commence par E."));
    // Removed before the news object goes out of scope, since the engine outlives it here.
    engine.removeListener(&news);
}

} // namespace
} // namespace peldo::testing
