// SPDX-License-Identifier: GPL-3.0-or-later
// What the statistics panel shows, as text, for one kind of grid.
#pragma once

#include "session/statistics.h"

#include <QString>

#include <vector>

namespace peldo {

// The words of the day, or another length's grids under one player's name.
struct StatisticsCategory {
    bool daily = true;
    QString player;
    int length = 0;

    bool operator==(const StatisticsCategory& other) const
    {
        return daily == other.daily && (daily || (player == other.player && length == other.length));
    }
};

struct StatisticsView {
    QString title;    // "Mot du jour n° 14", or "Statistiques"
    QString word;     // the last word of the day and how it went; empty for other grids
    QString category; // "Mot du jour", "Mots de 6 lettres · JOUEUR 1"
    StatisticsSummary summary;
    QString lostStreak; // "Série perdue : 4" after a loss that ended a streak, else empty
    QString share;      // the result to share; empty when there is none
};

// The words of the day first, then lengths 5 to 10 for `player`, then for every other name with grids.
std::vector<StatisticsCategory> statisticsCategories(const Statistics& statistics, const QString& player);

// `word`: the last word of the day counted, as the player reads it (with its accents), when the calendar gives
// it; `today`: today's number.
StatisticsView statisticsView(const Statistics& statistics, const StatisticsCategory& category, int today,
                              const QString& word);

// The last word of the day the panel would show for `today`: its number, or 0.
int lastDailyNumber(const Statistics& statistics, int today);

// The whole panel as one text, in reading order, for a screen reader.
QString statisticsReading(const StatisticsView& view);

} // namespace peldo
