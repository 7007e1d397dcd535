// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/game_options.h"

namespace peldo {

bool operator==(const GameOptions& a, const GameOptions& b)
{
    // Compares all 18 fields one by one. A field added to GameOptions must be added here too, or
    // two options differing only in it compare equal.
    return a.players == b.players && a.type == b.type && a.wordLength == b.wordLength &&
           a.targetPoints == b.targetPoints && a.targetWords == b.targetWords && a.minutes == b.minutes &&
           a.secondLetter == b.secondLetter && a.rareWords == b.rareWords && a.wordTimeLimit == b.wordTimeLimit &&
           a.secondsPerWord == b.secondsPerWord && a.sound == b.sound && a.slowReveal == b.slowReveal &&
           a.lightLetters == b.lightLetters && a.screenKeyboard == b.screenKeyboard &&
           a.announceTime == b.announceTime && a.addWordsDuringGame == b.addWordsDuringGame && a.name1 == b.name1 &&
           a.name2 == b.name2;
}

GameOptions settledOptions(GameOptions o)
{
    // Only a Timed game changes: Timed with TakingTurns becomes Timed with One, and a Points game
    // keeps its players.
    if (!o.points())
        o.players = Players::One;
    return o;
}

GameOptions dailyOptions(GameOptions o, int wordLength)
{
    o.players = Players::One;
    o.type = GameType::Points;
    o.wordLength = wordLength;
    o.targetPoints = 0;
    o.secondLetter = false;
    o.rareWords = false;
    o.wordTimeLimit = false;
    // targetWords, minutes and secondsPerWord also stay as the player set them.
    return o;
}

} // namespace peldo
