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
    bool confirm(const QString& text) override { return m_desktop.confirm(text); }
    void message(const QString& text) override { m_desktop.message(text); }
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
    Desktop& m_desktop;
    FormControls& m_controls;
};

} // namespace peldo
