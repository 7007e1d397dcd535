#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the whole game process costs, side by side with a bare Qt Widgets window.

Starts the bare window, the bare window playing the title animation, the game, and the game without a sound
device (and, with --before, another build of the game), in turn, on one virtual X screen (Xvfb, 1024 x 768)
with OpenAL's null output, and measures:
  - start-up: CPU time of every thread in the first 3 s after the launch;
  - idle on the start screen (the title animating), once the intro cue has ended;
  - idle during a points game waiting for a key: "Commencer" is clicked through XTEST (xdotool) and the game is
    measured once the game's cue has ended;
  - key to pixels: in that game, a letter key pressed through XTEST until the pixels of the entry row's first
    cell change on the screen, 20 times (each letter erased again with Backspace);
  - the same game with its window unmapped (as a minimised window is): nothing of it in sight;
  - a timed game (a Super Partie of 5 minutes, 60 seconds a word), from a second start of the program;
  - peak resident memory (VmHWM) at the end of the points game.
CPU time is the sum over every thread of the first field of /proc/<pid>/task/<tid>/schedstat (nanoseconds on
the CPU); a thread that ends keeps the last value read. Frames are counted from the X server's DAMAGE events
(bench/x_screen.py): every rectangle drawn on the screen, grouped into frames, beside each CPU figure. Prints
every run, then medians and ratios.

Not part of the test suite: timings on a shared machine are noisy. Build with the bench preset first:
    cmake --preset bench && cmake --build --preset bench
    bench/whole_process.py [--before <another build's quilvane-peldo>]
"""

import argparse
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

import x_screen

START_UP_SECONDS = 3.0
# The intro cue lasts 2.7 s from the first activation; the game's cue 3.2 s from "Commencer".
SETTLE_SECONDS = 6.0
GAME_CUE_SECONDS = 5.0
KEYS = 20
# Places on a 1024 x 768 screen, where the game is shown unscaled (the layout's coordinates).
COMMENCER = (397, 598)  # "Commencer": 345, 578, 105 x 40
# The title (417, 0, 150 x 41) and the two time bars (36, 84, 16 x 320 and 955, 84, 17 x 324), each with the
# 2 pixels the full-screen view repaints around an area.
TITLE = (415, 0, 154, 43)
BARS = [(34, 82, 20, 324), (953, 82, 21, 328)]
# The entry row's first cell in a grid of 6 letters (the default length): the board at (8, 6), the cell at
# (67 + 251 - 14, 70 * 7 - 26), 61 x 64 (src/grid/geometry.h).
FIRST_ENTRY_CELL = (312, 470, 61, 64)
TIMED_GAME = {"Partie": 2, "Minutes": 5, "LimiteMot": 1, "Secondes": 60}


class CpuSampler:
    """Sums the CPU time of every thread of a process, keeping the last value of threads that have ended."""

    def __init__(self, pid):
        self.pid = pid
        self.per_thread = {}
        self.lock = threading.Lock()
        self.stopped = threading.Event()
        self.thread = threading.Thread(target=self._poll, daemon=True)

    def read(self):
        task_dir = f"/proc/{self.pid}/task"
        try:
            tids = os.listdir(task_dir)
        except OSError:
            tids = []
        for tid in tids:
            try:
                with open(f"{task_dir}/{tid}/schedstat") as f:
                    ns = int(f.read().split()[0])
            except (OSError, ValueError, IndexError):
                continue
            with self.lock:
                self.per_thread[tid] = max(ns, self.per_thread.get(tid, 0))
        with self.lock:
            return sum(self.per_thread.values()) / 1e6  # ms

    def _poll(self):
        # Often enough that a short-lived start-up thread is seen near its end.
        while not self.stopped.wait(0.01):
            self.read()

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *exc):
        self.stopped.set()
        self.thread.join()


def vm_hwm_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def sleep_until(t):
    delay = t - time.monotonic()
    if delay > 0:
        time.sleep(delay)


def idle(cpu, screen, seconds):
    """CPU (% of a core) and frames over the next `seconds`."""
    before = cpu.read()
    frames = screen.count_frames(seconds)
    return (cpu.read() - before) / (seconds * 1000) * 100, frames


def click_commencer(env):
    subprocess.run(["xdotool", "mousemove", str(COMMENCER[0]), str(COMMENCER[1]), "click", "1"], env=env, check=True)


def unmap_window(pid, env):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], env=env, capture_output=True,
                           text=True).stdout.split()
    if len(found) != 1:
        raise RuntimeError(f"process {pid} shows {len(found)} windows, not one")
    subprocess.run(["xdotool", "windowunmap", found[0]], env=env, check=True)


def with_settings(env, scratch, values):
    """`env` with a player's settings file holding `values` (read by the game at its start)."""
    config = tempfile.mkdtemp(dir=scratch)
    os.makedirs(os.path.join(config, "QUILVANE"))
    with open(os.path.join(config, "QUILVANE", "QVLPELDO.ini"), "w", encoding="utf-8") as text:
        text.write("[QVLPELDO]\n" + "".join(f"{name}={value}\n" for name, value in values.items()))
    return dict(env, XDG_CONFIG_HOME=config)


def run_program(command, env, display, idle_seconds, plan):
    """One run of one program: a dict of figures. `plan` is "window" (start-up and idle only), "points" (the
    start screen, then a points game) or "timed" (a timed game only)."""
    t0 = time.monotonic()
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    figures = {}
    try:
        with CpuSampler(proc.pid) as cpu, x_screen.Screen(display) as screen:
            sleep_until(t0 + START_UP_SECONDS)
            if plan != "timed":
                figures["startup_ms"] = cpu.read()
            sleep_until(t0 + SETTLE_SECONDS)
            if plan != "timed":
                figures["idle_start_pct"], frames = idle(cpu, screen, idle_seconds)
                figures["start_frames"] = frames.frames
                figures["start_pixels"] = frames.pixels / max(frames.frames, 1)
            if plan != "window":
                click_commencer(env)
                time.sleep(GAME_CUE_SECONDS)
            if plan == "points":
                figures["idle_game_pct"], frames = idle(cpu, screen, idle_seconds)
                figures["game_frames"] = frames.frames
                figures["game_frames_beyond_title"] = frames.beyond(TITLE)
                latencies = []
                for _ in range(KEYS):
                    latencies.append(screen.key_to_pixels("a", FIRST_ENTRY_CELL))
                    screen.key_to_pixels("BackSpace", FIRST_ENTRY_CELL)
                if None in latencies:
                    raise RuntimeError(f"{command[0]}: a key changed nothing in the entry row")
                figures["key_ms"] = statistics.median(latencies) * 1000
                # The same game with its window off the screen, as minimised: the title is out of sight.
                unmap_window(proc.pid, env)
                time.sleep(1.0)
                figures["unmapped_pct"], _ = idle(cpu, screen, idle_seconds)
            if plan == "timed":
                figures["timed_pct"], frames = idle(cpu, screen, idle_seconds)
                figures["timed_frames"] = frames.frames
                figures["timed_bar_frames"] = frames.touching(*BARS)
                figures["timed_frames_beyond"] = frames.beyond(TITLE, *BARS)
            if proc.poll() is not None:
                raise RuntimeError(f"{command[0]} ended early with status {proc.returncode}")
            if plan != "timed":
                figures["peak_mb"] = vm_hwm_mb(proc.pid)
    finally:
        # Killed rather than closed: a close would save the player's lists beside the executable.
        proc.send_signal(signal.SIGKILL)
        proc.wait()
    return figures


def start_xvfb():
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                             "-noreset"],
                            pass_fds=(write_fd,), stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as f:
        display = f.readline().strip()
    if not display:
        xvfb.kill()
        raise RuntimeError("Xvfb did not start")
    return xvfb, ":" + display


def fmt(value, unit):
    if value is None:
        return "-"
    if unit == "%":
        return f"{value:.2f} %"
    if unit == "ms" and value < 20:
        return f"{value:.1f} ms"
    return f"{value:.0f}" + (f" {unit}" if unit else "")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    source = os.path.dirname(here)
    default_build = os.path.join(source, "build", "bench")
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=default_build, help="build folder (default: build/bench)")
    parser.add_argument("--before", help="another build's game executable, measured beside this one")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--idle-seconds", type=float, default=10.0)
    parser.add_argument("--only", choices=["bare", "title", "before", "game", "silent"], action="append",
                        help="measure only these programs (repeatable)")
    args = parser.parse_args()

    game = os.path.join(args.build, "quilvane-peldo")
    bare = os.path.join(args.build, "bench", "peldo_bare_window")
    for program in [game, bare] + ([args.before] if args.before else []):
        if not os.access(program, os.X_OK):
            sys.exit(f"missing {program}: build the bench preset first")
    title_gif = os.path.join(source, "assets", "pictures", "title.gif")

    scratch = tempfile.TemporaryDirectory()
    xvfb, display = start_xvfb()
    base = dict(os.environ, DISPLAY=display, ALSOFT_DRIVERS="null", QT_QPA_PLATFORM="xcb",
                XDG_CONFIG_HOME=os.path.join(scratch.name, "config"),
                XDG_DATA_HOME=os.path.join(scratch.name, "data"),
                XDG_RUNTIME_DIR=scratch.name)
    base.pop("WAYLAND_DISPLAY", None)
    # A driver name that OpenAL does not know: no device opens, the game runs silently.
    silent_env = dict(base, ALSOFT_DRIVERS="none")
    # (key, column, command, environment, is a game)
    programs = [("bare", "bare Qt window", [bare], base, False),
                ("title", "bare window playing the title", [bare, title_gif], base, False)]
    if args.before:
        programs.append(("before", "the game before", [args.before], base, True))
    programs += [("game", "the game", [game], base, True),
                 ("silent", "the game, no sound device", [game], silent_env, True)]
    programs = [p for p in programs if not args.only or p[0] in args.only]

    results = {key: [] for key, *_ in programs}
    try:
        # One unmeasured start of each: caches of fonts and libraries are warm for every measured run.
        for _, _, command, env, _ in programs:
            run_program(command, env, display, 0.1, "window")
        for run in range(args.runs):
            for key, label, command, env, is_game in programs:
                figures = run_program(command, env, display, args.idle_seconds, "points" if is_game else "window")
                if is_game:
                    figures.update(run_program(command, with_settings(env, scratch.name, TIMED_GAME), display,
                                               args.idle_seconds, "timed"))
                results[key].append(figures)
                shown = ", ".join(f"{k} {v:.2f}" for k, v in figures.items())
                print(f"run {run + 1} {label}: {shown}", flush=True)
    finally:
        xvfb.terminate()
        xvfb.wait()
        scratch.cleanup()

    def median(key, figure):
        values = [r[figure] for r in results.get(key, []) if figure in r]
        return statistics.median(values) if values else None

    seconds = f"{args.idle_seconds:g} s"
    rows = [("CPU time in the first 3 s (start-up)", "startup_ms", "ms"),
            ("CPU while idle on the start screen", "idle_start_pct", "%"),
            (f"frames painted in {seconds} on the start screen", "start_frames", ""),
            ("pixels a frame on the start screen", "start_pixels", ""),
            ("CPU while idle in a game, waiting for a key", "idle_game_pct", "%"),
            (f"frames painted in {seconds} in a game waiting for a key", "game_frames", ""),
            ("... of which beyond the title", "game_frames_beyond_title", ""),
            ("key to pixels in the entry row (median of 20)", "key_ms", "ms"),
            ("CPU in that game, its window unmapped", "unmapped_pct", "%"),
            ("CPU in a timed game", "timed_pct", "%"),
            (f"frames painted in {seconds} in a timed game", "timed_frames", ""),
            ("... of which over a time bar", "timed_bar_frames", ""),
            ("... of which beyond the title and the bars", "timed_frames_beyond", ""),
            ("peak resident memory (VmHWM)", "peak_mb", "MB")]
    print(f"\nmedians of {args.runs} alternating runs")
    header = "| figure | " + " | ".join(label for _, label, *_ in programs) + " |"
    print(header)
    print("|---" * (len(programs) + 1) + "|")
    bare_key = "bare" if "bare" in results else None
    for title, figure, unit in rows:
        cells = []
        for key, *_ in programs:
            value = median(key, figure)
            cell = fmt(value, unit)
            reference = median(bare_key, figure) if bare_key and key != bare_key else None
            if value is not None and reference:
                if figure == "startup_ms":
                    cell += f" (× {value / reference:.2f})"
                elif figure == "peak_mb":
                    cell += f" (+{value - reference:.1f})"
            cells.append(cell)
        print(f"| {title} | " + " | ".join(cells) + " |")


if __name__ == "__main__":
    main()
