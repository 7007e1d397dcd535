#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the game through the desktop's accessibility bus as a screen reader user would: starts the game,
finds its window, presses "Commencer" through its accessible action, reads the board's description, types
proposals on the keyboard (XTEST) and reads the board again after each row. Run it on an accessibility bus
(with_accessibility_bus.sh).

Usage: read_board.py GAME_EXECUTABLE [ROWS]   (ROWS: how many rows to play, default 1; 6 plays a whole grid)
Prints each reading; exits non-zero when the board cannot be read or does not tell the row played."""
import ctypes
import os
import re
import subprocess
import sys
import time

import pyatspi

GAME_NAME = "QUILVANE PELDO"


def wait_for(what, probe, timeout=60.0, fail=True):
    end = time.time() + timeout
    while time.time() < end:
        found = probe()
        if found:
            return found
        time.sleep(0.1)
    if fail:
        sys.exit(f"FAIL: {what} not seen within {timeout:.0f} s")
    return None


def find(node, predicate):
    if predicate(node):
        return node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            hit = find(child, predicate)
            if hit is not None:
                return hit
    return None


def game_application(game):
    if game.poll() is not None:
        sys.exit(f"FAIL: the game ended at start (status {game.returncode})")
    desktop = pyatspi.Registry.getDesktop(0)
    desktop.clear_cache()
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == GAME_NAME:
            return app
    return None


class Keyboard:
    """Key presses through the XTEST extension, as a keyboard types them."""

    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.display = ctypes.c_void_p(self.x11.XOpenDisplay(None))

    def type(self, letters):
        for letter in letters.lower():
            keysym = self.x11.XStringToKeysym(letter.encode())
            code = self.x11.XKeysymToKeycode(self.display, ctypes.c_ulong(keysym))
            self.xtst.XTestFakeKeyEvent(self.display, code, True, 0)
            self.xtst.XTestFakeKeyEvent(self.display, code, False, 0)
            self.x11.XFlush(self.display)
            time.sleep(0.05)


def dictionary_words(folder, length, first):
    """The words of a length that start with a letter: the first line of the table's file, bytes less 100,
    `length` apiece."""
    name = chr(ord("A") + length - 5) + ".frd"
    with open(os.path.join(folder, name), "rb") as f:
        data = bytes((b - 100) % 256 for b in f.read().split(b"\r")[0])
    words = [data[i:i + length].decode("latin-1") for i in range(0, len(data) - length + 1, length)]
    return [w for w in words if w.startswith(first) and w.isalpha()]


def main():
    game = subprocess.Popen([os.path.abspath(sys.argv[1])])
    try:
        play(game, os.path.dirname(os.path.abspath(sys.argv[1])), int(sys.argv[2]) if len(sys.argv) > 2 else 1)
    finally:
        game.terminate()
        game.wait(timeout=10)


def play(game, folder, rows):
    app = wait_for("the game on the accessibility bus", lambda: game_application(game))
    frame = find(app, lambda o: o.getRoleName() == "frame" and o.name == GAME_NAME)
    if frame is None:
        sys.exit("FAIL: no frame named after the game")
    board = find(app, lambda o: o.getRoleName() == "image" and o.name == "Grille")
    start = find(app, lambda o: o.getRoleName() == "push button" and o.name == "Commencer")
    if board is None or start is None:
        sys.exit("FAIL: the board or the start button is missing from the tree")
    # The start-up loads the dictionaries at the first activation: the hidden counter shows the words.
    wait_for("the dictionaries", lambda: find(app, lambda o: o.name.startswith("Mots du dictionnaire : ")))
    print("before:", board.description)
    start.queryAction().doAction(0)
    reading = wait_for("a grid on the board", lambda: "lettres connues" in board.description and board.description)
    print("start:", reading)
    keyboard = Keyboard()
    played = []
    for row in range(1, rows + 1):
        length = int(re.search(r"Mot de (\d+) lettres", reading).group(1))
        first = re.search(r"lettres connues : (\w)", reading).group(1)
        candidates = [w for w in dictionary_words(folder, length, first) if w not in played]
        word = candidates[(row * 7919) % len(candidates)]
        played.append(word)
        row_done = re.compile(rf"Ligne {row} : {word}[ ,:].*(lettres connues|Mot trouvé|Solution)|Grille précédente")
        for attempt in range(3):
            # Keys reach the game only once its window is active: a busy machine may lose the first ones.
            keyboard.type(word)
            typed = wait_for(f"row {row} typed", lambda: (row_done.search(board.description) or
                                                           "Aucune lettre tapée" not in board.description or
                                                           None), 5.0, fail=attempt == 2)
            if typed:
                break
        reading = wait_for(f"row {row} on the board", lambda: row_done.search(board.description) and board.description)
        print(f"row {row} ({word}):", reading)
        if "Grille précédente" in reading:
            break
    if rows >= 6 and "Grille précédente" not in reading:
        reading = wait_for("the solution", lambda: "Grille précédente" in board.description and board.description)
        print("end:", reading)
    if not re.search(r"bien placé|mal placé|absent|Grille précédente", reading):
        sys.exit("FAIL: the row's results are not in the board's reading")
    print("ok: the board reads through the accessibility bus")


if __name__ == "__main__":
    main()
