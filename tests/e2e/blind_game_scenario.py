#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind player's session, with the keyboard alone, heard through the desktop's screen reader (Orca): what
Orca says is checked after every step. A portable copy of the game whose five-letter secrets are all ECOLE.

First a game in points for two players taking turns: a row's result, a word refused for each of its two
reasons, a grid lost and its solution, the turn passing, a word found and the scores, the board read on its
key, "Stopper" reached with Tab and pressed with Space (the question answered "Non" with Escape), and the end
of the game with its result. Then the options panel: the players' choice moved with the arrows, the game type
set to "Super Partie" with them, Tab kept inside the panel. Then a timed game: the time on its key, the game
clock's threshold said by itself, and "Stopper" pressed and confirmed.

Prints the transcript (each step and what Orca said). Exits 77 when the machine has no screen reader (CTest
skips the test).

Usage: blind_game_scenario.py GAME_EXECUTABLE"""
import sys

from harness import Failure, VirtualScreen
from screen_reader import ScreenReader, missing_tools

FIVE_LETTERS = (["ECOLE", "ETAGE", "EPAVE", "ENVOI", "PLAGE", "TABLE"], 1)  # the pool is ECOLE alone
OPTIONS = {"Joueurs": 2, "Partie": 1, "Points": 100, "Longueur": 5, "Minutes": 1, "LimiteMot": 0, "MotsRares": 0,
           "DeuxLettres": 0, "Vitesse": 2}
SKIP = 77
MAIN_BUTTONS = ["Commencer bouton", "Stopper bouton", "Quitter bouton", "Voir Scores bouton", "Aide bouton",
                "Dictionnaire bouton"]


class Session:
    def __init__(self, game, reader):
        self.game = game
        self.reader = reader
        self.transcript = []

    def step(self, what, keys, *heard, timeout=20.0):
        """Presses `keys` (xdotool names, one word a letter) and waits until Orca has said each of `heard`."""
        if keys:
            self.game.key(*keys.split())
        said = self.reader.wait_for_speech(what, *heard, timeout=timeout)
        self.transcript.append((what, keys, said))
        return said

    def word(self, what, letters, *heard):
        return self.step(what, " ".join(letters), *heard)

    def refused(self, what, letters, heard, next_row):
        """A refused word is told as it is typed, and its row is still revealed: letters typed before the reveal
        ends are lost, so the board is read (F5) until it says that the next row takes letters."""
        said = self.word(what, letters, heard)
        # The letter keyboard's absent letters may be read between the refused row and the next one.
        revealed = (f"Ligne {next_row - 1} : {letters.upper()}, mot refusé.", f"Ligne {next_row}, lettres connues")
        for _ in range(20):
            reading = self.step(f"{what}: the board read until its row is revealed", "F5", "Mot de 5 lettres")
            if any(all(part in line for part in revealed) for line in reading):
                return said + reading
        raise Failure(f"{what}: the board never took letters for row {next_row}")

    def tab_to(self, what, target, limit=14):
        """Tab until Orca names `target`; gives everything said on the way."""
        said = []
        for _ in range(limit):
            self.game.key("Tab")
            said += self.reader.wait_for_speech(what, "tabulation")
            said += self.reader.quiet(0.8)
            if any(target in line for line in said):
                self.transcript.append((what, "Tab...", said))
                return said
        raise Failure(f"{what}: Tab never reached '{target}'; Orca said {said}")


def points_game(s):
    s.step("a game starts (F2)", "F2", "Mot de 5 lettres, commence par E", "JOUEUR")
    s.word("a row", "etage", "ETAGE : E bien placé, T absent, A absent, G absent, E bien placé")
    s.refused("a word not in the dictionary", "ecolx", "Mot refusé : ECOLX n'est pas dans le dictionnaire", 3)
    s.refused("a word with another first letter", "plage", "Mot refusé : PLAGE ne commence pas par E", 4)
    s.word("row 4", "epave", "EPAVE : E bien placé, P absent")
    s.word("row 5", "envoi", "ENVOI : E bien placé, N absent")
    said = s.word("the sixth row: the grid is lost and the turn passes", "etage", "La solution était ECOLE",
                  "de jouer", "Mot de 5 lettres, commence par E")
    player = "JOUEUR 2" if any("À JOUEUR 2 de jouer" in line for line in said) else "JOUEUR 1"
    s.word("a word found", "ecole", "ECOLE : E bien placé, C bien placé, O bien placé, L bien placé, E bien placé",
           f"Mot trouvé par {player}", "Scores :", f"{player} 50 points")
    s.step("the board on its key (F5)", "F5", "Grille précédente : mot trouvé, ECOLE", "Ligne 1, lettres connues",
           "Scores :")
    s.tab_to("Tab to Stopper", "Stopper bouton")
    s.step("Space on Stopper asks first", "space", "Voulez-vous arrêter la partie en cours ?", "Oui bouton")
    s.step("Escape answers no: the focus is back on Stopper", "Escape", "échap", "Stopper bouton")
    s.word("the game goes on: the second word found ends it", "ecole", "alerte", "Fin de la partie",
           "100 points", "Ok bouton")
    s.step("the message closed, the focus returns", "Return", "Voir Scores bouton")


def options_panel(s):
    s.step("back to the options' button", "shift+Tab shift+Tab", "Options de jeu bouton")
    s.step("the options open as a dialog", "space", "Options de jeu boîte de dialogue", "Deux joueurs")
    s.step("an arrow moves the players' choice", "Down", "Deux joueurs simultanés")
    s.step("and back", "Up", "Deux joueurs.")
    s.step("Tab to the word length", "Tab", "Taille de la grille", "Mots de 5 lettres")
    s.step("Tab to the game type", "Tab", "Type de partie", "En points")
    s.step("an arrow chooses Super Partie", "Right", "Super Partie")
    said = []
    for _ in range(20):
        s.game.key("Tab")
        said += s.reader.wait_for_speech("Tab round the options", "tabulation")
        said += s.reader.quiet(0.6)
    s.transcript.append(("Tab, 20 times, inside the options", "Tab x20", said))
    outside = [line for line in said if any(button in line for button in MAIN_BUTTONS)]
    if outside or not any("Ok bouton" in line for line in said):
        raise Failure(f"Tab left the options panel or never reached its Ok: {said}")
    s.step("Escape closes the options, the focus returns", "Escape", "Options de jeu bouton")


def timed_game(s):
    s.step("a Super Partie starts", "F2", "Mot de 5 lettres, commence par E")
    s.step("the time on its key (F6)", "F6", "Partie : ")
    s.step("the game clock says 30 seconds by itself", "", "Plus que 30 secondes", timeout=45)
    s.tab_to("Tab to Stopper", "Stopper bouton")
    s.step("Space on Stopper asks first", "space", "Voulez-vous arrêter la partie en cours ?")
    s.step("Return answers yes: the game stops", "Return", "Partie arrêtée")


def main(game_path):
    missing = missing_tools()
    if missing:
        print(f"SKIP: no screen reader to listen with; missing: {', '.join(missing)} "
              "(tools/install-deps.sh installs them)")
        return SKIP
    with VirtualScreen() as screen:
        try:
            path = screen.portable_game(game_path, {5: FIVE_LETTERS})
            screen.write_settings(OPTIONS)
            with ScreenReader(screen) as reader:
                reader.quiet(1.0)
                game = screen.start_drawn(path)
                s = Session(game, reader)
                # The window, named.
                s.step("the game's window", "", "QUILVANE PELDO")
                try:
                    points_game(s)
                    options_panel(s)
                    timed_game(s)
                finally:
                    for what, keys, said in s.transcript:
                        print(f"{what} [{keys}]\n    -> {said}")
                game.stop()
        except Failure as failure:
            print(f"FAIL: {failure}")
            return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
