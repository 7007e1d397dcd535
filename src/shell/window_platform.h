// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/platform.h"
#include "shell/form_controls.h"

namespace peldo {

// The platform the engine sees from inside the window: the desktop's services (a test's stand-in, or the real
// desktop), and the three clocks on the window's own timers.
class WindowPlatform : public Platform {
public:
    WindowPlatform(Desktop& desktop, FormControls& controls) : m_desktop(desktop), m_controls(controls) {}

    void reseedRandom() override { m_desktop.reseedRandom(); }
    int randomBelow(int n) override { return m_desktop.randomBelow(n); }
    QString shortDate() const override { return m_desktop.shortDate(); }
    void beep() override { m_desktop.beep(); }
    // The game's clocks hold still while a box is open: a question is not playing time, and what the box
    // interrupts goes on where it stopped.
    bool confirm(const QString& text) override
    {
        const QuestionHold hold(m_controls);
        return m_desktop.confirm(text);
    }
    void message(const QString& text) override
    {
        const QuestionHold hold(m_controls);
        m_desktop.message(text);
    }
    void closeWindow() override { m_desktop.closeWindow(); }

    void runClock(Clock clock, bool run) override { m_controls.setEnabled(timerOf(clock), run); }
    void setRevealInterval(int milliseconds) override { m_controls.setInterval(ctl::revealTimer, milliseconds); }

    static TimerCtl timerOf(Clock clock)
    {
        switch (clock) {
        case Clock::Reveal: return ctl::revealTimer;
        case Clock::Game: return ctl::gameClockTimer;
        case Clock::Word: break;
        }
        return ctl::wordClockTimer;
    }

private:
    // Boxes may open inside one another (a message over a question): the outermost releases the clocks.
    class QuestionHold {
    public:
        explicit QuestionHold(FormControls& controls)
            : m_controls(controls), m_outer(!controls.clocksHeld(FormControls::ClockHold::Question))
        {
            m_controls.holdClocks(FormControls::ClockHold::Question, true);
        }
        ~QuestionHold()
        {
            if (m_outer)
                m_controls.holdClocks(FormControls::ClockHold::Question, false);
        }
        QuestionHold(const QuestionHold&) = delete;
        QuestionHold& operator=(const QuestionHold&) = delete;

    private:
        FormControls& m_controls;
        bool m_outer;
    };

    Desktop& m_desktop;
    FormControls& m_controls;
};

} // namespace peldo
