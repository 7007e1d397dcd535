// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/options_form.h"

#include "shell/spin_options.h"
#include "widgets/spin_field.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace peldo {
namespace {

// Ties each word-length radio to its length, so that reading and showing the options walk the same
// table.
struct LengthChoice {
    ToggleCtl radio;
    int length;
};

constexpr LengthChoice kLengthChoices[] = {
    {ctl::length5, 5}, {ctl::length6, 6}, {ctl::length7, 7}, {ctl::length8, 8}, {ctl::length9, 9}, {ctl::length10, 10},
};

struct Switch {
    ToggleCtl box;
    // A pointer to the bool member that the box reads and writes, so one loop in read() and one in
    // show() serve every box.
    bool GameOptions::*option;
};

constexpr Switch kSwitches[] = {
    {ctl::secondLetterBox, &GameOptions::secondLetter}, {ctl::rareWordsBox, &GameOptions::rareWords},
    {ctl::wordTimeLimitBox, &GameOptions::wordTimeLimit}, {ctl::soundBox, &GameOptions::sound},
    {ctl::lightLetters, &GameOptions::lightLetters},   {ctl::screenKeyboard, &GameOptions::screenKeyboard},
    {ctl::announceTime, &GameOptions::announceTime},   {ctl::addWordsBox, &GameOptions::addWordsDuringGame},
};

// Radios with no table of their own: they are only watched for changes here, while read() and
// show() handle players, game type and reveal speed one by one.
constexpr ToggleCtl kRadios[] = {ctl::onePlayer,   ctl::playersTakingTurns, ctl::playersSharingGrid,
                                 ctl::pointsGame,  ctl::timedGame,          ctl::slowReveal,
                                 ctl::fastReveal};

} // namespace

OptionsForm::OptionsForm(FormControls& controls, std::function<void(const GameOptions&)> onChange)
    : m_controls(controls), m_changed(std::move(onChange))
{
    // The form's own QObject is the context of each connection, so the connection goes when the
    // form goes and no signal calls into a destroyed form.
    auto onToggle = [this](ToggleCtl toggle) {
        QObject::connect(&m_controls.button(toggle), &QAbstractButton::toggled,
                         &m_connections, [this] { this->changed(); });
    };
    for (const LengthChoice& choice : kLengthChoices)
        onToggle(choice.radio);
    for (const Switch& box : kSwitches)
        onToggle(box.box);
    for (ToggleCtl radio : kRadios)
        onToggle(radio);
    // The spin fields report through their own change handler rather than a Qt signal.
    for (const SpinOption& number : kSpinOptions)
        static_cast<SpinField*>(m_controls.widget(number.field))->setChangeHandler([this] { changed(); });
    for (EditCtl name : {ctl::nameField1, ctl::nameField2})
        QObject::connect(qobject_cast<QLineEdit*>(m_controls.widget(name)), &QLineEdit::textChanged,
                         &m_connections, [this] { changed(); });
}

GameOptions OptionsForm::read() const
{
    const Controls& c = m_controls;
    GameOptions o;
    // Checked in this order, so if sharing and taking turns were both checked, sharing wins; with
    // neither checked the game is for one player.
    o.players = c.isChecked(ctl::playersSharingGrid)   ? Players::SharingGrid
                : c.isChecked(ctl::playersTakingTurns) ? Players::TakingTurns
                                                       : Players::One;
    // Any game that is not timed counts as a points game.
    o.type = c.isChecked(ctl::timedGame) ? GameType::Timed : GameType::Points;
    // The last checked choice wins; with none checked the grid keeps its length.
    o.wordLength = 0;
    for (const LengthChoice& choice : kLengthChoices)
        if (c.isChecked(choice.radio))
            o.wordLength = choice.length;
    for (const SpinOption& number : kSpinOptions)
        o.*number.option = c.value(number.field);
    for (const Switch& box : kSwitches)
        o.*box.option = c.isChecked(box.box);
    // Fast reveal is only the absence of slow reveal; its radio is never read.
    o.slowReveal = c.isChecked(ctl::slowReveal);
    o.name1 = c.text(ctl::nameField1);
    o.name2 = c.text(ctl::nameField2);
    return o;
}

void OptionsForm::show(const GameOptions& o)
{
    {
        // The rollback sets m_showing back to its earlier value at the end of this block, so every
        // toggle or edit fired while the controls are set is kept out of changed().
        const QScopedValueRollback<bool> showing(m_showing, true);
        Controls& c = m_controls;
        c.setChecked(o.players == Players::SharingGrid   ? ctl::playersSharingGrid
                     : o.players == Players::TakingTurns ? ctl::playersTakingTurns
                                                         : ctl::onePlayer,
                     true);
        c.setChecked(o.timed() ? ctl::timedGame : ctl::pointsGame, true);
        // When no choice has the given length, no length radio is checked here and the one checked
        // before stays checked.
        for (const LengthChoice& choice : kLengthChoices)
            if (choice.length == o.wordLength)
                c.setChecked(choice.radio, true);
        for (const SpinOption& number : kSpinOptions)
            c.setValue(number.field, o.*number.option);
        for (const Switch& box : kSwitches)
            c.setChecked(box.box, o.*box.option);
        c.setChecked(o.slowReveal ? ctl::slowReveal : ctl::fastReveal, true);
        c.setText(ctl::nameField1, o.name1);
        c.setText(ctl::nameField2, o.name2);
    }
    // After the block, on purpose: when updateAvailability checks the one-player radio, that
    // change reaches the handler like one made by the player.
    updateAvailability();
    // Hands on the whole shown value once, even when setting the controls changed nothing.
    changed();
}

void OptionsForm::updateAvailability()
{
    Controls& c = m_controls;
    // From the controls as they stand, not from options passed in, so the form and its greying
    // cannot disagree.
    const GameOptions o = read();
    c.setEnabled(ctl::secondsField, o.wordTimeLimit);
    const bool timed = o.timed();
    c.setEnabled(ctl::minutesField, timed);
    c.setEnabled(ctl::wordsField, timed);
    const bool points = o.points();
    c.setEnabled(ctl::pointsField, points);
    c.setEnabled(ctl::playersTakingTurns, points);
    c.setEnabled(ctl::playersSharingGrid, points);
    // Outside a points game the two-player modes are greyed out, so the choice falls back to one
    // player.
    if (!points)
        c.setChecked(ctl::onePlayer, true);
}

void OptionsForm::changed()
{
    // Nothing is handed on while show() sets the controls, or when no handler was given.
    if (!m_showing && m_changed)
        m_changed(read());
}

} // namespace peldo
