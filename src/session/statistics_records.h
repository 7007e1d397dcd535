// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics as the player's file keeps them: one record per grid, so that what two windows saved can be
// put together record by record.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace peldo {

inline constexpr char kStatisticsFile[] = "statistiques.frd";
// The file's first line; a file without it is not a statistics file.
inline constexpr char kStatisticsHeader[] = "QUILVANE PELDO statistiques 1";
// Far above a lifetime of grids; a larger file is set aside rather than read into memory.
inline constexpr qint64 kMaxStatisticsFileBytes = 32 * 1024 * 1024;
inline constexpr int kMaxTries = 6;

enum class GridState {
    Started, // a word of the day begun and not ended: lost, unless it is the one being played
    Found,
    Lost,
};

struct GridResult {
    bool daily = false;
    int number = 0;     // the word of the day's number
    QString token;      // another grid's own mark, unique to the window that played it
    QDateTime when;     // UTC: when the grid ended (a word of the day: when it was last saved)
    int length = 0;     // another grid's word length (a word of the day's is that of its rows)
    QString player;     // another grid's player, by name
    GridState state = GridState::Lost;
    int tries = 0;      // rows spent
    // A word of the day's rows, one per try: R right place, Y elsewhere, N absent (a refused row is all N).
    // No letter of the word is kept.
    QStringList rows;

    // What makes two records the same grid: the day's number, or the time and the token of another grid.
    QString key() const;
    bool ended() const { return state != GridState::Started; }
};

// The records of a file, and the line numbers that could not be read (1 is the header).
struct StatisticsText {
    std::vector<GridResult> results;
    std::vector<int> badLines;
};

StatisticsText parseStatistics(QByteArrayView bytes);
QByteArray serialiseStatistics(const std::vector<GridResult>& results);

// Both sets of records, each grid once: of two records of one grid, the one that went further wins (an ended
// grid over a started one, more rows over fewer), else the first to end, else the one in `mine`. Words of the
// day come first by number, then the other grids by time.
std::vector<GridResult> mergeResults(const std::vector<GridResult>& disk, const std::vector<GridResult>& mine);

} // namespace peldo
