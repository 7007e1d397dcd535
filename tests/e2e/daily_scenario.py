#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The word of the day on a real X window: a portable copy of the game whose calendar holds FAMILLE on every day
(today's line included). F3 starts it, the word found at the first try brings the statistics panel with its
first bar in red; Ctrl+C puts the result on the clipboard and the selection, the statistics file holds the day.
After a restart F3 shows today's result again, not a new grid.

Usage: daily_scenario.py GAME_EXECUTABLE"""
import datetime
import os
import sys

from harness import START_RED, START_RED_AT, Failure, VirtualScreen, holds_for

WORD = "FAMILLE"
SEVEN_LETTERS = (["FAMILLE", "FENETRE", "FROMAGE"], 1)
FIRST_DAY = datetime.date(2026, 12, 1)
PANEL_FRAME = (290, 300)         # the statistics panel's orange frame, left edge
PANEL_FRAME_COLOUR = (236, 122, 16)
FIRST_BAR = (340, 267)           # inside the bar of one try, near its start
LAST_OF_FIRST_BAR = (700, 267)   # and near its end: the longest bar
RED = (255, 0, 0)


def day_number():
    return (datetime.date.today() - FIRST_DAY).days + 1


def statistics_shown(game, bar_colour=RED):
    return (game.pixel(*game.on_screen(*PANEL_FRAME)) == PANEL_FRAME_COLOUR and
            game.pixel(*game.on_screen(*FIRST_BAR)) == bar_colour and
            game.pixel(*game.on_screen(*LAST_OF_FIRST_BAR)) == bar_colour)


def start_picture(game):
    return game.pixel(*game.on_screen(*START_RED_AT)) == START_RED


def play(screen, game_path):
    day = day_number()
    if day < 1:
        raise Failure(f"today comes before the calendar's first day ({FIRST_DAY})")
    statistics = os.path.join(os.path.dirname(game_path), "statistiques.frd")

    game = screen.start_drawn(game_path)
    game.shot("daily-start-screen")
    game.key("F3")
    game.wait_until("the word of the day's grid", lambda: not start_picture(game))
    game.key(*WORD.lower())
    game.wait_until("the statistics panel, one try highlighted", lambda: statistics_shown(game), timeout=30)
    game.shot("daily-statistics-won")
    game.key("ctrl+c")
    expected = f"QUILVANE PELDO — Mot du jour n° {day} — 1/6\n" + "🟥" * len(WORD)
    for selection in ("clipboard", "primary"):
        game.wait_until(f"the result on the {selection}", lambda: game.clipboard(selection) == expected)
    with open(statistics, encoding="utf-8", newline="") as text:
        lines = text.read().split("\r\n")
    if not any(line.startswith(f"jour\t{day}\t") and "\ttrouvé\tRRRRRRR" in line for line in lines):
        raise Failure(f"the statistics file does not hold today's word found: {lines}")
    game.stop()

    again = screen.start_drawn(game_path)
    again.key("F3")
    again.wait_until("today's result, after a restart", lambda: statistics_shown(again))
    # The start picture beside the panel stays: no grid cleared the board.
    if not holds_for(lambda: statistics_shown(again) and start_picture(again), 1.5):
        raise Failure("F3 after a restart started a new grid")
    again.key("Escape")
    again.wait_until("the panel closed by Escape", lambda: not statistics_shown(again))
    again.stop()


def main(game):
    with VirtualScreen() as screen:
        try:
            calendar = [WORD] * (day_number() + 2)  # tomorrow too, should the test run over midnight
            path = screen.portable_game(game, {7: SEVEN_LETTERS}, calendar)
            screen.write_settings({"Joueurs": 1, "Partie": 1, "Longueur": 6, "Vitesse": 2})
            play(screen, path)
        except Failure as failure:
            sys.exit(f"FAIL: {failure}")
    print("ok")


if __name__ == "__main__":
    main(sys.argv[1])
