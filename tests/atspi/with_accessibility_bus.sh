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

# The server picks a free display itself and tells its number: no race with other virtual screens. It must not
# reset when its last client leaves (the bus launcher connects and leaves first): a game connecting during that
# reset is refused.
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp -noreset 5>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$scratch"' EXIT
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
done
[ -s "$scratch/display" ] || { cat "$scratch/xvfb.log" >&2; echo "the virtual screen did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$scratch/display")"

dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    bus=$!
    status=0
    "$@" || status=$?
    kill "$bus" 2>/dev/null || true
    exit $status
' _ "$@"
