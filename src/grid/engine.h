// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/board.h"
#include "grid/controls.h"
#include "grid/etatjeu.h"
#include "sound/cue_player.h"

#include <QByteArray>
#include <QString>

namespace peldo {

// Virtual-key codes that the game handles.
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyA = 65;
inline constexpr int kKeyZ = 90;

// The game's routines: word store, grid, reveal, match, clocks and messages. Everything reads and writes
// one EtatJeu and the window through Controls; the three timers live in the window and call the handlers.
class Engine {
public:
    Engine(Controls& controls, Platform& platform, CuePlayer& cues);

    EtatJeu& etat() { return m_etat; }
    const EtatJeu& etat() const { return m_etat; }
    Board& board() { return m_board; }
    Controls& controls() { return m_controls; }
    Platform& platform() { return m_platform; }

    // Word store.
    void chargemots(const QString& name, int length);
    void GradBtn7Click(); // "Dictionnaire"
    void GradBtn6Click(); // "Supprimer mot"

    // Board and grid.
    void Chargefond();
    void init();
    void FormKeyDown(int key);
    void ecrit(const QByteArray& word);
    void Timer1Timer();

    // Match.
    void Button1Click();
    void changejoueur();
    void gagne();
    void horlogeTimer();
    void Timer2Timer();
    void grise();

    // Messages and results.
    void alert(bool record, const QString& text);
    void GradBtn3Click();  // "Ok" of the message panel
    void GradBtn10Click(); // "Sup. ligne"

    // Panels.
    void Button3Click();   // "Options de jeu"
    void GradBtn4Click();  // "Ok" of the options panel
    void GradBtn9Click();  // "Voir Scores"
    void GradBtn8Click();  // "Ok" of the results panel
    void GradBtn13Click(); // "Aide"
    void GradBtn12Click(); // "Ok" of the help panel
    void GradBtn5Click();  // "Ok" of the dictionary panel

    void joueson(int cue, bool wait);

private:
    Controls& m_controls;
    Platform& m_platform;
    CuePlayer& m_cues;
    EtatJeu m_etat;
    Board m_board;
    // A proposal is being submitted (the add-word question may be open): the clocks hold back meanwhile.
    bool m_submitting = false;
    // A Super Partie was lost on time: its solution stays on the board and no grid follows until a new start.
    bool m_timedGameLost = false;

    friend class EngineTestAccess;
};

} // namespace peldo
