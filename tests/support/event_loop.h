// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace peldo::testing {

// Runs the event loop for `milliseconds`, as a player's idle time passes.
inline void runEventsFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until `ready` holds, for 5 s at most; gives `ready`'s last answer.
template <typename Ready>
bool runEventsUntil(Ready ready)
{
    for (int waited = 0; !ready() && waited < 5000; waited += 10)
        runEventsFor(10);
    return ready();
}

// Runs the event loop until the shown `window` is on the screen, for 5 s at most; tells whether it is.
inline bool runEventsUntilExposed(const QWidget& window)
{
    return runEventsUntil([&window] { return window.windowHandle() && window.windowHandle()->isExposed(); });
}

} // namespace peldo::testing
