// SPDX-License-Identifier: GPL-3.0-or-later
// What the engine tells its listeners over whole games: the events and their order.
#include "doubles/event_recorder.h"
#include "doubles/match_rig.h"
#include "support/qstring_printer.h"

#include <functional>

namespace peldo::testing {
namespace {

struct GameScript {
    const char* name;
    std::function<void(MatchRig&)> play;
    QStringList expected; // every event but the letters typed and the single cells revealed
};

QStringList storyOf(const EventRecorder& recorder)
{
    // Only events other than typed letters and single revealed cells are kept, so a script lists
    // just the rows, grids, scores, turns and ends.
    QStringList story;
    for (std::size_t i = 0; i < recorder.events.size(); ++i) {
        const GameEventKind kind = recorder.events[i].kind;
        if (kind != GameEventKind::LetterTyped && kind != GameEventKind::CellRevealed)
            story.append(recorder.lines.at(qsizetype(i)));
    }
    return story;
}

const std::vector<GameScript>& scripts()
{
    // Built once on the first call and shared by every later one.
    static const std::vector<GameScript> all = {
        {"won at the second try",
         [](MatchRig& rig) {
             // A target of 10 points is reached by the first found grid, worth 50, so the game
             // ends right after it.
             rig.changeOptions([](GameOptions& o) { o.targetPoints = 10; });
             rig.start(QStringLiteral("BATEAU"));
             // BALLON is not in the dictionary, so its row is revealed with every mark N even
             // though its first letter matches.
             rig.propose(QStringLiteral("BALLON"));
             rig.find();
         },
         {"GameStarted players=one timed=0", "ScoresChanged score1=0 score2=0", "TurnPassed player=1",
          "GridStarted length=6 player=1 given=\"B     \"",
          "RowSubmitted row=1 letters=\"BALLON\" not-in-dictionary",
          "RowRevealed row=1 letters=\"BALLON\" marks=NNNNNN",
          "RowSubmitted row=2 letters=\"BATEAU\" accepted", "RowRevealed row=2 letters=\"BATEAU\" marks=RRRRRR",
          "GridEnded found=1 solution=BATEAU row=2 player=1 score=50", "ScoresChanged score1=50 score2=0",
          QStringLiteral("GameEnded won=1 text=\"JOUEUR 1 a réalisé 50 points en 1 grille\"")}},
        {"lost after six refused rows",
         [](MatchRig& rig) {
             rig.start(QStringLiteral("BATEAU"));
             // Six rows of ZZZZZZ are refused for their first letter; the solution is then
             // revealed as row 7, the grid ends at row 6, and the game draws its next grid from
             // CHEVAL without ending.
             rig.fail(QStringLiteral("CHEVAL"));
         },
         {"GameStarted players=one timed=0", "ScoresChanged score1=0 score2=0", "TurnPassed player=1",
          "GridStarted length=6 player=1 given=\"B     \"",
          "RowSubmitted row=1 letters=\"ZZZZZZ\" wrong-first-letter", "RowRevealed row=1 letters=\"ZZZZZZ\" marks=NNNNNN",
          "RowSubmitted row=2 letters=\"ZZZZZZ\" wrong-first-letter", "RowRevealed row=2 letters=\"ZZZZZZ\" marks=NNNNNN",
          "RowSubmitted row=3 letters=\"ZZZZZZ\" wrong-first-letter", "RowRevealed row=3 letters=\"ZZZZZZ\" marks=NNNNNN",
          "RowSubmitted row=4 letters=\"ZZZZZZ\" wrong-first-letter", "RowRevealed row=4 letters=\"ZZZZZZ\" marks=NNNNNN",
          "RowSubmitted row=5 letters=\"ZZZZZZ\" wrong-first-letter", "RowRevealed row=5 letters=\"ZZZZZZ\" marks=NNNNNN",
          "RowSubmitted row=6 letters=\"ZZZZZZ\" wrong-first-letter", "RowRevealed row=6 letters=\"ZZZZZZ\" marks=NNNNNN",
          "RowRevealed row=7 letters=\"BATEAU\" marks=RRRRRR",
          "GridEnded found=0 solution=BATEAU row=6 player=1 score=0",
          "GridStarted length=6 player=1 given=\"C     \""}},
        {"two players sharing a grid",
         [](MatchRig& rig) {
             rig.choosePlayers(Players::SharingGrid);
             rig.start(QStringLiteral("BATEAU"), 1);
             rig.propose(QStringLiteral("CHEVAL"));
             // After a row the turn passes to player 2; Stopper then ends this game with no
             // question asked and no winner.
             rig.engine.startOrStopClicked();
         },
         {"GameStarted players=shared timed=0", "ScoresChanged score1=0 score2=0", "TurnPassed player=1",
          "GridStarted length=6 player=1 given=\"B     \"",
          "RowSubmitted row=1 letters=\"CHEVAL\" wrong-first-letter", "RowRevealed row=1 letters=\"CHEVAL\" marks=NNNNNN",
          "TurnPassed player=2", "GameEnded won=0 text=\"\""}},
        {"timed game lost on time",
         [](MatchRig& rig) {
             rig.chooseTimed(2, 1);
             rig.start(QStringLiteral("BATEAU"));
             // Time left is told at 30 and at 10 seconds; the game ends before the solution's
             // reveal, and the grid ends at row 0 after it.
             rig.tickGameClock(60);
             rig.runReveal();
         },
         {"GameStarted players=one timed=1", "ScoresChanged score1=0 score2=0", "TurnPassed player=1",
          "GridStarted length=6 player=1 given=\"B     \"", "TimeLeft game=30", "TimeLeft game=10",
          "GameEnded won=0 text=\"Super Partie Perdue 0 mot en 1 mn\r\n par JOUEUR 1\"",
          "RowRevealed row=7 letters=\"BATEAU\" marks=RRRRRR",
          "GridEnded found=0 solution=BATEAU row=0 player=1 score=0"}},
        {"timed game lost on time, its message closed during the solution's reveal, then a new game",
         [](MatchRig& rig) {
             rig.chooseTimed(2, 1);
             rig.start(QStringLiteral("BATEAU"));
             rig.tickGameClock(60);
             // Closing the message while the solution is revealed does not cut the reveal short:
             // it still yields its events.
             rig.engine.messageOkClicked();
             rig.runReveal();
             // Letters typed with no game running add nothing to the story; the next start begins
             // a new game with its own events.
             rig.type(QStringLiteral("CHEVAL"));
             rig.start(QStringLiteral("CHEVAL"));
         },
         {"GameStarted players=one timed=1", "ScoresChanged score1=0 score2=0", "TurnPassed player=1",
          "GridStarted length=6 player=1 given=\"B     \"", "TimeLeft game=30", "TimeLeft game=10",
          "GameEnded won=0 text=\"Super Partie Perdue 0 mot en 1 mn\r\n par JOUEUR 1\"",
          "RowRevealed row=7 letters=\"BATEAU\" marks=RRRRRR",
          "GridEnded found=0 solution=BATEAU row=0 player=1 score=0",
          "GameStarted players=one timed=1", "ScoresChanged score1=0 score2=0", "TurnPassed player=1",
          "GridStarted length=6 player=1 given=\"C     \""}},
        {"per-word time-out",
         [](MatchRig& rig) {
             rig.limitWordTime(6);
             rig.start(QStringLiteral("BATEAU"));
             // Six ticks tell the time left once, at 5, then submit the entry row as it stands,
             // with only its known letter, as a timed-out row.
             rig.tickWordClock(6);
             rig.runReveal();
         },
         {"GameStarted players=one timed=0", "ScoresChanged score1=0 score2=0", "TurnPassed player=1",
          "GridStarted length=6 player=1 given=\"B     \"", "TimeLeft word=5",
          "RowSubmitted row=1 letters=\"B     \" time-ran-out", "RowRevealed row=1 letters=\"B     \" marks=NNNNNN"}},
        {"word of the day found at the second try, every event carrying its number",
         [](MatchRig& rig) {
             // Every event of a word of the day carries its number, and the found grid scores 0.
             rig.engine.startDaily(DailyGrid{14, "FLEURS"});
             rig.propose(QStringLiteral("FLEUVE"));
             rig.find();
         },
         {"GameStarted players=one timed=0 daily=14", "ScoresChanged score1=0 score2=0 daily=14",
          "TurnPassed player=1 daily=14", "GridStarted length=6 player=1 given=\"F     \" daily=14",
          "RowSubmitted row=1 letters=\"FLEUVE\" not-in-dictionary daily=14",
          "RowRevealed row=1 letters=\"FLEUVE\" marks=NNNNNN daily=14",
          "RowSubmitted row=2 letters=\"FLEURS\" accepted daily=14",
          "RowRevealed row=2 letters=\"FLEURS\" marks=RRRRRR daily=14",
          "GridEnded found=1 solution=FLEURS row=2 player=1 score=0 daily=14",
          QStringLiteral("GameEnded won=1 text=\"Mot du jour n° 14 trouvé en 2 essais\" daily=14")}},
        {"word of the day given up with Stopper: asked first, then lost",
         [](MatchRig& rig) {
             rig.engine.startDaily(DailyGrid{15, "ETOILE"});
             rig.propose(QStringLiteral("ARBRES"));
             // The first Stopper is declined and the game goes on; the second is accepted, so the
             // grid ends not found at row 1.
             rig.platform.answers = {false, true};
             rig.engine.startOrStopClicked();
             rig.engine.startOrStopClicked();
         },
         {"GameStarted players=one timed=0 daily=15", "ScoresChanged score1=0 score2=0 daily=15",
          "TurnPassed player=1 daily=15", "GridStarted length=6 player=1 given=\"E     \" daily=15",
          "RowSubmitted row=1 letters=\"ARBRES\" wrong-first-letter daily=15",
          "RowRevealed row=1 letters=\"ARBRES\" marks=NNNNNN daily=15",
          "GridEnded found=0 solution=ETOILE row=1 player=1 score=0 daily=15", "GameEnded won=0 text=\"\" daily=15"}},
    };
    return all;
}

TEST(GameEvents, WholeGamesAreToldInOrder)
{
    for (const GameScript& script : scripts()) {
        MatchRig rig;
        EventRecorder recorder;
        // Each script plays on a fresh rig and recorder, so no events carry over from an earlier
        // script.
        rig.engine.addListener(&recorder);
        script.play(rig);
        // The recorder, declared after the rig, is destroyed before it, so it is taken off the
        // engine first.
        rig.engine.removeListener(&recorder);
        // Both sides are joined into one text so a failure prints the whole story next to the
        // expected one.
        EXPECT_EQ(storyOf(recorder).join(QLatin1Char('\n')).toStdString(), script.expected.join(QLatin1Char('\n')).toStdString())
            << script.name;
    }
}

} // namespace
} // namespace peldo::testing
