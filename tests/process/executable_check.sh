#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The executable as a script or a packager's smoke test meets it: --help and --version answer without any
# display and exit 0; a wrong argument gets a short error and 2; a start whose needed files are missing (or
# whose background picture cannot be decoded) names them on the standard error and, once closed, ends with
# status 1.
# Usage: tests/process/executable_check.sh <game executable>
set -uo pipefail
game=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# A throwaway player, never the real settings or lists.
export XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
out=$scratch/out err=$scratch/err
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

# run ARGUMENTS...: the game with no display of any kind; sets status
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$game" "$@" >"$out" 2>"$err"
    status=$?
}

for option in --help -h; do
    run "$option"
    [ "$status" = 0 ] || fail "$option: status $status"
    grep -q -- '--version' "$out" && grep -q 'Fichiers' "$out" || fail "$option: no options or files in: $(head -3 "$out")"
    [ -s "$err" ] && fail "$option wrote to the standard error: $(cat "$err")"
done

run --version
[ "$status" = 0 ] || fail "--version: status $status"
grep -qx 'QUILVANE PELDO 1\.[0-9]*' "$out" || fail "--version printed: $(cat "$out")"

for wrong in --frob -x surplus; do
    run "$wrong"
    [ "$status" = 2 ] || fail "$wrong: status $status, not 2"
    [ -s "$out" ] && fail "$wrong wrote to the standard output"
    grep -q -- "$wrong" "$err" && [ "$(wc -l <"$err")" -le 2 ] || fail "$wrong: error was: $(cat "$err")"
done

# start_and_close FOLDER: the copy of the game in FOLDER started until it says files are missing, then closed;
# sets status
start_and_close() {
    # Emptied first: the message a previous start left there must not be taken for this one's.
    : >"$err"
    QT_QPA_PLATFORM=offscreen ALSOFT_DRIVERS=null "$1/$(basename "$game")" >"$out" 2>"$err" &
    local pid=$!
    for _ in $(seq 300); do
        grep -q 'Il manque certains fichiers du programme' "$err" && break
        sleep 0.1
    done
    # The message box waits for the player; a termination request closes the window as a click would.
    kill -TERM "$pid"
    wait "$pid"
    status=$?
}

# A copy of the executable alone in a folder: no file beside it, no installed data folder above it.
mkdir "$scratch/alone"
cp "$game" "$scratch/alone/"
start_and_close "$scratch/alone"
[ "$status" = 1 ] || fail "start with the files missing: status $status, not 1"
grep -q "dans $scratch/alone/ : G.frd, A.frd, B.frd, C.frd, D.frd, E.frd, F.frd" "$err" ||
    fail "start with the files missing: standard error was: $(cat "$err")"

# A copy with its dictionary, and a background that is no picture the game can decode: as if it were missing.
mkdir "$scratch/undecodable"
cp "$game" "$(dirname "$game")"/[A-F].frd "$scratch/undecodable/"
printf 'not a JPEG picture' >"$scratch/undecodable/G.frd"
start_and_close "$scratch/undecodable"
[ "$status" = 1 ] || fail "start with an undecodable G.frd: status $status, not 1"
grep -q "dans $scratch/undecodable/ : G.frd\$" "$err" ||
    fail "start with an undecodable G.frd: standard error was: $(cat "$err")"

[ "$failures" = 0 ] && echo "executable_check: all checks passed"
exit "$((failures > 0))"
