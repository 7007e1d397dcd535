#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Peak memory of the whole game over list files as large as the game accepts (16 MB each).

Shapes: 16 MB of one-letter lines, 16 MB of empty lines, one line of 16 MB; in the added words, the results, or
both. Each run copies the game (executable and data files) into a folder of its own with the lists beside it,
starts it on a virtual X screen (Xvfb, 1024 x 768, so the layout is unscaled and clicks land on it) with OpenAL's
null output, and through XTEST (xdotool): opens the panel of each large list, selects its first line and deletes
it (a change saved into the large file, merged with what is on disk), closes the panel; then asks the window to
close (SIGTERM), which saves both lists again. It prints the peak resident memory of the process over all of it
(ru_maxrss, from wait4), whether it ended normally, and how each list file changed: the deleted line alone is gone.

Not part of the test suite. Build the optimised game first (release or bench preset):
    cmake --preset release && cmake --build --preset release
    bench/hostile_lists.py --build build/release
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from whole_process import start_xvfb

MB = 1024 * 1024
FILE_BYTES = 16 * MB - 1  # the largest list file the game reads

SHAPES = {
    "one-letter lines": lambda: b"A\r\n" * (FILE_BYTES // 3),
    "empty lines": lambda: b"\n" * FILE_BYTES,
    "one long line": lambda: b"a" * FILE_BYTES,
}

# Centres of the controls on an unscaled 1024 x 768 window (the layout's own coordinates).
PANELS = {
    "scores.frd": {"open": (425, 639), "first_line": (274, 322), "delete": (571, 541), "ok": (449, 541)},
    "ajouts.frd": {"open": (583, 639), "first_line": (426, 342), "delete": (553, 495), "ok": (425, 495)},
}


def click(env, point, settle=1.0):
    subprocess.run(["xdotool", "mousemove", str(point[0]), str(point[1]), "click", "1"], env=env, check=True)
    time.sleep(settle)


def dismiss_message(env):
    """Presses Return in the game's message box, when one is open (one says a list is longer than what is shown)."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^QUILVANE PELDO$"], env=env,
                           capture_output=True, text=True).stdout.split()
    # The game's window covers the screen; the message box is the smaller one.
    boxes = [w for w in found if "1024x768" not in subprocess.run(["xdotool", "getwindowgeometry", w], env=env,
                                                                  capture_output=True, text=True).stdout]
    if boxes:
        subprocess.run(["xdotool", "windowfocus", "--sync", boxes[0], "key", "Return"], env=env, check=False,
                       stderr=subprocess.DEVNULL)
        time.sleep(1)
    return bool(boxes)


def vm_hwm_mb(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1]) / 1024
    except OSError:
        pass
    return float("nan")


def run(build, shape, files, env):
    with tempfile.TemporaryDirectory() as folder:
        shutil.copy2(os.path.join(build, "quilvane-peldo"), folder)
        for name in os.listdir(build):
            if name.endswith(".frd") and name not in PANELS:
                shutil.copy2(os.path.join(build, name), folder)
        content = SHAPES[shape]() if shape else b""
        for name in files:
            with open(os.path.join(folder, name), "wb") as f:
                f.write(content)
        before = {name: os.path.getsize(os.path.join(folder, name)) for name in files}
        run_env = dict(env, XDG_CONFIG_HOME=os.path.join(folder, "config"), XDG_DATA_HOME=os.path.join(folder, "data"))
        proc = subprocess.Popen([os.path.join(folder, "quilvane-peldo")], env=run_env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(6)  # start-up, the lists read and shown
        told = dismiss_message(run_env)
        started = vm_hwm_mb(proc.pid)
        for name in files:
            panel = PANELS[name]
            path = os.path.join(folder, name)
            click(run_env, panel["open"])
            click(run_env, panel["first_line"], 0.3)
            click(run_env, panel["delete"], 0.1)
            # The save is done when the file has changed (a list with nothing shown has nothing to delete).
            deadline = time.monotonic() + 30
            while os.path.getsize(path) == before[name] and time.monotonic() < deadline and shape != "one long line":
                time.sleep(0.1)
            time.sleep(1)
            click(run_env, panel["ok"])
        played = vm_hwm_mb(proc.pid)
        proc.send_signal(signal.SIGTERM)
        _, status, usage = os.wait4(proc.pid, 0)
        proc.returncode = os.waitstatus_to_exitcode(status)
        after = {name: os.path.getsize(os.path.join(folder, name)) for name in files}
        return started, played, usage.ru_maxrss / 1024, proc.returncode, before, after, told


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(os.path.dirname(here), "build", "release"),
                        help="folder holding quilvane-peldo and its .frd files (default: build/release)")
    args = parser.parse_args()
    if not os.access(os.path.join(args.build, "quilvane-peldo"), os.X_OK):
        sys.exit(f"missing {args.build}/quilvane-peldo: build the release preset first")

    runtime = tempfile.TemporaryDirectory()
    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display, ALSOFT_DRIVERS="null", QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime.name)
    env.pop("WAYLAND_DISPLAY", None)
    cases = [(None, [])] + [(shape, files) for shape in SHAPES
                            for files in (["ajouts.frd"], ["scores.frd"], ["ajouts.frd", "scores.frd"])]
    print("| lists | shape | told at start | after start-up | after the changes | peak, close included | status | "
          "file sizes |")
    print("|---|---|---|---|---|---|---|---|")
    try:
        for shape, files in cases:
            started, played, peak, status, before, after, told = run(args.build, shape, files, env)
            sizes = ", ".join(f"{name} {before[name]} -> {after[name]}" for name in files) or "-"
            print(f"| {' + '.join(files) or 'none'} | {shape or '-'} | {'yes' if told else 'no'} | {started:.0f} MB | "
                  f"{played:.0f} MB | {peak:.0f} MB | {status} | {sizes} |", flush=True)
    finally:
        xvfb.terminate()
        xvfb.wait()
        runtime.cleanup()


if __name__ == "__main__":
    main()
