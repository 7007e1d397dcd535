#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The board on a screen twice the layout's size: full screen at 2048 x 1536 shows the layout at scale 2, and
the board is painted at twice its size, so a cell's 1-pixel outline is two screen pixels of pure black beside
its pure red face (a 1000 x 750 board scaled up would blend them). The secret is ECOLE; ELOGE is proposed.

Usage: sharp_board_scenario.py GAME_EXECUTABLE"""
import sys

from harness import Failure, run_portable_scenario

FIVE_LETTERS = (["ECOLE", "ELOGE"], 1)  # the pool holds the first word only: the secret is ECOLE
OPTIONS = {"Joueurs": 1, "Partie": 1, "Points": 100, "Longueur": 5, "LimiteMot": 0, "MotsRares": 0,
           "DeuxLettres": 0, "Vitesse": 2}
# The first cell of a five-letter grid, in the layout: its outline's column and a row of its band, beside
# the letter box.
OUTLINE_X, BAND_Y = 8 + 337, 6 + 44 + 32
BLACK, RED, NAVY = (0, 0, 0), (255, 0, 0), (0, 0, 128)


def play(screen, game_path):
    game = screen.start_drawn(game_path)
    x, y = game.on_screen(OUTLINE_X, BAND_Y)
    band = game.on_screen(OUTLINE_X + 5, BAND_Y)
    game.key("F2")
    game.wait_until("a grid", lambda: game.pixel(*band) == NAVY)
    game.key("e", "l", "o", "g", "e")
    game.wait_until("the first letter revealed in red", lambda: game.pixel(*band) == RED)
    game.shot("sharp-board")
    width, _, data = game.frame()
    row = [tuple(data[3 * (y * width + i):3 * (y * width + i) + 3]) for i in range(x - 1, x + 3)]
    if row[1:] != [BLACK, BLACK, RED] or row[0] == BLACK:
        raise Failure(f"the outline at screen x {x} is not two sharp black pixels beside red: {row}")
    game.stop()


if __name__ == "__main__":
    run_portable_scenario(play, sys.argv[1], {5: FIVE_LETTERS}, OPTIONS, size=(2048, 1536))
