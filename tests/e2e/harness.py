# SPDX-License-Identifier: GPL-3.0-or-later
"""A small end-to-end harness: the game on its own virtual X screen (Xvfb picks a free display itself), with a
throwaway player (settings and lists in a scratch folder), keys and clicks through XTEST (xdotool), and the
screen read back as pixels. Every step waits on a condition with a timeout, never on a fixed delay.

    with VirtualScreen() as screen:
        game = screen.start(GAME)
        game.wait_until("the window is drawn", lambda: game.pixel(345, 578) == WHITE)
        game.key("F2")
        game.stop()   # as the desktop's close: the settings reach the file
"""
import os
import shutil
import signal
import subprocess
import tempfile
import time

WIDTH, HEIGHT = 1024, 768


class Failure(Exception):
    pass


def wait_until(what, probe, timeout=20.0, interval=0.1):
    """The first true answer of `probe`, polled until `timeout`; Failure names `what` otherwise."""
    end = time.monotonic() + timeout
    while True:
        found = probe()
        if found:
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


class VirtualScreen:
    def __enter__(self):
        self.scratch = tempfile.mkdtemp(prefix="peldo-e2e-")
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-nolisten", "tcp",
             "-noreset"],  # a connection made while a server resets (no client left) is refused
            pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as answer:
            number = answer.readline().strip()
        if not number:
            raise Failure("the virtual screen did not start")
        self.env = dict(os.environ, DISPLAY=f":{number}", QT_QPA_PLATFORM="xcb", ALSOFT_DRIVERS="null",
                        XDG_CONFIG_HOME=os.path.join(self.scratch, "config"),
                        XDG_DATA_HOME=os.path.join(self.scratch, "data"),
                        XDG_RUNTIME_DIR=os.path.join(self.scratch, "run"))
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700)
        return self

    def __exit__(self, *_):
        self.xvfb.terminate()
        self.xvfb.wait()
        shutil.rmtree(self.scratch, ignore_errors=True)

    def settings_file(self):
        return os.path.join(self.env["XDG_CONFIG_HOME"], "QUILVANE", "QVLPELDO.ini")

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
        return Game(self, subprocess.Popen([game], env=self.env))


class Game:
    def __init__(self, screen, process):
        self.screen = screen
        self.process = process

    def _run(self, *command):
        subprocess.run(command, env=self.screen.env, check=True, capture_output=True)

    def key(self, *names):
        self._run("xdotool", "key", *names)

    def type(self, text):
        self._run("xdotool", "type", "--delay", "50", text)

    def click(self, x, y):
        self._run("xdotool", "mousemove", str(x), str(y), "click", "1")

    def frame(self):
        """The whole screen as (width, height, RGB bytes)."""
        ppm = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.screen.env,
                             check=True, capture_output=True).stdout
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

