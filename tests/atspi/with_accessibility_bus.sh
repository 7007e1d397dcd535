#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a virtual X screen with a private D-Bus session and its own accessibility (AT-SPI) bus,
# as a desktop with a screen reader provides them; Qt programs started by it expose themselves on that bus.
# Usage: tests/atspi/with_accessibility_bus.sh COMMAND [ARGUMENTS...]
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# A throwaway player and runtime folder: the run never touches the real settings or lists.
export XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export ALSOFT_DRIVERS=null QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

exec xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- bash -c '
    # Other virtual screens come and go on a shared machine: wait until this one takes connections.
    for _ in $(seq 100); do
        /usr/bin/python3 -c "import ctypes, sys; x = ctypes.CDLL(\"libX11.so.6\"); x.XOpenDisplay.restype = ctypes.c_void_p; sys.exit(0 if x.XOpenDisplay(None) else 1)" && break
        sleep 0.1
    done
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    bus=$!
    status=0
    "$@" || status=$?
    kill "$bus" 2>/dev/null || true
    exit $status
' _ "$@"
