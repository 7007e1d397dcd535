// SPDX-License-Identifier: GPL-3.0-or-later
// The game: its state, its options, its clocks and its routines. It knows no widget: the window calls its actions
// and ticks, and shows what it tells its view and its listeners.
#pragma once

#include "engine/board_reading.h"
#include "engine/game_events.h"
#include "engine/game_options.h"
#include "engine/game_state.h"
#include "engine/game_view.h"
#include "engine/letter_states.h"
#include "engine/list_keeper.h"
#include "engine/platform.h"
#include "engine/player_lists.h"
#include "grid/board.h"
#include "sound/cue_player.h"
#include "words/accent_table.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <vector>

namespace peldo {

// Virtual-key codes that the game handles.
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyA = 65;
inline constexpr int kKeyZ = 90;

// The start button's two captions: "Stopper" while a game runs.
inline constexpr char kStartCaption[] = "Commencer";
inline constexpr char kStopCaption[] = "Stopper";
// The turn line before the first game.
inline constexpr char kFirstTurnText[] = "Cliquez sur commencer";
// Asked before "Stopper" ends a word of the day.
inline constexpr char kDailyStopQuestion[] = "Arrêter le mot du jour ? Il comptera comme perdu.";

// The word of the day as the game plays it: its number (day 1 is the calendar's first day) and its secret.
struct DailyGrid {
    int number = 0;
    QByteArray secret; // capital letters, 5 to 10 of them
};

// Where a game stands, read from the game's state in one place.
enum class GamePhase {
    NoGame,     // before the first game and after one ends or is stopped
    Typing,     // a grid takes letters
    Revealing,  // a row is being revealed; letters wait
    HeldBack,   // a game runs with no grid in play: the message panel holds the next grid until its "Ok"
    TimeUp,     // a Super Partie was lost on time: its solution shows, no grid follows; "Ok" or "Stopper" ends it
};

// The game's routines call one another re-entrantly (a grid's end starts the next grid, a time-out submits a
// row), so they stay one class; each group below is defined in the file named above it.
class Engine {
public:
    Engine(Platform& platform, CuePlayer& cues);

    GameState& state() { return m_state; }
    const GameState& state() const { return m_state; }
    Board& board() { return m_board; }
    const Board& board() const { return m_board; }
    // How the secrets are written for the player's eyes (ÉCOLE); plain words when the table is missing.
    AccentTable& accents() { return m_accents; }
    const AccentTable& accents() const { return m_accents; }
    Platform& platform() { return m_platform; }

    // Who shows the game; nobody until one is set. The view must outlive the engine or be unset first.
    void setView(GameView* view);
    // Who is told when a player's list changes; nobody until one is set.
    void setListKeeper(ListKeeper* keeper) { m_listKeeper = keeper; }
    // Who hears what happens in a game, in the order they were added. A listener removes itself before it dies.
    void addListener(GameListener* listener);
    void removeListener(GameListener* listener);

    // engine.cpp: the options, as the player set them. The window sets them whenever the player changes one, and
    // the game reads them at the moment it needs one: a change applies from the next reading on.
    const GameOptions& playerOptions() const { return m_options; }
    void setOptions(const GameOptions& options);
    // The same, set from elsewhere than the window (the settings file at start-up): the view hears of them.
    void loadOptions(const GameOptions& options);
    // The options in force: the player's, under the word of the day's rules while it is played.
    GameOptions options() const;

    bool gameRunning() const { return m_running; }
    // A game runs, and the start button says so. Starting and stopping set it; tests that set a grid up by hand
    // set it too.
    void setRunning(bool running);
    GamePhase phase() const;
    bool clockRunning(Clock clock) const { return m_clocks[std::size_t(clock)]; }
    bool revealRunning() const { return clockRunning(Clock::Reveal); }
    // Every clock stops (the window is closing).
    void stopClocks();
    // The word of the day being played; number 0 when none is.
    const DailyGrid& daily() const { return m_daily; }
    // The players' names for this game (player 1 or 2).
    const QString& playerName(int player) const { return m_names[player == 2 ? 1 : 0]; }
    // The turn line: whose turn it is, or the invitation to start before the first game.
    const QString& turnText() const { return m_turnText; }
    void playCue(int cue, bool wait);

    // lists.cpp: the added words and the results, in the order they show.
    const QStringList& list(PlayerList which) const { return m_lists[std::size_t(which)].entries(); }
    // The list as the player's file holds it (start-up, or after other windows saved theirs).
    void replaceList(PlayerList which, const QStringList& entries);
    // "Supprimer mot" and "Sup. ligne": the entry at `index` goes.
    void removeListEntry(PlayerList which, int index);
    // A list's panel opens: what other windows saved meanwhile comes in.
    void refreshList(PlayerList which);
    // Every word a proposal may be: the dictionary's and the added ones.
    int dictionarySize() const;

    // word_store.cpp
    void loadDictionary(const QString& name, int length);

    // new_grid.cpp
    void clearBoard();
    void newGrid();

    // guess_entry.cpp: typing and judging a proposal
    void keyPressed(int key);
    void submitRow(const QByteArray& word);

    // reveal.cpp
    void revealTick();

    // board_reading.cpp: the board in words, from the game state and what the reveal has shown
    QString boardReading() const;
    const GridRecord& gridRecord() const { return m_grid; }
    // What the game has told about each letter in the grid in play; it hears every event before the listeners.
    const LetterStates& letterStates() const { return m_letters; }

    // match_control.cpp
    void startOrStopClicked();
    // Starts a game of one grid on the word of the day, when no game runs. It ends with its grid, found or
    // not; "Stopper" asks first and counts it as lost.
    void startDaily(const DailyGrid& daily);
    void passTurn();
    void endGrid();

    // clocks.cpp
    void gameClockTick();
    void wordClockTick();

    // messages.cpp: the message panel
    // Shows `text`; a result (`record`) also goes into the results list, dated.
    void showMessage(bool record, const QString& text);
    bool messageShowing() const { return m_messageShowing; }
    void messageOkClicked(); // "Ok" of the message panel
    // The message panel closes with nothing owed (start-up), or shows without a text (tests).
    void setMessageShowing(bool showing);

private:
    void setClock(Clock clock, bool run);
    // clocks.cpp: the letters typed so far leave the entry row.
    void clearTypedLetters();
    // engine.cpp
    void tell(const GameEvent& event);
    void tell(GameEventKind kind);
    void tellScores();
    void tellTimeLeft(int seconds, bool wordClock);
    void tellRowRevealed(); // reveal.cpp
    // reveal.cpp: the cell the last reveal tick showed takes its final colour: its letter box and white band.
    void finishShownCell();
    // match_control.cpp: "Ok" on the lost Super Partie's message ends the game.
    void closeLostTimedGame();
    // messages.cpp: the game is over, with the result shown (empty: stopped by the player).
    void tellGameEnded(const QString& text, bool won);
    // match_control.cpp: the result is recorded and shown, and the game stops.
    void endGameWon(const QString& text);
    // match_control.cpp: the word of the day's grid ended; the game stops with the grid left on the board.
    void endDailyGame(bool found);
    // match_control.cpp: the player asked to stop the word of the day; false when they kept playing.
    bool confirmDailyStop();
    void tellGridEnded(bool found);
    // lists.cpp
    void addListEntry(PlayerList which, const QString& entry);
    OrderedList& listOf(PlayerList which) { return m_lists[std::size_t(which)]; }

    Platform& m_platform;
    CuePlayer& m_cues;
    GameView* m_view;
    ListKeeper* m_listKeeper = nullptr;
    GameState m_state;
    GameOptions m_options;
    Board m_board;
    AccentTable m_accents;
    std::array<bool, 3> m_clocks{}; // whether each clock runs, by Clock
    // A proposal is being submitted (the add-word question may be open): the clocks hold back meanwhile.
    bool m_submitting = false;
    // A Super Partie was lost on time: its solution stays on the board and no grid follows until a new start.
    bool m_timedGameLost = false;
    bool m_running = false;
    // The message panel shows from the start ("Cliquez sur commencer") until start-up closes it.
    bool m_messageShowing = true;
    Refusal m_rowRefusal = Refusal::None; // of the row being revealed
    // The result of a game that is being stopped because it ended, for the listeners.
    QString m_endingResult;
    bool m_endingWon = false;
    QString m_names[2];
    QString m_turnText = QString::fromUtf8(kFirstTurnText);
    DailyGrid m_daily; // the word of the day in play
    std::array<OrderedList, 2> m_lists;
    std::vector<GameListener*> m_listeners;
    // What the reveal has shown on the grid in play, and on the one before it (for the board's reading).
    GridRecord m_grid;
    GridRecord m_previousGrid;
    LetterStates m_letters;
};

} // namespace peldo
