// SPDX-License-Identifier: GPL-3.0-or-later
// Everything the window can deliver to the game, as a seeded random stream, and the rules checked after each.
#pragma once

#include "doubles/engine_rig.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace peldo::testing {

enum class SoakKind : std::uint8_t {
    Letter,     // a letter key: `value` 0..25, or 26 for the secret's next letter
    OtherKey,   // a key the game does not handle
    Backspace,
    Click,      // a button of the window or of a panel (index into the click table)
    Option,     // a choice of the options panel (index into the option table), `value` for a number field
    Select,     // an entry of the added-words or results list selected (`value` -1: none)
    Answer,     // the answer the next add-word question gets: `value` 1 yes, 0 no
    RevealTick, // the reveal clock's tick, while the engine runs it
    GameTick,   // the game clock's tick, while the engine runs it
    WordTick,   // the word clock's tick, while the engine runs it
};

struct SoakEvent {
    SoakKind kind;
    std::uint8_t index;
    int value;
};

QString describe(const SoakEvent& event);

// `count` events drawn from `seed`.
std::vector<SoakEvent> soakEvents(std::uint32_t seed, int count);

// The engine over the doubles, with a few words of each length, and the little of the window that decides which
// events can be delivered: which panels are open and which list entry is selected.
class SoakGame {
public:
    SoakGame();
    // Delivers one event (ignored when the window could not deliver it now); returns the broken rules.
    QStringList deliver(const SoakEvent& event);

    enum Panel { OptionsPanel, ResultsPanel, HelpPanel, DictionaryPanel, PanelCount };

private:
    void click(const SoakEvent& event);
    void changeOption(const SoakEvent& event);

    std::unique_ptr<EngineRig> m_rig;
    bool m_open[PanelCount] = {};
    int m_selected[2] = {-1, -1}; // by PlayerList
    int m_gamesStarted = 0;       // as the view last heard: a start closes the panels
};

// Replays `events` on a fresh game: the index of the first event after which a rule breaks, or -1.
int firstFailure(const std::vector<SoakEvent>& events, QStringList* broken = nullptr);

// A shorter list that still breaks a rule, found by removing pieces while it keeps failing (within `seconds`).
std::vector<SoakEvent> shrink(std::vector<SoakEvent> events, int seconds);

} // namespace peldo::testing
