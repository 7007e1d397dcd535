// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace peldo {

// The game's three clocks. Each is a tick of the engine (revealTick, gameClockTick, wordClockTick) that the
// window's timer calls while the engine runs the clock.
enum class Clock { Reveal, Game, Word };

// Services of the desktop that the game's routines call.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual void reseedRandom() = 0;      // from the clock
    virtual int randomBelow(int n) = 0;   // uniform in 0..n-1
    virtual QString shortDate() const = 0; // today, in the French short form dd/MM/yyyy
    virtual void beep() = 0;               // the desktop's alert sound

    // Modal boxes. `confirm` shows Yes/No ("Oui"/"Non") under the title "Confirmation".
    virtual bool confirm(const QString& text) = 0;
    virtual void message(const QString& text) = 0;
    virtual void closeWindow() = 0;
};

// The desktop and the clocks: all the engine needs from outside.
class Platform : public Desktop {
public:
    // Starts or stops the timer of a clock; the reveal's timer ticks every `revealInterval` milliseconds. The
    // game and word clocks tick every second.
    virtual void runClock(Clock clock, bool run) = 0;
    virtual void setRevealInterval(int milliseconds) = 0;
};

} // namespace peldo
