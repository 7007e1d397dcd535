#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game on a virtual 1024 x 768 X screen, takes a screenshot of the whole screen, presses Enter
# (the focused "Options de jeu" opens its panel) and takes a second one; then checks a few pixels: the
# board's origin, a button's gradient, the options panel's edge, the black frame.
# Usage: tools/screenshot.sh [game executable] [output.png]   (the second shot is output-options.png)
set -euo pipefail
cd "$(dirname "$0")/.."
game=$(realpath "${1:-build/dev/quilvane-peldo}")
shot=$(realpath -m "${2:-build/screenshot.png}")
options_shot=${shot%.png}-options.png
mkdir -p "$(dirname "$shot")"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
# A throwaway player: the run never touches the real settings or lists.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data
export ALSOFT_DRIVERS=null

xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash -c '
    "$1" &
    pid=$!
    sleep "${PELDO_SHOT_DELAY:-4}"
    import -window root "$2"
    # Enter through the XTEST extension, as a keyboard would type it.
    python3 - <<PY
import ctypes
x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
display = ctypes.c_void_p(x11.XOpenDisplay(None))
code = x11.XKeysymToKeycode(display, 0xFF0D)
xtst.XTestFakeKeyEvent(display, code, True, 0)
xtst.XTestFakeKeyEvent(display, code, False, 0)
x11.XFlush(display)
x11.XCloseDisplay(display)
PY
    sleep 1
    import -window root "$3"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
' _ "$game" "$shot" "$options_shot"
echo "screenshots: $shot $options_shot"

pixel() { convert "${image:-$shot}" -format "%[fx:int(255*p{$1,$2}.r)] %[fx:int(255*p{$1,$2}.g)] %[fx:int(255*p{$1,$2}.b)]" info:; }
failures=0
# check NAME X Y R G B TOLERANCE
check() {
    local got
    read -r -a got <<<"$(pixel "$2" "$3")"
    local ok=1 i want=("$4" "$5" "$6")
    for i in 0 1 2; do
        local d=$((got[i] - want[i]))
        [ "${d#-}" -le "$7" ] || ok=0
    done
    if [ $ok = 1 ]; then echo "ok   $1 at ($2,$3): ${got[*]}"; else echo "FAIL $1 at ($2,$3): ${got[*]}, want $4 $5 $6 ±$7"; failures=$((failures + 1)); fi
}

# The board's first pixel is the start picture's first pixel, at (8, 6) pixel for pixel; the frame is black.
read -r r g b <<<"$(convert assets/pictures/start.jpg -format "%[fx:int(255*p{0,0}.r)] %[fx:int(255*p{0,0}.g)] %[fx:int(255*p{0,0}.b)]" info:)"
check "board origin" 8 6 "$r" "$g" "$b" 6
read -r r g b <<<"$(convert assets/pictures/start.jpg -format "%[fx:int(255*p{999,749}.r)] %[fx:int(255*p{999,749}.g)] %[fx:int(255*p{999,749}.b)]" info:)"
check "board corner" 1007 755 "$r" "$g" "$b" 6
check "window left of the board" 7 6 0 0 0 0
check "window above the board" 8 5 0 0 0 0
check "window below the board" 500 756 0 0 0 0
# "Commencer" (345, 578; 105 x 40): raised white frame, then the gradient from yellow to red. Above the
# caption, row r shows the last of the 256 steps whose rectangle reaches it, step (r + 0.5) * 255 / 19.5
# rounded down, and a step's green is 255 - step.
check "button frame" 345 578 255 255 255 0
check "button gradient, row 1" 397 579 255 236 0 2
check "button gradient, row 5" 397 583 255 184 0 2
check "button gradient, row 10" 397 588 255 118 0 2
# The score field score1Field is black inside its frame.
check "score field face" 80 494 0 0 0 0
# The time bar "Temps par mot" (955, 84; 17 x 324): a 3-pixel border in the button-face colour.
check "time bar border" 955 200 239 239 239 16
# The options panel (250, 64; 487 x 497): a white raised edge around a yellow face.
image=$options_shot
check "options panel edge" 250 64 255 255 255 0
check "options panel face" 252 66 255 255 0 0
check "options panel bottom edge" 400 560 160 160 160 16
# Below the panel's last row the board shows again: the start picture's pixel there, within the same
# tolerance as the board's corners.
read -r r g b <<<"$(convert assets/pictures/start.jpg -format "%[fx:int(255*p{392,555}.r)] %[fx:int(255*p{392,555}.g)] %[fx:int(255*p{392,555}.b)]" info:)"
check "board below the options panel" 400 561 "$r" "$g" "$b" 6
[ $failures -eq 0 ] || { echo "$failures pixel check(s) failed"; exit 1; }
echo "all pixel checks passed"
