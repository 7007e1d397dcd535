// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/game_events.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace peldo {

class Engine;
class ShadowLabel;

// Why a proposal was refused, in one line: "« EZZZZ » n'est pas dans le dictionnaire.", with how to add it
// when adding words during a game is off; "« PLAGE » refusé : le mot doit commencer par E."; "Temps écoulé...".
// `firstLetter` is the letter the grid gives.
QString refusalText(Refusal refusal, const QByteArray& letters, char firstLetter, bool addingAllowed);

// Shows that line under the grid when a proposal is refused, and hides it at the next letter typed, the next
// accepted word, grid or game. Nothing else changes: while no word is refused the line stays hidden.
class RefusalLine : public GameListener {
public:
    // `addingAllowed` reads "Permettre ajout de mots pendant le jeu" when a word is refused.
    RefusalLine(Engine& engine, ShadowLabel& line, std::function<bool()> addingAllowed);
    ~RefusalLine() override;
    RefusalLine(const RefusalLine&) = delete;
    RefusalLine& operator=(const RefusalLine&) = delete;

    void gameEvent(const GameEvent& event) override;

private:
    void show(const QString& text);
    void hide();

    Engine& m_engine;
    ShadowLabel& m_line;
    std::function<bool()> m_addingAllowed;
    char m_firstLetter = 0;
};

} // namespace peldo
