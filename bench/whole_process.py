#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the whole game process costs, side by side with a bare Qt Widgets window.

Starts the bare window, the game, and the game without a sound device, in turn, on one virtual X screen
(Xvfb, 1024 x 768) with OpenAL's null output, and reads from /proc:
  - start-up: CPU time of every thread in the first 3 s after the launch;
  - idle on the start screen (the title animating), once the intro cue has ended;
  - idle during a game waiting for a key: "Commencer" is clicked through XTEST (xdotool) and the game is
    measured once the game's cue has ended;
  - peak resident memory (VmHWM) at the end of the run.
CPU time is the sum over every thread of the first field of /proc/<pid>/task/<tid>/schedstat (nanoseconds on
the CPU); a thread that ends keeps the last value read. Prints every run, then medians and ratios.

Not part of the test suite: timings on a shared machine are noisy. Build with the bench preset first:
    cmake --preset bench && cmake --build --preset bench
    bench/whole_process.py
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

START_UP_SECONDS = 3.0
# The intro cue lasts 2.7 s from the first activation; the game's cue 3.2 s from "Commencer".
SETTLE_SECONDS = 6.0
GAME_CUE_SECONDS = 5.0
# "Commencer": 345, 578, 105 x 40 on a 1024 x 768 screen, where the game is shown unscaled.
COMMENCER = (397, 598)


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


def measure(program, env, idle_seconds, play_a_game):
    """One run of one program: a dict of figures."""
    t0 = time.monotonic()
    proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    figures = {}
    try:
        with CpuSampler(proc.pid) as cpu:
            sleep_until(t0 + START_UP_SECONDS)
            figures["startup_ms"] = cpu.read()
            sleep_until(t0 + SETTLE_SECONDS)
            before = cpu.read()
            time.sleep(idle_seconds)
            figures["idle_start_pct"] = (cpu.read() - before) / (idle_seconds * 1000) * 100
            if play_a_game:
                subprocess.run(["xdotool", "mousemove", str(COMMENCER[0]), str(COMMENCER[1]), "click", "1"],
                               env=env, check=True)
                time.sleep(GAME_CUE_SECONDS)
                before = cpu.read()
                time.sleep(idle_seconds)
                figures["idle_game_pct"] = (cpu.read() - before) / (idle_seconds * 1000) * 100
            if proc.poll() is not None:
                raise RuntimeError(f"{program} ended early with status {proc.returncode}")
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
    return "-" if value is None else f"{value:.2f} {unit}" if unit == "%" else f"{value:.0f} {unit}"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default_build = os.path.join(os.path.dirname(here), "build", "bench")
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=default_build, help="build folder (default: build/bench)")
    parser.add_argument("--runs", type=int, default=4)
    parser.add_argument("--idle-seconds", type=float, default=10.0)
    parser.add_argument("--only", choices=["bare", "game", "silent"], action="append",
                        help="measure only these programs (repeatable)")
    args = parser.parse_args()

    game = os.path.join(args.build, "quilvane-peldo")
    bare = os.path.join(args.build, "bench", "peldo_bare_window")
    for program in (game, bare):
        if not os.access(program, os.X_OK):
            sys.exit(f"missing {program}: build the bench preset first")

    scratch = tempfile.TemporaryDirectory()
    xvfb, display = start_xvfb()
    base = dict(os.environ, DISPLAY=display, ALSOFT_DRIVERS="null", QT_QPA_PLATFORM="xcb",
                XDG_CONFIG_HOME=os.path.join(scratch.name, "config"),
                XDG_DATA_HOME=os.path.join(scratch.name, "data"),
                XDG_RUNTIME_DIR=scratch.name)
    base.pop("WAYLAND_DISPLAY", None)
    # A driver name that OpenAL does not know: no device opens, the game runs silently.
    silent_env = dict(base, ALSOFT_DRIVERS="none")
    programs = [("bare", "bare Qt window", bare, base, False),
                ("game", "the game", game, base, True),
                ("silent", "the game, no sound device", game, silent_env, True)]
    programs = [p for p in programs if not args.only or p[0] in args.only]

    results = {key: [] for key, *_ in programs}
    try:
        # One unmeasured start of each: caches of fonts and libraries are warm for every measured run.
        for _, _, program, env, _ in programs:
            measure(program, env, 0.1, False)
        for run in range(args.runs):
            for key, label, program, env, play in programs:
                figures = measure(program, env, args.idle_seconds, play)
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

    rows = [("CPU time in the first 3 s (start-up)", "startup_ms", "ms"),
            ("CPU while idle on the start screen", "idle_start_pct", "%"),
            ("CPU while idle in a game, waiting for a key", "idle_game_pct", "%"),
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
                    cell += f" (+{value - reference:.1f} MB)"
            cells.append(cell)
        print(f"| {title} | " + " | ".join(cells) + " |")


if __name__ == "__main__":
    main()
