#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A short session at the keyboard on a real X window: F2 starts a game, a word typed with an accented key
reaches the board, Return during the game leaves the results panel closed, Escape closes the options panel,
and an option chosen there is saved at the close and still chosen after a restart. The statistics opened over
the results keep the keyboard: Tab goes round their own buttons, and Escape closes them first.

Usage: comfort_scenario.py GAME_EXECUTABLE"""
import sys

from harness import WHITE, Failure, VirtualScreen, crop, holds_for

OPTIONS_EDGE = (250, 64)       # the options panel's top-left corner
RESULTS_EDGE = (200, 284)      # the results panel's
SEVEN_LETTERS = (460, 152)     # "Mots de 7 lettres" in the options panel
SCORES_BUTTON = (425, 640)     # "Voir Scores"
STATISTICS_BUTTON = (693, 541) # "Statistiques" in the results panel
STATS_TOP = (300, 100, 420, 150)  # the statistics panel's upper part, above the results panel: title, category
BOARD = (8, 6, 1000, 750)


def board(game):
    return crop(game.frame(), *BOARD)


def bottom_row_cell(frame, column):
    """The inside of a cell of the six-letter grid's last row, where the typed word shows."""
    return crop(frame, 316 + 67 * column, 474, 52, 55)


def panel_open(game, edge, face):
    x, y = edge
    return game.pixel(x, y) == WHITE and game.pixel(x + 3, y + 3) == face


def open_options(game):
    """"Options de jeu" has the focus at start: Return opens its panel. Gives the pixel it covers and its face."""
    closed = game.pixel(*OPTIONS_EDGE)
    game.key("Return")
    game.wait_until("the options panel", lambda: game.pixel(*OPTIONS_EDGE) == WHITE)
    return closed, game.pixel(OPTIONS_EDGE[0] + 3, OPTIONS_EDGE[1] + 3)


def play_a_word(screen, game_path):
    game = screen.start_drawn(game_path)
    closed, face = open_options(game)
    game.key("Escape")
    game.wait_until("the options panel closed by Escape", lambda: game.pixel(*OPTIONS_EDGE) == closed)
    before = board(game)
    game.key("F2")
    game.wait_until("a game started by F2", lambda: board(game) != before)
    game.type("école")

    def typed():
        frame = game.frame()
        cells = [bottom_row_cell(frame, column) for column in range(6)]
        # The accented key gives the same E as the plain one; the sixth cell stays empty.
        return cells[0] == cells[4] and cells[0] != cells[5] and len(set(cells[:4])) == 4

    game.wait_until("ECOLE on the board", typed)
    game.key("Return")
    if not holds_for(lambda: not panel_open(game, RESULTS_EDGE, face), 1.5):
        raise Failure("Return during the game opened the results panel")
    game.stop()


def choose_seven_letters(screen, game_path):
    game = screen.start_drawn(game_path)
    closed, _ = open_options(game)
    game.click(*SEVEN_LETTERS)
    game.key("Escape")
    game.wait_until("the options panel closed", lambda: game.pixel(*OPTIONS_EDGE) == closed)
    game.stop()
    if screen.settings().get("Longueur") != "7":
        raise Failure(f"the chosen word length was not saved: {screen.settings()}")


def restart(screen, game_path):
    screen.start_drawn(game_path).stop()
    # Read at start and written again at the close: still the player's choice, not the default.
    if screen.settings().get("Longueur") != "7":
        raise Failure(f"the word length was not remembered: {screen.settings()}")


def statistics_over_results(screen, game_path):
    game = screen.start_drawn(game_path)
    game.click(*game.on_screen(*SCORES_BUTTON))
    game.wait_until("the results panel", lambda: game.pixel(*game.on_screen(*RESULTS_EDGE)) == WHITE)

    def stats_top():
        return crop(game.frame(), *game.on_screen(*STATS_TOP[:2]), *STATS_TOP[2:])

    without = stats_top()
    game.click(*game.on_screen(*STATISTICS_BUTTON))
    game.wait_until("the statistics over the results", lambda: stats_top() != without)
    # Nothing to copy yet: the panel opens on its Ok; Tab goes round Ok, "<" and ">", so the fourth Tab is on "<",
    # and Space there shows the previous category.
    shown = stats_top()
    game.key("Tab", "Tab", "Tab", "Tab", "space")
    game.wait_until("another category shown by the panel's own button", lambda: stats_top() not in (shown, without))
    game.key("Escape")
    game.wait_until("the statistics closed by Escape", lambda: stats_top() == without)
    if not holds_for(lambda: game.pixel(*game.on_screen(*RESULTS_EDGE)) == WHITE, 1.0):
        raise Failure("Escape closed the results panel under the statistics")
    game.key("Escape")
    game.wait_until("the results closed by the next Escape", lambda: game.pixel(*game.on_screen(*RESULTS_EDGE)) != WHITE)
    game.stop()


def main():
    with VirtualScreen() as screen:
        try:
            play_a_word(screen, sys.argv[1])
            choose_seven_letters(screen, sys.argv[1])
            restart(screen, sys.argv[1])
            statistics_over_results(screen, sys.argv[1])
        except Failure as failure:
            sys.exit(f"FAIL: {failure}")
    print("ok")


if __name__ == "__main__":
    main()
