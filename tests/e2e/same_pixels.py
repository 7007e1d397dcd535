#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Two builds of the game, shown the same moments, compared pixel for pixel: the start screen, each panel, a
game with a refused row, the end of a won game. Each build runs as a portable copy with one five-letter word,
so both draw the same secret; a moment is taken once the screen holds still (the title's animation aside).

Usage: same_pixels.py BEFORE_EXECUTABLE AFTER_EXECUTABLE [SHOTS_FOLDER]
Prints one line a moment with the number of pixels that differ; exits 1 when any differs."""
import os
import sys
import time

from harness import Failure, VirtualScreen

FIVE_LETTERS = (["ECOLE", "PLAGE", "TABLE", "MONDE"], 1)
OPTIONS = {"Joueurs": 1, "Partie": 1, "Points": 100, "Longueur": 5, "LimiteMot": 0, "MotsRares": 0,
           "DeuxLettres": 0, "Vitesse": 2}
TITLE = (417, 0, 150, 41)  # the animated title: its frame depends on when the shot is taken


def masked(frame):
    width, height, data = frame
    data = bytearray(data)
    x, y, w, h = TITLE
    for row in range(y, y + h):
        data[3 * (row * width + x):3 * (row * width + x + w)] = bytes(3 * w)
    return width, height, bytes(data)


def still(game, seconds=1.5):
    """The screen once it has not changed for `seconds` (longer than a reveal tick's wait, or a clock's)."""
    looks = [(time.monotonic(), masked(game.frame()))]

    def probe():
        now, look = time.monotonic(), masked(game.frame())
        if look != looks[-1][1]:
            looks.append((now, look))
        return now - looks[-1][0] >= seconds and look

    return game.wait_until("the screen holding still", probe, timeout=60)


def centre(x, y, w, h):
    return str(x + w // 2), str(y + h // 2)


def moments(game):
    """The moments to compare, as (name, frame), each reached from the one before."""
    yield "start", still(game)
    for name, button in (("options", (451, 578, 105, 40)), ("help", (477, 620, 55, 40)),
                         ("results", (373, 619, 104, 41)), ("dictionary", (532, 619, 103, 41))):
        game._run("xdotool", "mousemove", *centre(*button), "click", "1")
        yield name, still(game)
        game.key("Escape")
    game._run("xdotool", "mousemove", "1010", "760")
    game.key("F4")
    yield "statistics", still(game)
    game.key("Escape")
    game.key("F2")
    yield "game", still(game)
    game.key("p", "l", "a", "g", "e")
    yield "refused-row", still(game)
    for _ in range(2):
        game.key("eacute", "c", "o", "l", "e")
        still(game)
    yield "won", still(game)


def shoot(executable, folder):
    with VirtualScreen() as screen:
        path = screen.portable_game(executable, {5: FIVE_LETTERS})
        screen.write_settings(OPTIONS)
        game = screen.start_drawn(path)
        shots = list(moments(game))
        game.stop()
    if folder:
        os.makedirs(folder, exist_ok=True)
        for name, (width, height, data) in shots:
            with open(os.path.join(folder, name + ".ppm"), "wb") as out:
                out.write(b"P6 %d %d 255\n" % (width, height) + data)
    return shots


def main():
    before, after = sys.argv[1], sys.argv[2]
    folder = sys.argv[3] if len(sys.argv) > 3 else None
    try:
        first = shoot(before, folder and os.path.join(folder, "before"))
        second = shoot(after, folder and os.path.join(folder, "after"))
    except Failure as failure:
        sys.exit(f"FAIL: {failure}")
    differing = 0
    for (name, (width, _, a)), (_, (_, _, b)) in zip(first, second):
        pixels = sum(1 for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3])
        where = [(i // 3 % width, i // 3 // width) for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3]][:3]
        print(f"{name}: {pixels} pixels differ" + (f", first at {where}" if pixels else ""))
        differing += pixels > 0
    sys.exit(1 if differing else 0)


if __name__ == "__main__":
    main()
