// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of the statistics panel, from the records.
#pragma once

#include "session/statistics_records.h"

#include <array>
#include <optional>

namespace peldo {

struct StatisticsSummary {
    int played = 0;
    int found = 0;
    int percentFound = 0; // rounded
    int currentStreak = 0;
    int bestStreak = 0;
    std::array<int, kMaxTries> tries{}; // found grids by the tries they took, 1 to 6
    int highlighted = 0; // the bar of the last grid when it was found (1 to 6); 0 after a loss
    int lostStreak = 0;  // after a loss: the streak it ended
    std::optional<GridResult> last; // the last grid counted
};

// The words of the day. A streak counts words found on days in a row: a lost word or a day without one ends it,
// and the current streak holds until the day after its last word. A word begun and never ended counts as lost,
// except `playing`, the one this window is playing now, which does not count yet.
StatisticsSummary summarizeDaily(const std::vector<GridResult>& results, int today, int playing = 0);

// The other grids of one word length played under one player's name, in the order they ended.
StatisticsSummary summarizeGrids(const std::vector<GridResult>& results, const QString& player, int length);

} // namespace peldo
