#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A grid played with the mouse alone on a real X window: "Commencer" clicked, then every letter clicked on the
letter keyboard under the buttons (one of them erased with its erase key), three wrong words and the right one.
After each row the keys show what the grid told of their letters: red for the right place, yellow for
elsewhere, navy for absent, light for a letter not tried; the found word scores and the next grid starts with
its keys fresh. The secret is ECOLE.

Usage: mouse_game_scenario.py GAME_EXECUTABLE"""
import sys

from harness import crop, run_portable_scenario

FIVE_LETTERS = (["ECOLE", "ELOGE", "EPAVE", "ETAPE"], 1)  # the pool holds the first word only
OPTIONS = {"Joueurs": 1, "Partie": 1, "Points": 100, "Longueur": 5, "LimiteMot": 0, "MotsRares": 0,
           "DeuxLettres": 0, "Vitesse": 2}
# In the layout:
START = (397, 598)               # "Commencer"
ENTRY_ROW = (345, 470, 330, 64)  # the five cells of the bottom row, where clicked letters show
SCORE = (35, 484, 49, 21)        # player 1's score

# The keyboard's keys in the layout: three rows of 36 x 21 keys, 4 pixels apart across and 3 down; the last row
# starts one key in, and its erase key is two keys wide.
KEYS_LEFT, KEYS_TOP, KEY_WIDTH, KEY_HEIGHT, GAP_X, GAP_Y = 304, 667, 36, 21, 4, 3
ROWS = ["AZERTYUIOP", "QSDFGHJKLM", "WXCVBN"]
ERASE = "\b"

RED, YELLOW, NAVY = (255, 0, 0), (255, 255, 0), (0, 0, 128)
LIGHT = "light"  # a key not tried yet: a light grey face


def key_place(key):
    """The key's top-left corner in the layout."""
    if key == ERASE:
        row, column = 2, 1 + len(ROWS[2])
    else:
        row = next(i for i, letters in enumerate(ROWS) if key in letters)
        column = ROWS[row].index(key) + (1 if row == 2 else 0)
    return KEYS_LEFT + column * (KEY_WIDTH + GAP_X), KEYS_TOP + row * (KEY_HEIGHT + GAP_Y)


def click_key(game, key):
    x, y = key_place(key)
    width = 2 * KEY_WIDTH + GAP_X if key == ERASE else KEY_WIDTH
    game.click(*game.on_screen(x + width // 2, y + KEY_HEIGHT // 2))


def mark(frame, game, letter):
    """The colour a key shows on its middle row, left of its letter: where its mark is."""
    x, y = key_place(letter)
    sx, sy = game.on_screen(x + KEY_WIDTH // 2 - 6, y + KEY_HEIGHT // 2)
    width, _, data = frame
    at = 3 * (sy * width + sx)
    return tuple(data[at:at + 3])


def seen(game, frame, area):
    """The pixels of a rectangle of the layout, wherever the window shows it."""
    x, y, width, height = area
    left, top = game.on_screen(x, y)
    right, bottom = game.on_screen(x + width, y + height)
    return crop(frame, left, top, right - left, bottom - top)


def shows(frame, game, expected):
    for letter, colour in expected.items():
        seen = mark(frame, game, letter)
        if colour == LIGHT:
            if not (seen[0] == seen[1] == seen[2] and seen[0] > 200):
                return False
        elif seen != colour:
            return False
    return True


def play(screen, game_path):
    game = screen.start_drawn(game_path)
    game.click(*game.on_screen(*START))

    def fresh_grid():
        frame = game.frame()
        return shows(frame, game, {"E": RED, "L": LIGHT}) and seen(game, frame, ENTRY_ROW)

    blank = game.wait_until("a grid", fresh_grid)
    no_points = seen(game, game.frame(), SCORE)
    known = {"E": RED}
    rows = [("ELX" + ERASE + "OGE", {"L": YELLOW, "O": RED, "G": NAVY}),
            ("EPAVE", {"P": NAVY, "A": NAVY, "V": NAVY}),
            ("ETAPE", {"T": NAVY})]
    for number, (clicks, learnt) in enumerate(rows, 1):
        for key in clicks:
            click_key(game, key)
        known.update(learnt)
        expected = dict(known, C=LIGHT)

        # The row has been revealed to its end once the keys show it and the bottom row is blank again.
        def revealed():
            frame = game.frame()
            return shows(frame, game, expected) and seen(game, frame, ENTRY_ROW) == blank

        game.wait_until(f"row {number} on the keys", revealed)
    game.shot("mouse-three-rows")

    for key in "ECOLE":
        click_key(game, key)

    # Found: the score shows, and the next grid's keys start afresh with the given E.
    def next_grid():
        frame = game.frame()
        return seen(game, frame, SCORE) != no_points and shows(frame, game, {"E": RED, "L": LIGHT, "G": LIGHT})

    game.wait_until("the word found and a fresh grid", next_grid)
    game.shot("mouse-next-grid")
    game.stop()


if __name__ == "__main__":
    run_portable_scenario(play, sys.argv[1], {5: FIVE_LETTERS}, OPTIONS)
