// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/game_options.h"

namespace peldo {
namespace {

struct LengthChoice {
    Ctl radio;
    int length;
};

constexpr LengthChoice kLengthChoices[] = {
    {Ctl::RadioButton8, 5},  {Ctl::RadioButton9, 6},  {Ctl::RadioButton10, 7},
    {Ctl::RadioButton11, 8}, {Ctl::RadioButton12, 9}, {Ctl::RadioButton13, 10},
};

} // namespace

GameOptions readOptions(const Controls& c)
{
    GameOptions o;
    o.players = c.isChecked(Ctl::RadioButton3)   ? Players::SharingGrid
                : c.isChecked(Ctl::RadioButton2) ? Players::TakingTurns
                                                 : Players::One;
    o.type = c.isChecked(Ctl::RadioButton5) ? GameType::Timed : GameType::Points;
    // The last checked choice wins.
    for (const LengthChoice& choice : kLengthChoices)
        if (c.isChecked(choice.radio))
            o.wordLength = choice.length;
    o.targetPoints = c.value(Ctl::SpinEdit2);
    o.targetWords = c.value(Ctl::SpinEdit1);
    o.minutes = c.value(Ctl::SpinEdit4);
    o.secondLetter = c.isChecked(Ctl::CheckBox3);
    o.rareWords = c.isChecked(Ctl::CheckBox5);
    o.wordTimeLimit = c.isChecked(Ctl::CheckBox1);
    o.secondsPerWord = c.value(Ctl::SpinEdit3);
    o.sound = c.isChecked(Ctl::CheckBox4);
    o.slowReveal = c.isChecked(Ctl::RadioButton6);
    o.lightLetters = c.isChecked(Ctl::lightLetters);
    o.screenKeyboard = c.isChecked(Ctl::screenKeyboard);
    o.announceTime = c.isChecked(Ctl::announceTime);
    o.addWordsDuringGame = c.isChecked(Ctl::CheckBox2);
    o.name1 = c.text(Ctl::Edit1);
    o.name2 = c.text(Ctl::Edit2);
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
