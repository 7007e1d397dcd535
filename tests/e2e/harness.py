# SPDX-License-Identifier: GPL-3.0-or-later
"""A small end-to-end harness: the game on its own virtual X screen (Xvfb picks a free display itself), with a
throwaway player (settings and lists in a scratch folder), keys and clicks through XTEST (xdotool), and the
screen read back as pixels. Every step waits on a condition with a timeout, never on a fixed delay.

    with VirtualScreen() as screen:
        screen.write_settings({"Longueur": 5})                  # optional: options as a player left them
        path = screen.portable_game(GAME, {5: (["ECOLE"], 1)})  # optional: a copy with its own words
        game = screen.start_drawn(path)                         # full screen or framed, the layout drawn
        game.key("F2")
        game.wait_until("a grid", lambda: game.pixel(*game.on_screen(*START_RED_AT)) != START_RED)
        game.stop()   # as the desktop's close: the settings reach the file
"""
import ctypes
import faulthandler
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

WIDTH, HEIGHT = 1024, 768              # the virtual screen, the layout's own size: full screen is scale 1
LAYOUT_WIDTH, LAYOUT_HEIGHT = 1024, 768

SOURCE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.path.insert(0, os.path.join(SOURCE, "tools", "dictionary"))
import generate  # noqa: E402  (the dictionary files' encoder, with the letter offset read from the game's header)

WHITE = (255, 255, 255)
# A point of the start picture's red square under "P", in the layout: a flat colour, the same at any scale.
START_RED, START_RED_AT = (254, 0, 0), (285, 460)

# The files a game cannot start without, looked for beside its executable.
NEEDED_FILES = ["G.frd"] + [f"{letter}.frd" for letter in "ABCDEF"]

TOOL_TIMEOUT = 30.0
# A scenario still running after this long prints where it is stuck and ends, before CTest's own time-out
# (which would kill it without a word).
SCENARIO_TIMEOUT = 150.0


class Failure(Exception):
    pass


def run_tool(env, *command, check=True):
    """Runs a tool (xdotool, import...) and gives its standard output; one that hangs is a Failure that names it."""
    try:
        return subprocess.run(command, env=env, check=check, capture_output=True, timeout=TOOL_TIMEOUT).stdout
    except subprocess.TimeoutExpired:
        raise Failure(f"{' '.join(command)}: no answer within {TOOL_TIMEOUT:.0f} s") from None


def _die_with_parent():
    """In a child before it runs: the kernel ends it when the scenario ends, however that ends."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def wait_until(what, probe, timeout=20.0, interval=0.1):
    """The first true answer of `probe`, polled until `timeout`; Failure names `what` otherwise."""
    start = time.monotonic()
    end = start + timeout
    while True:
        found = probe()
        if found:
            print(f"seen: {what} ({time.monotonic() - start:.1f} s)", flush=True)
            return found
        if time.monotonic() > end:
            raise Failure(f"{what}: not seen within {timeout:.0f} s")
        time.sleep(interval)


def holds_for(probe, seconds, interval=0.1):
    """Whether `probe` stays true for `seconds` (for what must not happen, e.g. a panel that must not open)."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not probe():
            return False
        time.sleep(interval)
    return True


def crop(frame, x, y, w, h):
    """The pixels of a rectangle of a frame (see Game.frame), row after row."""
    width, _, data = frame
    return b"".join(data[3 * ((y + row) * width + x):3 * ((y + row) * width + x + w)] for row in range(h))


class VirtualScreen:
    def __init__(self, width=WIDTH, height=HEIGHT, window_manager=False):
        """`window_manager`: openbox manages the screen, framing windows and applying their full-screen state,
        as on a player's desktop; without one the X server places windows where they ask and draws no frame."""
        self.size = (width, height)
        self.window_manager = window_manager
        self.manager = None

    def __enter__(self):
        faulthandler.dump_traceback_later(SCENARIO_TIMEOUT, exit=True)
        self.scratch = tempfile.mkdtemp(prefix="peldo-e2e-")
        self.games = []
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{self.size[0]}x{self.size[1]}x24", "-nolisten", "tcp",
             "-noreset"],  # a connection made while a server resets (no client left) is refused
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=_die_with_parent)
        os.close(write_end)
        with os.fdopen(read_end) as answer:
            number = answer.readline().strip() if select.select([answer], [], [], TOOL_TIMEOUT)[0] else ""
        if not number:
            raise Failure("the virtual screen did not start")
        self.env = dict(os.environ, DISPLAY=f":{number}", QT_QPA_PLATFORM="xcb", ALSOFT_DRIVERS="null",
                        XDG_CONFIG_HOME=os.path.join(self.scratch, "config"),
                        XDG_DATA_HOME=os.path.join(self.scratch, "data"),
                        XDG_RUNTIME_DIR=os.path.join(self.scratch, "run"))
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700)
        # A French keyboard, as the players': é is a key of its own. On the default layout xdotool would bind a
        # spare key to é for the time of the press only, and a busy game that reads the key map after the press
        # finds nothing there.
        run_tool(self.env, "setxkbmap", "-layout", "fr")
        if self.window_manager:
            self._start_window_manager()
        return self

    def _start_window_manager(self):
        # Its cache and session files go to the scratch folder, never to the user's.
        env = dict(self.env, HOME=self.scratch, XDG_CACHE_HOME=os.path.join(self.scratch, "cache"))
        self.manager = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, preexec_fn=_die_with_parent)
        # A running manager names itself on the root window.
        wait_until("the window manager", lambda: "window id" in run_tool(
            self.env, "xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False).decode())

    def __exit__(self, *_):
        for game in self.games:  # those a failed step left running
            if game.process.poll() is None:
                game.process.kill()
                game.process.wait()
        if self.manager:
            self.manager.terminate()
            self.manager.wait()
        self.xvfb.terminate()
        self.xvfb.wait()
        shutil.rmtree(self.scratch, ignore_errors=True)
        faulthandler.cancel_dump_traceback_later()

    def settings_file(self):
        return os.path.join(self.env["XDG_CONFIG_HOME"], "QUILVANE", "QVLPELDO.ini")

    def write_settings(self, values):
        """A settings file as the game writes it, before the game starts: it reads its options from there."""
        os.makedirs(os.path.dirname(self.settings_file()), exist_ok=True)
        with open(self.settings_file(), "w", encoding="utf-8") as text:
            text.write("[QVLPELDO]\n" + "".join(f"{name}={value}\n" for name, value in values.items()))

    def portable_game(self, game, dictionaries, calendar=None):
        """A copy of `game` in a folder of its own with the files it needs beside it, as a portable game is
        laid out: those of `game`'s folder, except the dictionaries given as {word length: (words, pool)}, and
        with `calendar` (a list of words, day 1 first) as its calendar of words of the day.
        The player's lists go there too, the folder being writable. Gives the copy's path."""
        folder = os.path.join(self.scratch, "game")
        os.makedirs(folder)
        for name in NEEDED_FILES:
            shutil.copy(os.path.join(os.path.dirname(game), name), folder)
        with open(os.path.join(SOURCE, "src", "words", "dictionary_format.h"), encoding="utf-8") as header:
            shift = generate.read_decalage(header.read())
        for length, (words, pool) in dictionaries.items():
            with open(os.path.join(folder, "ABCDEF"[length - 5] + ".frd"), "wb") as data:
                data.write(generate.encode(words, shift, pool))
        if calendar is not None:
            with open(os.path.join(folder, "jour.frd"), "wb") as data:
                data.write(b"".join(bytes((ord(c) + shift) % 256 for c in word) + b"\r\n" for word in calendar))
        shutil.copy(game, folder)  # a copy, not a link: the game looks beside the file it runs from
        return os.path.join(folder, os.path.basename(game))

    def settings(self):
        """The settings file as a dictionary of its values (empty when there is none yet)."""
        values = {}
        if os.path.exists(self.settings_file()):
            with open(self.settings_file(), encoding="utf-8") as text:
                for line in text:
                    if "=" in line:
                        name, value = line.rstrip("\n").split("=", 1)
                        values[name] = value
        return values

    def start(self, game):
        self.games.append(Game(self, subprocess.Popen([game], env=self.env, preexec_fn=_die_with_parent)))
        return self.games[-1]

    def start_drawn(self, game):
        """Starts `game` and waits until its window shows the layout, full screen or framed."""
        started = self.start(game)
        def drawn():
            window = started.window()
            return window and started.pixel(*started.on_screen(*START_RED_AT, window)) == START_RED

        started.wait_until("the window drawn", drawn)
        return started


def run_portable_scenario(play, game, dictionaries, settings, size=(WIDTH, HEIGHT)):
    """A scenario's whole run: a virtual screen of `size`, a portable copy of `game` with its `dictionaries`
    (as portable_game takes them), `settings` written, then play(screen, copy). A Failure ends the script
    with its message; success prints "ok"."""
    with VirtualScreen(*size) as screen:
        try:
            path = screen.portable_game(game, dictionaries)
            screen.write_settings(settings)
            play(screen, path)
        except Failure as failure:
            sys.exit(f"FAIL: {failure}")
    print("ok")


class Game:
    def __init__(self, screen, process):
        self.screen = screen
        self.process = process

    def _run(self, *command, check=True):
        return run_tool(self.screen.env, *command, check=check).decode()

    def key(self, *names):
        self._run("xdotool", "key", *names)

    def type(self, text):
        self._run("xdotool", "type", "--delay", "50", text)

    def click(self, x, y):
        self._run("xdotool", "mousemove", str(x), str(y), "click", "1")

    def resize(self, width, height):
        """As a player's drag of the framed window's corner (with no window manager, the X server obeys)."""
        self._run("xdotool", "windowsize", self._window_id(), str(width), str(height))

    def _window_id(self):
        """The game's one shown window, or None."""
        found = self._run("xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid), check=False).split()
        return found[0] if len(found) == 1 else None

    def window(self):
        """The game's shown window as (x, y, width, height) on the screen, from the X server itself: its inside,
        without the frame a window manager puts around it; None while none is shown."""
        window = self._window_id()
        if window is None:
            return None
        shell = self._run("xdotool", "getwindowgeometry", "--shell", window)
        values = dict(line.split("=", 1) for line in shell.split())
        return tuple(int(values[name]) for name in ("X", "Y", "WIDTH", "HEIGHT"))

    def wants_frame(self):
        """Whether the window asks a window manager for a frame and title (the decorations of its Motif hints;
        a borderless window asks for none)."""
        hints = self._run("xprop", "-id", self._window_id(), "_MOTIF_WM_HINTS")
        # "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = flags, functions, decorations, ...": decorations count when
        # flags has bit 2; no hints at all is a framed window too.
        if "=" not in hints:
            return True
        flags, _, decorations = (int(field, 16) for field in hints.split("=", 1)[1].split(",")[:3])
        return not flags & 2 or decorations != 0

    def managed_state(self):
        """Under a window manager: whether it shows the window full screen, and the widths of the frame it draws
        around it (left, right, top, bottom), as it tells them on the window."""
        window = self._window_id()
        state = self._run("xprop", "-id", window, "_NET_WM_STATE", check=False)
        extents = self._run("xprop", "-id", window, "_NET_FRAME_EXTENTS", check=False)
        # "_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 20, 1"; none told yet is no frame.
        frame = tuple(int(n) for n in extents.split("=", 1)[1].split(",")) if "=" in extents else (0, 0, 0, 0)
        return "_NET_WM_STATE_FULLSCREEN" in state, frame

    def focused(self):
        """Whether the keyboard's focus is on the game's window (a window manager gives it a moment after the
        window shows; keys sent before then are lost)."""
        window = self._window_id()
        return window is not None and self._run("xdotool", "getwindowfocus", check=False).strip() == window

    def title(self):
        """The title the window gives a window manager for its title bar (its UTF-8 name)."""
        name = self._run("xprop", "-id", self._window_id(), "-notype", "_NET_WM_NAME")
        # '_NET_WM_NAME = "QUILVANE PELDO"'
        return name.split("=", 1)[1].strip().strip('"') if "=" in name else None

    def on_screen(self, x, y, window=None):
        """Where a point of the 1024 x 768 layout is on the screen: the window (as `window` gives it, or as it
        is now) shows the layout scaled to fit and centred, black bars around."""
        left, top, width, height = window or self.window()
        scale = min(width / LAYOUT_WIDTH, height / LAYOUT_HEIGHT)
        shown_width = min(width, int(LAYOUT_WIDTH * scale + 0.5))
        shown_height = min(height, int(LAYOUT_HEIGHT * scale + 0.5))
        left += (width - shown_width) // 2
        top += (height - shown_height) // 2
        return left + int(x * scale + 0.5), top + int(y * scale + 0.5)

    def shot(self, name):
        """A screenshot for whoever checks what a scenario sees, when PELDO_E2E_SHOTS names a folder."""
        folder = os.environ.get("PELDO_E2E_SHOTS")
        if folder:
            os.makedirs(folder, exist_ok=True)
            self._run("import", "-window", "root", os.path.join(folder, name + ".png"))

    def clipboard(self, selection="clipboard"):
        """The text the game put on the X clipboard ("clipboard") or selection ("primary"), read with xclip."""
        return self._run("xclip", "-o", "-selection", selection, check=False)

    def frame(self):
        """The whole screen as (width, height, RGB bytes)."""
        ppm = run_tool(self.screen.env, "import", "-window", "root", "-depth", "8", "ppm:-")
        # "P6 width height 255" and one separator, then the pixels.
        fields, rest = [], ppm
        while len(fields) < 4:
            rest = rest.lstrip()
            end = next(i for i in range(len(rest)) if rest[i:i + 1].isspace())
            fields.append(rest[:end])
            rest = rest[end + 1:]
        return int(fields[1]), int(fields[2]), rest

    def pixel(self, x, y):
        width, _, data = self.frame()
        at = 3 * (y * width + x)
        return tuple(data[at:at + 3])

    def wait_until(self, what, probe, timeout=20.0):
        """As the module's wait_until, failing at once if the game ends meanwhile."""

        def alive_probe():
            if self.process.poll() is not None:
                raise Failure(f"{what}: the game ended (status {self.process.returncode})")
            return probe()

        return wait_until(what, alive_probe, timeout)

    def stop(self, timeout=20.0):
        """Ends the game as a desktop's close does (the settings are written) and waits for it."""
        self.process.send_signal(signal.SIGTERM)
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise Failure("the game did not end")

