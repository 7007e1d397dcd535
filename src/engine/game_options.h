// SPDX-License-Identifier: GPL-3.0-or-later
// The options of the options panel as one typed value.
#pragma once

#include "engine/controls.h"

#include <QString>

namespace peldo {

enum class Players { One, TakingTurns, SharingGrid };
enum class GameType { Points, Timed };

// Read from the window whenever the game needs an option, at that moment: a change in the options panel
// applies from the next reading on, as the game has always done.
struct GameOptions {
    Players players = Players::One;
    GameType type = GameType::Points;
    int wordLength = 0; // 0: no length is checked
    int targetPoints = 0;
    int targetWords = 0;
    int minutes = 0;
    bool secondLetter = false;
    bool rareWords = false;
    bool wordTimeLimit = false;
    int secondsPerWord = 0;
    bool sound = false;
    bool slowReveal = false;
    bool lightLetters = false;
    bool screenKeyboard = false; // the letter keyboard under the buttons
    bool announceTime = false; // the clocks' thresholds are said, even with no screen reader running
    bool addWordsDuringGame = false;
    QString name1;
    QString name2;

    bool twoPlayers() const { return players != Players::One; }
    bool sharedGrid() const { return players == Players::SharingGrid; }
    bool timed() const { return type == GameType::Timed; }
    bool points() const { return type == GameType::Points; }
};

// The only place that knows which control holds which option.
GameOptions readOptions(const Controls& controls);

// The word of the day's own rules over the player's options: one player, a points game with no target to
// reach, the day's word length, and neither a second letter, nor a time limit, nor rare words. The rest (sound,
// reveal speed, light letters, names, adding words) stays the player's.
GameOptions dailyOptions(GameOptions options, int wordLength);

} // namespace peldo
