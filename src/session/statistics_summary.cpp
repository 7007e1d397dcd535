// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/statistics_summary.h"

#include <algorithm>

namespace peldo {
namespace {

// Adds grids in order; `follows` says whether a grid comes right after the one before it (for the words of the
// day, on the next day).
class Tally {
public:
    void add(const GridResult& r, bool follows)
    {
        // A grid that does not follow the one before starts the streak again from zero.
        if (!follows)
            m_streak = 0;
        ++s.played;
        const bool found = r.state == GridState::Found;
        if (found) {
            ++s.found;
            ++m_streak;
            s.bestStreak = std::max(s.bestStreak, m_streak);
            // A found grid outside 1 to 6 tries still counts as found, without a bar.
            if (r.tries >= 1 && r.tries <= kMaxTries)
                ++s.tries[std::size_t(r.tries - 1)];
            s.highlighted = r.tries;
            s.lostStreak = 0;
        } else {
            s.highlighted = 0;
            // The streak is kept before it is reset; after a break it is already 0.
            s.lostStreak = m_streak;
            m_streak = 0;
        }
        s.last = r;
    }

    StatisticsSummary finish(bool streakHolds)
    {
        s.currentStreak = streakHolds ? m_streak : 0;
        // Rounded half up: 2 found of 3 give (400 + 3) / 6 = 67, and 1 of 8 gives (200 + 8) / 16 =
        // 13.
        s.percentFound = s.played > 0 ? (200 * s.found + s.played) / (2 * s.played) : 0;
        return s;
    }

private:
    StatisticsSummary s;
    int m_streak = 0;
};

} // namespace

StatisticsSummary summarizeDaily(const std::vector<GridResult>& results, int today, int playing)
{
    std::vector<GridResult> days;
    for (const GridResult& r : results)
        if (r.daily && r.number != playing)
            days.push_back(r);
    std::stable_sort(days.begin(), days.end(),
                     [](const GridResult& a, const GridResult& b) { return a.number < b.number; });
    Tally tally;
    int previous = 0;
    for (GridResult r : days) {
        if (r.state == GridState::Started)
            r.state = GridState::Lost;
        // Consecutive numbers follow: words 12 and 13 do, 12 and 14 do not, so a day without a
        // word ends the streak.
        tally.add(r, previous != 0 && r.number == previous + 1);
        previous = r.number;
    }
    // Today may still be played: the streak holds through yesterday's word.
    return tally.finish(previous != 0 && previous >= today - 1);
}

StatisticsSummary summarizeGrids(const std::vector<GridResult>& results, const QString& player, int length)
{
    std::vector<GridResult> grids;
    for (const GridResult& r : results)
        if (!r.daily && r.ended() && r.length == length && r.player == player)
            grids.push_back(r);
    std::stable_sort(grids.begin(), grids.end(), [](const GridResult& a, const GridResult& b) {
        // Ties in time fall back to the token, as comesBefore orders them.
        return a.when != b.when ? a.when < b.when : a.token < b.token;
    });
    Tally tally;
    for (const GridResult& r : grids)
        tally.add(r, true);
    return tally.finish(true);
}

} // namespace peldo
