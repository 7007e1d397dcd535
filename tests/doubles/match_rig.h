// SPDX-License-Identifier: GPL-3.0-or-later
// A window as it stands after start-up, with a small dictionary of six-letter words (the default length).
#pragma once

#include "doubles/engine_rig.h"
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
        // Start-up hides the message panel.
        controls.setVisible(ctl::messagePanel, false);
    }

    GameState& state() { return engine.state(); }
    QString text(TextCtl c) const { return controls.text(c); }
    bool running(TimerCtl timer) const { return controls.isEnabled(timer); }

    void choosePlayers(ToggleCtl mode) { controls.setChecked(mode, true); }
    void chooseTimed(int words, int minutes)
    {
        controls.setChecked(ctl::timedGame, true);
        engine.updateOptionAvailability();
        controls.setValue(ctl::wordsField, words);
        controls.setValue(ctl::minutesField, minutes);
    }
    void limitWordTime(int seconds)
    {
        controls.setChecked(ctl::wordTimeLimitBox, true);
        controls.setValue(ctl::secondsField, seconds);
    }

    // "Commencer" with `secret` as the first grid's word; `firstPlayerDraw` is used by two-player games.
    void start(const QString& secret, int firstPlayerDraw = 1)
    {
        if (!controls.isChecked(ctl::onePlayer))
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
        const QStringList broken = invariantViolations(state(), running(ctl::revealTimer));
        EXPECT_TRUE(broken.isEmpty()) << broken.join(QStringLiteral("; ")).toStdString();
    }
    void find(const QString& nextSecret = QString())
    {
        propose(QString::fromLatin1(state().secret), nextSecret);
    }
    // Six wrong (refused) proposals: the solution is shown and the grid ends.
    void fail(const QString& nextSecret = QString())
    {
        const QString wrong = QStringLiteral("ZZZZZZ");
        for (int row = 1; row < 6; ++row)
            propose(wrong);
        propose(wrong, nextSecret);
    }

    // Clock ticks as the window's timers deliver them: only while the clock runs.
    void tickGameClock(int times = 1)
    {
        for (int i = 0; i < times && running(ctl::gameClockTimer); ++i)
            engine.gameClockTick();
    }
    void tickWordClock(int times = 1)
    {
        for (int i = 0; i < times && running(ctl::wordClockTimer); ++i)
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

    // The game has stopped: "Commencer" again, the options open, no clock running.
    void expectGameOver() const
    {
        EXPECT_EQ(text(ctl::startButton), QStringLiteral("Commencer"));
        EXPECT_TRUE(controls.isEnabled(ctl::optionsButton));
        for (auto timer : {ctl::revealTimer, ctl::gameClockTimer, ctl::wordClockTimer})
            EXPECT_FALSE(running(timer)) << controlName(timer);
    }
};

} // namespace peldo::testing
