// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/game_options.h"

namespace peldo {
namespace {

struct LengthChoice {
    ToggleCtl radio;
    int length;
};

constexpr LengthChoice kLengthChoices[] = {
    {ctl::length5, 5},  {ctl::length6, 6},  {ctl::length7, 7},
    {ctl::length8, 8}, {ctl::length9, 9}, {ctl::length10, 10},
};

} // namespace

GameOptions readOptions(const Controls& c)
{
    GameOptions o;
    o.players = c.isChecked(ctl::playersSharingGrid)   ? Players::SharingGrid
                : c.isChecked(ctl::playersTakingTurns) ? Players::TakingTurns
                                                 : Players::One;
    o.type = c.isChecked(ctl::timedGame) ? GameType::Timed : GameType::Points;
    // The last checked choice wins.
    for (const LengthChoice& choice : kLengthChoices)
        if (c.isChecked(choice.radio))
            o.wordLength = choice.length;
    o.targetPoints = c.value(ctl::pointsField);
    o.targetWords = c.value(ctl::wordsField);
    o.minutes = c.value(ctl::minutesField);
    o.secondLetter = c.isChecked(ctl::secondLetterBox);
    o.rareWords = c.isChecked(ctl::rareWordsBox);
    o.wordTimeLimit = c.isChecked(ctl::wordTimeLimitBox);
    o.secondsPerWord = c.value(ctl::secondsField);
    o.sound = c.isChecked(ctl::soundBox);
    o.slowReveal = c.isChecked(ctl::slowReveal);
    o.lightLetters = c.isChecked(ctl::lightLetters);
    o.screenKeyboard = c.isChecked(ctl::screenKeyboard);
    o.announceTime = c.isChecked(ctl::announceTime);
    o.addWordsDuringGame = c.isChecked(ctl::addWordsBox);
    o.name1 = c.text(ctl::nameField1);
    o.name2 = c.text(ctl::nameField2);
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
    return o;
}

} // namespace peldo
