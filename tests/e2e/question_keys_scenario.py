#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The key that answers a question is the question's: a game stopped from the keyboard ("Stopper" reached with
Tab, Return, then Return held down on "Oui") stops, and what is left of the keystroke (its repeats, its
release) does not press "Voir Scores", where the focus goes when a game stops: the results panel stays shut
until the player presses Return again.

Usage: question_keys_scenario.py GAME_EXECUTABLE"""
import sys
import time

from harness import Failure, crop, holds_for, run_portable_scenario, run_tool

FIVE_LETTERS = (["ECOLE", "PLAGE", "TABLE", "MONDE"], 1)
OPTIONS = {"Joueurs": 1, "Partie": 1, "Points": 100, "Longueur": 5, "LimiteMot": 0, "MotsRares": 0,
           "DeuxLettres": 0, "Vitesse": 2}
GRID = (340, 45, 340, 495)     # the seven rows of a five-letter grid
# A point of the results panel ("Meilleurs scores") below the board: yellow while the panel shows.
RESULTS_AT, RESULTS_YELLOW = (810, 556), (255, 255, 0)
START = (345, 578, 105, 40)     # the start button: "Commencer" or "Stopper"
# From "Voir Scores", where a game puts the focus, to "Stopper" ("Mot du jour" is greyed during a game).
TABS_TO_STOPPER = 6
# Longer than the X server's delay before a held key repeats (660 ms by default).
HELD_SECONDS = 1.5


def looks(game, area):
    return crop(game.frame(), *area)


def settled(game, what, area, differs_from):
    """`area` once it differs from `differs_from` and two looks in a row agree."""
    seen = [looks(game, area)]

    def probe():
        seen.append(looks(game, area))
        return seen[-1] == seen[-2] and seen[-1] != differs_from and seen[-1]

    return game.wait_until(what, probe)


def results_shown(game):
    return game.pixel(*game.on_screen(*RESULTS_AT)) == RESULTS_YELLOW


def question_shown(screen):
    return run_tool(screen.env, "xdotool", "search", "--onlyvisible", "--name", "^Confirmation$",
                    check=False).split()


def play(screen, game_path):
    game = screen.start_drawn(game_path)
    idle = looks(game, GRID)
    game.key("F2")
    settled(game, "the first grid", GRID, differs_from=idle)
    if results_shown(game):
        raise Failure("the results panel shows at the start of a game")
    running = looks(game, START)
    game.key(*["Tab"] * TABS_TO_STOPPER)
    game.key("Return")
    game.wait_until("the question to stop the game", lambda: question_shown(screen))
    game.shot("question")

    # "Oui" is the default button: Return held down answers it as it goes down.
    run_tool(screen.env, "xdotool", "keydown", "Return")
    time.sleep(HELD_SECONDS)
    run_tool(screen.env, "xdotool", "keyup", "Return")
    game.wait_until("the question gone", lambda: not question_shown(screen))
    game.wait_until("the game stopped", lambda: looks(game, START) != running)
    game.shot("answered")
    if not holds_for(lambda: not results_shown(game), 1.0):
        raise Failure("the results panel opened with the key that answered the question")

    # The player's next Return is the window's: it presses "Voir Scores".
    game.key("Return")
    game.wait_until("the results panel, at the next Return", lambda: results_shown(game))
    game.stop()


if __name__ == "__main__":
    run_portable_scenario(play, sys.argv[1], {5: FIVE_LETTERS}, OPTIONS)
