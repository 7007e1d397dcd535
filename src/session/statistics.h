// SPDX-License-Identifier: GPL-3.0-or-later
// The player's statistics: every grid that ends is recorded, and the word of the day from the moment it starts,
// in the player's file, saved at once.
#pragma once

#include "engine/game_events.h"
#include "session/statistics_records.h"
#include "session/statistics_summary.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

namespace peldo {

// Each save takes a lock beside the file, reads the file again and writes the union of its records and this
// window's, so two windows of the game never lose each other's grids. A file that cannot be read whole is set
// aside under another name, never overwritten, and what could be read of it is kept.
class Statistics : public GameListener {
public:
    // `now` gives the time (UTC) that records carry; `token` marks this window's grids (random by default).
    explicit Statistics(std::function<QDateTime()> now = {}, QString token = {});

    // At start-up: where the records are read from and where they are saved. Returns what to tell the player
    // about the file found (empty when all is well).
    QString open(const QString& readPath, const QString& savePath);
    bool isOpen() const { return !m_savePath.isEmpty(); }
    QString path() const { return m_savePath; }

    // What another window saved meanwhile joins this window's records (nothing is written).
    void refresh();

    const std::vector<GridResult>& results() const { return m_results; }
    // The record of a word of the day, or nullptr.
    const GridResult* daily(int number) const;
    // The word of the day being played in this window, or 0.
    int playingDaily() const { return m_playingDaily; }

    // The word of the day `number` begins: recorded as started, on disk at once, so that a game closed or
    // crashed before its end counts as lost. False when the file could not be written.
    bool beginDaily(int number, int length);

    StatisticsSummary dailySummary(int today) const { return summarizeDaily(m_results, today, m_playingDaily); }
    StatisticsSummary gridSummary(const QString& player, int length) const
    {
        return summarizeGrids(m_results, player, length);
    }
    // The names that have grids recorded, in the order first met.
    QStringList players() const;

    // What went wrong since it was last asked (a save that failed, a file set aside), once; empty if nothing.
    QString takeProblem();
    // Whether everything recorded is on disk.
    bool saved() const { return m_saved; }
    // Saves again what is not on disk yet. False, with `problem`, when it still fails.
    bool saveNow(QString* problem = nullptr);

    void gameEvent(const GameEvent& event) override;

private:
    GridResult* playingRecord();
    void record(const GridResult& result);
    // Reads the file at `path` and merges it in; sets it aside when part of it cannot be read.
    bool readAndMerge(const QString& path, QString* problem);
    // Renames the file to the first free "<name>.bad", "<name>.bad2"...; empty when it cannot.
    static QString setAside(const QString& path);

    std::function<QDateTime()> m_now;
    QString m_token;
    QString m_savePath;
    std::vector<GridResult> m_results;
    int m_playingDaily = 0;
    QString m_names[2];
    QString m_problem;
    bool m_saved = true;
};

} // namespace peldo
