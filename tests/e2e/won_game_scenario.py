#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole one-player game on a real X window, to the results file: a portable copy of the game whose table of
five-letter words draws its secrets from one word, ECOLE, and a target of 100 points, two found words. Each
word is typed with the accented key (é) and Return, as a player does; the won game leaves its dated line in
"scores.frd" beside the executable.

Usage: won_game_scenario.py GAME_EXECUTABLE"""
import datetime
import os
import sys

from harness import Failure, crop, run_portable_scenario

# Four words, of which the pool (the file's second line) holds the first: every secret is ECOLE, and the
# others are still words the game knows.
FIVE_LETTERS = (["ECOLE", "PLAGE", "TABLE", "MONDE"], 1)
OPTIONS = {"Joueurs": 1, "Partie": 1, "Points": 100, "Longueur": 5, "LimiteMot": 0, "MotsRares": 0,
           "DeuxLettres": 0, "Vitesse": 2}
GRID = (340, 45, 340, 495)  # the seven rows of a five-letter grid
SCORE = (35, 484, 58, 21)   # player 1's score


def grid(game):
    return crop(game.frame(), *GRID)


def settled(game, what, differs_from):
    """The grid once it has changed from `differs_from` and two looks in a row agree."""
    looks = [grid(game)]

    def probe():
        looks.append(grid(game))
        return looks[-1] != differs_from and looks[-1] == looks[-2] and looks[-1]

    return game.wait_until(what, probe)


def type_the_word(game):
    game.key("eacute", "c", "o", "l", "e", "Return")


def read_results(path):
    with open(path, "rb") as data:
        return data.read().decode("cp1252")


def play(screen, game_path):
    results = os.path.join(os.path.dirname(game_path), "scores.frd")
    game = screen.start_drawn(game_path)
    idle = grid(game)
    game.key("F2")
    first_day = datetime.date.today()
    fresh = settled(game, "the first grid", idle)
    no_points = crop(game.frame(), *SCORE)
    type_the_word(game)

    # A found word scores, clears the board and sets up the next grid, which shows the same as the first.
    def next_grid():
        frame = game.frame()
        return crop(frame, *SCORE) != no_points and crop(frame, *GRID) == fresh

    game.wait_until("the second grid, after the first word found", next_grid)
    game.shot("second-grid")
    type_the_word(game)
    game.wait_until("the results file", lambda: os.path.exists(results) and read_results(results))
    game.shot("won-game")
    last_day = datetime.date.today()
    game.stop()

    lines = read_results(results).split("\r\n")
    expected = [f"Le {day:%d/%m/%Y} JOUEUR 1 a réalisé 100 points en 2 grilles" for day in {first_day, last_day}]
    if len(lines) != 2 or lines[1] != "" or lines[0] not in expected:
        raise Failure(f"the results file holds {lines}, not one of {expected}")
    other = os.path.join(screen.env["XDG_DATA_HOME"], "QUILVANE", "scores.frd")
    if os.path.exists(other):
        raise Failure("the results went to the player's data folder, not beside the portable game")


if __name__ == "__main__":
    run_portable_scenario(play, sys.argv[1], {5: FIVE_LETTERS}, OPTIONS)
