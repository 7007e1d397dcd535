// SPDX-License-Identifier: GPL-3.0-or-later
// What a blind player hears of a game: the engine's events as short French sentences.
#pragma once

#include "engine/game_events.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace peldo {

// Turns the events of a game into sentences and keeps them until they are taken: the events of one move
// of the game (a row judged, the grid it ends, the scores, the next grid) are heard as one utterance.
class SpokenNews : public GameListener {
public:
    // Told after each event that left something to say.
    void setNewsHandler(std::function<void()> handler) { m_onNews = std::move(handler); }
    // Whether the game's news are said (asked at each event); always by default.
    void setNewsTold(std::function<bool()> told) { m_newsTold = std::move(told); }
    // Whether the clocks' thresholds are said (asked at each threshold); never by default.
    void setTimeTold(std::function<bool()> told) { m_timeTold = std::move(told); }

    void gameEvent(const GameEvent& event) override;

    bool hasNews() const { return !m_pending.isEmpty(); }
    // Everything said since the last call, in one text, and forgets it.
    QString take();
    // The scores as the game stands ("Score : 50 points", "Scores : JOUEUR 1 50 points, JOUEUR 2 0 point");
    // empty before the first game.
    QString scores() const;

private:
    void add(const QString& sentence);
    // Keeps up with the game; gives the event's sentence, if it has one.
    QString follow(const GameEvent& event);

    std::function<void()> m_onNews;
    std::function<bool()> m_newsTold;
    std::function<bool()> m_timeTold;
    QStringList m_pending;
    GameOptions m_options;
    bool m_started = false;
    QChar m_firstLetter;
    int m_score1 = 0;
    int m_score2 = 0;
};

// One row as revealed: "ETAGE : E bien placé, T absent, A mal placé, G absent, E bien placé".
QString rowNews(const QByteArray& letters, const std::vector<CellResult>& marks);

// The time left, as the time key says it: "Partie : 4 minutes 5 secondes. Mot : 8 secondes."
// `gameSeconds` < 0: the game has no clock; `wordSeconds` < 0: no time limit per word.
QString timeLeftNews(bool gameRuns, int gameSeconds, int wordSeconds);

} // namespace peldo
