// SPDX-License-Identifier: GPL-3.0-or-later
// The options of the options panel as one typed value.
#pragma once

#include <QString>

namespace peldo {

enum class Players { One, TakingTurns, SharingGrid };
enum class GameType { Points, Timed };

// What the player chose in the options and dictionary panels. The defaults are the panels' own before any
// setting is read.
struct GameOptions {
    Players players = Players::One;
    GameType type = GameType::Points;
    int wordLength = 6; // 0: no length is checked, and the grid keeps the length it had
    int targetPoints = 100;
    int targetWords = 10;
    int minutes = 5;
    bool secondLetter = false;
    bool rareWords = false;
    bool wordTimeLimit = false;
    int secondsPerWord = 10;
    bool sound = true;
    bool slowReveal = false;
    bool lightLetters = false;
    bool screenKeyboard = true; // the letter keyboard under the buttons
    bool announceTime = false;  // the clocks' thresholds are said, even with no screen reader running
    bool addWordsDuringGame = false;
    QString name1 = QStringLiteral("JOUEUR 1");
    QString name2 = QStringLiteral("JOUEUR 2");

    bool twoPlayers() const { return players != Players::One; }
    bool sharedGrid() const { return players == Players::SharingGrid; }
    bool timed() const { return type == GameType::Timed; }
    bool points() const { return type == GameType::Points; }
};

bool operator==(const GameOptions& a, const GameOptions& b);
inline bool operator!=(const GameOptions& a, const GameOptions& b) { return !(a == b); }

// The rule between the options: a Super Partie is for one player.
GameOptions settledOptions(GameOptions options);

// The word of the day's own rules over the player's options: one player, a points game with no target to
// reach, the day's word length, and neither a second letter, nor a time limit, nor rare words. The rest (sound,
// reveal speed, light letters, names, adding words) stays the player's.
GameOptions dailyOptions(GameOptions options, int wordLength);

} // namespace peldo
