// SPDX-License-Identifier: GPL-3.0-or-later
// A game as it stands after start-up, with a small dictionary of six-letter words (the default length).
#pragma once

#include "doubles/engine_rig.h"
#include "doubles/event_recorder.h"
#include "grid/geometry.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace peldo::testing {

inline const QStringList kSixLetterWords = {"ARBRES", "BATEAU", "CHEVAL", "DANSER", "ETOILE", "FLEURS"};

class MatchRig : public EngineRig {
public:
    MatchRig()
    {
        setWords(6, kSixLetterWords);
        // Start-up closes the message panel.
        engine.setMessageShowing(false);
        engine.addListener(&events);
    }
    ~MatchRig() { engine.removeListener(&events); }
    MatchRig(const MatchRig&) = delete;
    MatchRig& operator=(const MatchRig&) = delete;

    GameState& state() { return engine.state(); }

    void choosePlayers(Players players)
    {
        changeOptions([players](GameOptions& o) { o.players = players; });
    }
    // A Super Partie: the options' rule leaves it one player.
    void chooseTimed(int words, int minutes)
    {
        changeOptions([words, minutes](GameOptions& o) {
            o.type = GameType::Timed;
            o.targetWords = words;
            o.minutes = minutes;
            o = settledOptions(o);
        });
    }
    void limitWordTime(int seconds)
    {
        changeOptions([seconds](GameOptions& o) {
            o.wordTimeLimit = true;
            o.secondsPerWord = seconds;
        });
    }

    // "Commencer" with `secret` as the first grid's word; `firstPlayerDraw` is used by two-player games (0: player
    // 2 begins, 1: player 1).
    void start(const QString& secret, int firstPlayerDraw = 1)
    {
        if (engine.playerOptions().twoPlayers())
            platform.draws.push_back(firstPlayerDraw);
        drawNext(secret);
        engine.startOrStopClicked();
    }

    // Proposes a word and reveals it to the end of its row (and of the solution row that may follow).
    void propose(const QString& word, const QString& nextSecret = QString())
    {
        if (!nextSecret.isEmpty())
            drawNext(nextSecret);
        type(word);
        runReveal();
        expectInvariants();
    }
    void find(const QString& nextSecret = QString()) { propose(QString::fromLatin1(state().secret), nextSecret); }
    // Six wrong (refused) proposals: the solution is shown and the grid ends.
    void fail(const QString& nextSecret = QString())
    {
        const QString wrong = QStringLiteral("ZZZZZZ");
        for (int row = 1; row < 6; ++row)
            propose(wrong);
        propose(wrong, nextSecret);
    }

    void expectInvariants()
    {
        const QStringList broken = invariantViolations(state(), running(Clock::Reveal));
        EXPECT_TRUE(broken.isEmpty()) << broken.join(QStringLiteral("; ")).toStdString();
    }

    // Clock ticks as the window's timers deliver them: only while the engine runs the clock.
    void tickGameClock(int times = 1)
    {
        for (int i = 0; i < times && running(Clock::Game); ++i)
            engine.gameClockTick();
    }
    void tickWordClock(int times = 1)
    {
        for (int i = 0; i < times && running(Clock::Word); ++i)
            engine.wordClockTick();
    }

    int countCue(int cue) const
    {
        const std::vector<int> played = sound.cues();
        return int(std::count(played.begin(), played.end(), cue));
    }
    // Cues played to their end before the game went on.
    int waitedCount(int cue) const
    {
        const std::vector<int> waited = sound.waitedCues();
        return int(std::count(waited.begin(), waited.end(), cue));
    }

    // A result as the results list holds it: dated by the desktop's today.
    QString resultLine(const QString& text) const
    {
        return QStringLiteral("Le ") + platform.date + QLatin1Char(' ') + text;
    }

    // Whether the letter boxes of the entry row's first columns hold nothing but the navy background.
    bool entryRowBlank(int columns)
    {
        const Board& board = engine.board();
        for (int column = 1; column <= columns; ++column) {
            const QPoint at = setLetterPosition(state().gridLeft, column, kEntryRow);
            const QRect box = board.textBox(at.x(), at.y(), "W");
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    if (board.colorAt(x, y) != kNavy)
                        return false;
        }
        return true;
    }

    // The game has stopped: "Commencer" again with the options and "Mot du jour" open, and no clock running,
    // neither in the engine nor in the window's timers.
    void expectGameOver() const
    {
        EXPECT_FALSE(view.running);
        EXPECT_FALSE(engine.gameRunning());
        for (Clock clock : {Clock::Reveal, Clock::Game, Clock::Word}) {
            EXPECT_FALSE(engine.clockRunning(clock)) << "clock " << int(clock);
            EXPECT_FALSE(platform.running(clock)) << "timer " << int(clock);
        }
    }

    EventRecorder events; // every event since the rig was made
};

} // namespace peldo::testing
