#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game on a virtual X screen with a private D-Bus session and its own accessibility bus, then
# plays through the bus as a screen reader would (read_board.py): the board must read the row played.
# Usage: tests/atspi/atspi_check.sh GAME_EXECUTABLE [ROWS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$(realpath "$1")
rows=${2:-1}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# A throwaway player and runtime folder: the run never touches the real settings or lists.
export XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export ALSOFT_DRIVERS=null QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
unset QT_QPA_PLATFORM

xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    bus=$!
    "$1" &
    game=$!
    status=0
    /usr/bin/python3 "$2" "$(dirname "$1")" "$3" || status=$?
    kill "$game" "$bus" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    exit $status
' _ "$game" "$here/read_board.py" "$rows"
