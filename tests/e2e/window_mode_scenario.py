#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""F11 on a real X window, there and back: the first run opens full screen and borderless; F11 gives a framed
window of about 80 % of the screen, centred, the layout scaled inside it, and a click on a button still lands;
F11 again gives the full screen back, and a third time the framed window where it was. Resized out of the
layout's proportions, it letterboxes the layout and clicks still land. The mode and the framed geometry are
kept at the close, and a restart opens in the kept mode.

The virtual screen has no window manager, so no frame is drawn: the window's geometry is read from the X
server, and whether it wants a frame (and the title it gives its title bar) from what it tells a window manager.

With --window-manager the same screen has one (openbox), as a player's desktop does: the window is framed
and made full screen by it. A first run leaves a framed window of the player's own size, then full screen;
the next run starts full screen, and F11 pressed four times gives the player's framed window, full screen, the
same framed window and full screen again, each drawn whole on the screen; the player's size is what is kept.

Usage: window_mode_scenario.py GAME_EXECUTABLE [--window-manager]"""
import sys

from harness import HEIGHT, START_RED, START_RED_AT, WIDTH, Failure, VirtualScreen, crop, holds_for

BLACK = (0, 0, 0)
FULL = (0, 0, WIDTH, HEIGHT)
OPTIONS_BUTTON = (503, 598)             # the middle of "Options de jeu"
PANEL_FACE = (255, 255, 0)              # the options panel's plain yellow, at points away from its text:
FACE_POINTS = ((272, 536), (710, 536), (500, 250))
NARROWER = (700, 560)                   # wider than tall by less than 4:3: bars above and below the layout


def drawn_at(game, geometry):
    """Whether the window is shown at `geometry` with the layout drawn in it (scaled to a size of the player's,
    the flat red may blend a little)."""
    pixel = game.pixel(*game.on_screen(*START_RED_AT, geometry))
    return game.window() == geometry and all(abs(a - b) <= 6 for a, b in zip(pixel, START_RED))


def wait_full_screen(game, what):
    game.wait_until(what, lambda: drawn_at(game, FULL))
    if game.wants_frame():
        raise Failure(f"{what}: the full-screen window asks for a frame")


def wait_framed(game, what, kept=None):
    """Waits for a framed window (at `kept` when given) and gives its geometry."""

    def framed():
        window = game.window()
        return window and window != FULL and drawn_at(game, window) and window

    x, y, width, height = game.wait_until(what, framed)
    if kept and (x, y, width, height) != kept:
        raise Failure(f"{what}: the window is at {(x, y, width, height)}, not at the kept {kept}")
    # At first about 80 % of the screen in the layout's proportions, centred.
    if not kept and not (abs(width - 0.8 * WIDTH) <= 2 and abs(height - 0.8 * HEIGHT) <= 2
            and abs(2 * x + width - WIDTH) <= 2 and abs(2 * y + height - HEIGHT) <= 2):
        raise Failure(f"{what}: the framed window is at {(x, y, width, height)}")
    if not game.wants_frame():
        raise Failure(f"{what}: the framed window asks for no frame")
    if game.title() != "QUILVANE PELDO":
        raise Failure(f"{what}: the title bar would read {game.title()!r}")
    # The screen around it is bare: nothing of the layout is drawn outside the window.
    for outside in ((x // 2, y // 2), (x + width + 5, HEIGHT - 5), (5, y + height // 2)):
        if game.pixel(*outside) != BLACK:
            raise Failure(f"{what}: the screen at {outside} outside the window is not black")
    return x, y, width, height


def options_shown(game):
    """Whether the options panel shows, scaled as the rest (a flat yellow does not blur when scaled)."""
    frame = game.frame()
    return all(crop(frame, *game.on_screen(*point), 1, 1) == bytes(PANEL_FACE) for point in FACE_POINTS)


def click_opens_options(game, what):
    if options_shown(game):
        raise Failure(f"{what}: the options panel shows before the click")
    game.click(*game.on_screen(*OPTIONS_BUTTON))
    game.wait_until(f"{what}: the options panel opened by a click", lambda: options_shown(game))
    game.shot(what.replace(" ", "-"))
    game.key("Escape")
    game.wait_until("the options panel closed", lambda: not options_shown(game))


def narrow(game, framed):
    """Resizes the framed window out of proportion: the layout is letterboxed inside it, and still clickable."""
    x, y, _, _ = framed
    narrowed = (x, y) + NARROWER
    game.resize(*NARROWER)
    game.wait_until("the narrower window drawn", lambda: drawn_at(game, narrowed))
    _, shown_top = game.on_screen(0, 0)
    _, shown_bottom = game.on_screen(0, HEIGHT)
    if not y < shown_top < shown_bottom < y + NARROWER[1]:
        raise Failure(f"the layout fills the narrower window from {shown_top} to {shown_bottom}, unboxed")
    for bar in ((x + NARROWER[0] // 2, y + 2), (x + NARROWER[0] // 2, y + NARROWER[1] - 3)):
        if game.pixel(*bar) != BLACK:
            raise Failure(f"no black bar at {bar} in the narrower window")
    click_opens_options(game, "narrower window")
    return narrowed


def stored_mode(screen):
    settings = screen.settings()
    return settings.get("PleinEcran"), settings.get("Fenetre", "").strip('"')


def there_and_back(screen, game_path):
    game = screen.start_drawn(game_path)
    wait_full_screen(game, "the first run full screen")
    game.key("F11")
    framed = wait_framed(game, "F11: a framed window")
    game.shot("framed")
    click_opens_options(game, "framed window")
    game.key("F11")
    wait_full_screen(game, "F11 again: full screen")
    game.key("F11")
    wait_framed(game, "F11 a third time: the framed window where it was", kept=framed)
    narrowed = narrow(game, framed)
    game.stop()
    if stored_mode(screen) != ("0", ",".join(map(str, narrowed))):
        raise Failure(f"the framed window was not kept: {stored_mode(screen)}")
    return narrowed


def restarts(screen, game_path, framed):
    game = screen.start_drawn(game_path)
    wait_framed(game, "a restart in the kept framed window", kept=framed)
    game.key("F11")
    wait_full_screen(game, "F11 after the restart: full screen")
    game.stop()
    if stored_mode(screen)[0] != "1":
        raise Failure(f"full screen was not kept: {stored_mode(screen)}")
    game = screen.start_drawn(game_path)
    wait_full_screen(game, "a restart full screen")
    game.stop()


# ---- under a window manager ----

PLAYERS_SIZE = (760, 600)  # a size of the player's own, not the one the game picks


def settled(game, what, probe):
    """Waits for `probe`, then for it to hold a second: a state the window manager takes back is no state."""
    found = game.wait_until(what, probe)
    if not holds_for(probe, 1.0):
        raise Failure(f"{what}: seen, then lost")
    return found


def wait_managed_full_screen(game, what):
    def full():
        return drawn_at(game, FULL) and game.managed_state() == (True, (0, 0, 0, 0)) and game.focused()

    settled(game, what, full)


def wait_managed_framed(game, what, kept=None):
    """Waits for a framed window, at `kept` when given, wholly on the screen with its frame; gives its geometry."""

    def framed():
        window = game.window()
        if not window or window == FULL or not drawn_at(game, window):
            return None
        full_screen, (left, right, top, bottom) = game.managed_state()
        x, y, width, height = window
        whole = x - left >= 0 and y - top >= 0 and x + width + right <= WIDTH and y + height + bottom <= HEIGHT
        return not full_screen and top > 0 and whole and (not kept or window == kept) and game.focused() and window

    return settled(game, what, framed)


def leaves_a_framed_window_of_the_players_size(screen, game_path):
    """A first run: F11 to the framed window, resized by the player, F11 to full screen, closed. Gives where the
    player's window showed."""
    game = screen.start_drawn(game_path)
    wait_managed_full_screen(game, "the first run full screen")
    game.key("F11")
    wait_managed_framed(game, "F11: a framed window")
    game.resize(*PLAYERS_SIZE)
    players = wait_managed_framed(game, "the framed window at the player's size")
    if players[2:] != PLAYERS_SIZE:
        raise Failure(f"the window manager made the window {players}, not {PLAYERS_SIZE}")
    game.key("F11")
    wait_managed_full_screen(game, "F11 again: full screen")
    game.stop()
    return players


def presses_f11_four_times(screen, game_path, players):
    """The run after: full screen, then four presses; the kept framed window is still the player's."""
    game = screen.start_drawn(game_path)
    wait_managed_full_screen(game, "the second run full screen")
    for press in range(1, 5):
        game.key("F11")
        if press % 2:
            wait_managed_framed(game, f"F11 press {press}: the player's framed window", kept=players)
        else:
            wait_managed_full_screen(game, f"F11 press {press}: full screen")
        game.shot(f"window-manager-press-{press}")
    game.stop()
    mode, window = stored_mode(screen)
    size = tuple(int(n) for n in window.split(",")[2:]) if window.count(",") == 3 else None
    if mode != "1" or size != PLAYERS_SIZE:
        raise Failure(f"kept {mode, window}: not full screen with the player's framed size {PLAYERS_SIZE}")


def main():
    window_manager = "--window-manager" in sys.argv[2:]
    with VirtualScreen(window_manager=window_manager) as screen:
        try:
            if window_manager:
                players = leaves_a_framed_window_of_the_players_size(screen, sys.argv[1])
                presses_f11_four_times(screen, sys.argv[1], players)
            else:
                framed = there_and_back(screen, sys.argv[1])
                restarts(screen, sys.argv[1], framed)
        except Failure as failure:
            sys.exit(f"FAIL: {failure}")
    print("ok")


if __name__ == "__main__":
    main()
