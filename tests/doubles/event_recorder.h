// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/game_events.h"

#include <QStringList>

#include <vector>

namespace peldo::testing {

// Hears every event of a game and keeps it, with its one-line description.
struct EventRecorder : GameListener {
    void gameEvent(const GameEvent& event) override
    {
        events.push_back(event);
        lines.append(describe(event));
    }
    // The descriptions of the events of one kind, in order.
    QStringList of(GameEventKind kind) const
    {
        QStringList found;
        for (std::size_t i = 0; i < events.size(); ++i)
            if (events[i].kind == kind)
                found.append(lines.at(qsizetype(i)));
        return found;
    }
    void clear()
    {
        events.clear();
        lines.clear();
    }

    std::vector<GameEvent> events;
    QStringList lines;
};

} // namespace peldo::testing
