// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/game_options.h"

namespace peldo {
namespace {

struct LengthChoice {
    ToggleCtl radio;
    int length;
};

constexpr LengthChoice kLengthChoices[] = {
    {ctl::RadioButton8, 5},  {ctl::RadioButton9, 6},  {ctl::RadioButton10, 7},
    {ctl::RadioButton11, 8}, {ctl::RadioButton12, 9}, {ctl::RadioButton13, 10},
};

} // namespace

GameOptions readOptions(const Controls& c)
{
    GameOptions o;
    o.players = c.isChecked(ctl::RadioButton3)   ? Players::SharingGrid
                : c.isChecked(ctl::RadioButton2) ? Players::TakingTurns
                                                 : Players::One;
    o.type = c.isChecked(ctl::RadioButton5) ? GameType::Timed : GameType::Points;
    // The last checked choice wins.
    for (const LengthChoice& choice : kLengthChoices)
        if (c.isChecked(choice.radio))
            o.wordLength = choice.length;
    o.targetPoints = c.value(ctl::SpinEdit2);
    o.targetWords = c.value(ctl::SpinEdit1);
    o.minutes = c.value(ctl::SpinEdit4);
    o.secondLetter = c.isChecked(ctl::CheckBox3);
    o.rareWords = c.isChecked(ctl::CheckBox5);
    o.wordTimeLimit = c.isChecked(ctl::CheckBox1);
    o.secondsPerWord = c.value(ctl::SpinEdit3);
    o.sound = c.isChecked(ctl::CheckBox4);
    o.slowReveal = c.isChecked(ctl::RadioButton6);
    o.lightLetters = c.isChecked(ctl::lightLetters);
    o.screenKeyboard = c.isChecked(ctl::screenKeyboard);
    o.announceTime = c.isChecked(ctl::announceTime);
    o.addWordsDuringGame = c.isChecked(ctl::CheckBox2);
    o.name1 = c.text(ctl::Edit1);
    o.name2 = c.text(ctl::Edit2);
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
