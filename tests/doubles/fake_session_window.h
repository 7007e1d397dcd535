// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session/session.h"

#include <QStringList>

namespace peldo::testing {

// The main window's own operations, logged in order.
class FakeSessionWindow : public SessionWindow {
public:
    // Each call appends one line, so a test can compare the full sequence of window operations.
    void showMinimized() override { log.append(QStringLiteral("minimise")); }
    void showMaximized() override { log.append(QStringLiteral("maximise")); }
    void setClientSize(int width, int height) override
    {
        // For example, setClientSize(800, 600) logs "client 800x600".
        log.append(QStringLiteral("client %1x%2").arg(width).arg(height));
    }
    void setBoardGeometry(int left, int top, int width, int height) override
    {
        // For example, setBoardGeometry(10, 20, 300, 400) logs "board 10,20 300x400".
        log.append(QStringLiteral("board %1,%2 %3x%4").arg(left).arg(top).arg(width).arg(height));
    }

    // One entry per call, in call order.
    QStringList log;
};

} // namespace peldo::testing
