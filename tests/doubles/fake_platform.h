// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/platform.h"

#include <QStringList>

#include <array>
#include <deque>
#include <functional>
#include <random>
#include <vector>

namespace peldo::testing {

// The desktop as a script: queued random draws and answers, recorded boxes and beeps.
class FakePlatform : public Platform {
public:
    void reseedRandom() override { ++reseeds; }
    int randomBelow(int n) override;
    QString shortDate() const override { return date; }
    void beep() override { ++beeps; }
    bool confirm(const QString& text) override;
    void message(const QString& text) override { messages.append(text); }
    void closeWindow() override { ++closes; }
    void runClock(Clock clock, bool run) override { clocks[std::size_t(clock)] = run; }
    void setRevealInterval(int milliseconds) override { revealInterval = milliseconds; }
    bool running(Clock clock) const { return clocks[std::size_t(clock)]; }

    // Draws to return next (each taken modulo n); seeded pseudo-random ones once they run out.
    std::deque<int> draws;
    std::deque<bool> answers; // replies to confirm(); "No" once they run out
    std::vector<int> bounds;  // every n asked of randomBelow(), in order
    std::function<void()> whileConfirming; // runs inside confirm(), as events do while a modal box is open
    QString date = QStringLiteral("13/12/2001");
    QStringList questions;
    QStringList messages;
    int reseeds = 0;
    int beeps = 0;
    int closes = 0;
    std::array<bool, 3> clocks{}; // as the engine last asked, by Clock
    int revealInterval = 0;

private:
    std::mt19937 m_generator{12345};
};

} // namespace peldo::testing
