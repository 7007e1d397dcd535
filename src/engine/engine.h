// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/board_reading.h"
#include "engine/controls.h"
#include "engine/etatjeu.h"
#include "engine/list_keeper.h"
#include "engine/platform.h"
#include "grid/board.h"
#include "sound/cue_player.h"

#include <QByteArray>
#include <QString>

namespace peldo {

// Virtual-key codes that the game handles.
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyA = 65;
inline constexpr int kKeyZ = 90;

// The start button's two captions: its caption is how the window tells whether a game runs.
inline constexpr char kStartCaption[] = "Commencer";
inline constexpr char kStopCaption[] = "Stopper";

// The game's routines. Everything reads and writes one EtatJeu and the window through Controls; the three
// timers live in the window and call the handlers. The routines call one another re-entrantly, so they stay
// one class; each group below is defined in the file named above it.
class Engine {
public:
    Engine(Controls& controls, Platform& platform, CuePlayer& cues);

    EtatJeu& etat() { return m_etat; }
    const EtatJeu& etat() const { return m_etat; }
    Board& board() { return m_board; }
    Controls& controls() { return m_controls; }
    Platform& platform() { return m_platform; }
    // Who is told when a player's list changes; nobody until one is set.
    void setListKeeper(ListKeeper* keeper) { m_listKeeper = keeper; }

    // engine.cpp
    bool gameRunning() const; // the start button reads "Stopper"
    void joueson(int cue, bool wait);
    void listChanged(Ctl list);
    void removeSelectedLine(Ctl list); // "Supprimer mot" and "Sup. ligne"

    // word_store.cpp
    void chargemots(const QString& name, int length);

    // dictionary_panel.cpp
    void dictionaryClicked(); // "Dictionnaire"
    void deleteAddedWordClicked(); // "Supprimer mot"

    // new_grid.cpp
    void Chargefond();
    void init();

    // guess_entry.cpp: typing and judging a proposal
    void FormKeyDown(int key);
    void ecrit(const QByteArray& word);

    // reveal.cpp
    void Timer1Timer();

    // board_reading.cpp: the board in words, from the game state and what the reveal has shown
    QString boardReading() const;
    const GridRecord& gridRecord() const { return m_grid; }

    // match_control.cpp
    void startOrStopClicked();
    void changejoueur();
    void gagne();

    // clocks.cpp
    void horlogeTimer();
    void Timer2Timer();

    // option_rules.cpp
    void grise();

    // messages.cpp: the message panel and the results list
    void alert(bool record, const QString& text);
    void messageOkClicked();  // "Ok" of the message panel
    void deleteResultClicked(); // "Sup. ligne"

    // panels.cpp
    void gameOptionsClicked();   // "Options de jeu"
    void optionsOkClicked();  // "Ok" of the options panel
    void showScoresClicked();  // "Voir Scores"
    void scoresOkClicked();  // "Ok" of the results panel
    void helpClicked(); // "Aide"
    void helpOkClicked(); // "Ok" of the help panel
    void dictionaryOkClicked();  // "Ok" of the dictionary panel

private:
    // clocks.cpp: the letters typed so far leave the entry row.
    void clearTypedLetters();

    Controls& m_controls;
    Platform& m_platform;
    CuePlayer& m_cues;
    ListKeeper* m_listKeeper = nullptr;
    EtatJeu m_etat;
    Board m_board;
    // A proposal is being submitted (the add-word question may be open): the clocks hold back meanwhile.
    bool m_submitting = false;
    // A Super Partie was lost on time: its solution stays on the board and no grid follows until a new start.
    bool m_timedGameLost = false;
    // What the reveal has shown on the grid in play, and on the one before it (for the board's reading).
    GridRecord m_grid;
    GridRecord m_previousGrid;
};

} // namespace peldo
