// SPDX-License-Identifier: GPL-3.0-or-later
// The options panel and the dictionary panel's switch, as the game's options.
#pragma once

#include "engine/game_options.h"
#include "shell/form_controls.h"

#include <QObject>

#include <functional>

namespace peldo {

// Reads the options from their controls and hands them on at every change, so that the game always holds the
// options the panel shows; shows options that come from elsewhere; and greys out what does not apply.
class OptionsForm {
public:
    // `changed` hears the options after each change the player makes.
    OptionsForm(FormControls& controls, std::function<void(const GameOptions&)> changed);

    // The options as the controls show them now.
    GameOptions read() const;
    // Shows `options` in the controls, then the rules of the panel.
    void show(const GameOptions& options);
    // The fields that apply to the choices made: the seconds with the per-word limit, the target words and
    // the minutes with a Super Partie, the points and the two-player modes with a points game (a Super Partie
    // is for one player).
    void updateAvailability();

private:
    void changed();

    FormControls& m_controls;
    std::function<void(const GameOptions&)> m_changed;
    QObject m_connections; // the controls' signals reach this form only while it lives
    bool m_showing = false; // the controls are being set from a whole value: no change in between is the player's
};

} // namespace peldo
