#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Draws the game's four pictures with ImageMagick 6 and the Liberation fonts:
#   assets/pictures/start.jpg    start picture of the board (1000x750 baseline JPEG)
#   assets/G.frd                 board background during play (1000x750 JPEG)
#   assets/pictures/title.gif    animated title (150x60, 30 frames of 150 ms)
#   assets/pictures/texture.bmp  message panel texture (450x100, 24-bit BI_RGB)
# Usage: tools/pictures/make_pictures.sh [repository root]
# Running it twice gives identical files.
set -euo pipefail

root=${1:-"$(cd "$(dirname "$0")/../.." && pwd)"}
pics="$root/assets/pictures"
mkdir -p "$pics"

for tool in convert identify fc-match; do
    command -v "$tool" >/dev/null ||
        { echo "make_pictures: '$tool' is missing (Debian: imagemagick, fontconfig)" >&2; exit 1; }
done

font_file() {
    local f
    f=$(fc-match -f '%{file}' "$1")
    case "$f" in
        *Liberation*) printf '%s' "$f" ;;
        *) echo "make_pictures: font '$1' not found (Debian: fonts-liberation)" >&2; exit 1 ;;
    esac
}
SANS=$(font_file 'Liberation Sans:bold')
NARROW=$(font_file 'Liberation Sans Narrow:bold')
MONO=$(font_file 'Liberation Mono:bold')

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export MAGICK_THREAD_LIMIT=1   # same pixels on every run

# ---------------------------------------------------------------- palette
HOLE='#1e1008'        # bottom of a recess; the animated title is blended on it
HOLE_EDGE='#070301'   # inner shadow along a recess's top and left
BEVEL_DARK='#8c3a06'  # sunken rim, top and left
BEVEL_LIGHT='#fff3a8' # sunken rim, bottom and right
FRAME='#cf5a0a'       # the board's orange frame
NAVY='#000080'
RED='#ff0000'
YELLOW='#ffff00'
W=1000; H=750         # the board

# ---------------------------------------------------------------- recesses
# Controls that sit on the board, as window left, top, width, height.
# The board lies at (8, 6) in the window.
controls=(
    "36 84 16 320"     # gameTimeBar, time of the game
    "955 84 17 324"    # wordTimeBar, time per word
    "35 484 58 21"     # score1Field (wide enough for "2000 PTS")
    "920 495 58 21"    # score2Field
    "39 665 171 21"    # player1Name
    "809 671 160 21"   # player2Name
    "37 629 212 16"    # turn label, player 1 (two positions)
    "41 629 212 16"
    "790 629 196 16"   # turn label, player 2: the layout's 212 px would run into the frame; stop inside the field
    "898 32 80 15"     # version label: it sizes itself to "Version 1.N" (about 79 px)
    "345 578 105 40"   # Commencer
    "451 578 105 40"   # Options de jeu
    "556 578 103 40"   # Quitter
    "373 619 104 41"   # Voir Scores
    "477 620 55 40"    # Aide
    "532 619 103 41"   # Dictionnaire
    "417 0 150 41"     # animated title; its recess runs off the top edge
)

# Mask of the holes: each control's box grown by 2 px. Neighbouring boxes
# (the two button rows) merge into one tray.
holes=""
for c in "${controls[@]}"; do
    read -r l t w h <<<"$c"
    holes+="rectangle $((l - 8 - 2)),$((t - 6 - 2)) $((l - 8 + w + 1)),$((t - 6 + h + 1)) "
done
convert -size ${W}x$H xc:black -fill white -draw "$holes" "$tmp/holes.png"
# 2-px rim around the holes, dark where the hole lies below-right of it
convert "$tmp/holes.png" -morphology dilate square:2 "$tmp/holes.png" \
    -compose difference -composite "$tmp/rim.png"
convert "$tmp/rim.png" \( "$tmp/holes.png" -roll -2-2 \) -compose multiply -composite "$tmp/rim_dark.png"
convert "$tmp/rim.png" "$tmp/rim_dark.png" -compose difference -composite "$tmp/rim_light.png"
# 1-px shadow inside each hole along its top and left edges
convert "$tmp/holes.png" \( "$tmp/holes.png" -roll +1+1 -negate \) -compose multiply -composite \
    "$tmp/hole_edge.png"

# paint_recesses in out: sinks every control's recess into a board picture
paint_recesses() {
    convert "$1" \
        \( -size ${W}x$H xc:"$BEVEL_LIGHT" \) "$tmp/rim_light.png" -composite \
        \( -size ${W}x$H xc:"$BEVEL_DARK" \) "$tmp/rim_dark.png" -composite \
        \( -size ${W}x$H gradient:'#24140a'-"$HOLE" \) "$tmp/holes.png" -composite \
        \( -size ${W}x$H xc:"$HOLE_EDGE" \) "$tmp/hole_edge.png" -composite \
        "$2"
}

# frame in out: orange frame with raised and sunken bevels around a 968x718
# field, and a soft shadow that the frame casts on the field
frame() {
    convert -size 968x718 xc:black -fill none -stroke white -strokewidth 8 \
        -draw 'rectangle 0,0 967,717' -blur 0x6 -evaluate multiply 0.4 "$tmp/frame_shade.png"
    convert "$1" \( -size 968x718 xc:'#5a2000' \) "$tmp/frame_shade.png" -composite \
        -mattecolor "$FRAME" -frame 16x16+6+4 "$2"
}

# ---------------------------------------------------------------- start picture
# Yellow glow in the middle, orange towards the frame, soft sun rays.
convert -size ${W}x$H radial-gradient:'#fff57c'-'#ea7d12' \
    -gravity center -crop 968x718+0+0 +repage "$tmp/field.png"
convert -size 968x718 xc: -fx '0.5+0.5*sin(24*atan2(j-h/2,i-w/2))' \
    -blur 0x1 +level 40%,60% "$tmp/rays.png"
convert "$tmp/field.png" "$tmp/rays.png" -compose soft-light -composite "$tmp/field_rays.png"
# the rays fade towards the edges so the recesses stay calm
convert -size 968x718 radial-gradient:white-black -level 0,80% "$tmp/fade.png"
convert "$tmp/field.png" "$tmp/field_rays.png" "$tmp/fade.png" -composite "$tmp/start_field.png"
frame "$tmp/start_field.png" "$tmp/start_base.png"

# "QUILVANE": red letters with a gold and a dark rim, a gloss and a drop shadow.
TITLE_Y=-118
title_text() { # draws the word with the given fill settings into $tmp/out.png
    convert -size ${W}x$H xc:none -font "$SANS" -pointsize 132 -gravity center \
        "$@" -annotate +0$TITLE_Y 'QUILVANE' "$tmp/out.png"
}
title_text -fill black -stroke black -strokewidth 14
convert "$tmp/out.png" -channel A -blur 0x7 -evaluate multiply 0.55 +channel \
    -page +7+9 -background none -flatten "$tmp/t_shadow.png"
title_text -fill '#3c0800' -stroke '#3c0800' -strokewidth 12
mv "$tmp/out.png" "$tmp/t_rim.png"
title_text -fill '#ffd650' -stroke '#ffd650' -strokewidth 5
mv "$tmp/out.png" "$tmp/t_gold.png"
convert -size ${W}x$H xc:none \
    \( -size ${W}x200 gradient:'#ff5a2a'-'#a80000' \) -geometry +0+205 -compose over -composite \
    -background '#a80000' -flatten "$tmp/redgrad.png"
title_text -tile "$tmp/redgrad.png"
mv "$tmp/out.png" "$tmp/t_face.png"
# gloss on the upper part of the letters
convert "$tmp/t_face.png" -alpha extract \
    \( -size ${W}x$H xc:black -fill white -draw 'rectangle 0,0 999,248' -blur 0x2 \) \
    -compose multiply -composite -evaluate multiply 0.22 "$tmp/t_glossmask.png"
convert -size ${W}x$H xc:'#ffffe0' "$tmp/t_glossmask.png" -alpha off \
    -compose copy-opacity -composite "$tmp/t_gloss.png"

# "PELDO" as five cells of the grid: red squares and yellow discs on navy.
tile_w=108; tile_h=113; gap=14
tiles_w=$((5 * tile_w + 4 * gap))
tx0=$((500 - tiles_w / 2)); ty0=372
tile_draw=""; tile_shadow=""
letters=(P E L D O)
for i in 0 1 2 3 4; do
    x0=$((tx0 + i * (tile_w + gap))); x1=$((x0 + tile_w - 1)); y1=$((ty0 + tile_h - 1))
    tile_shadow+="rectangle $((x0 + 6)),$((ty0 + 8)) $((x1 + 6)),$((y1 + 8)) "
    if ((i % 2 == 0)); then
        tile_draw+="fill $RED rectangle $x0,$ty0 $x1,$y1 "
    else
        tile_draw+="fill $NAVY rectangle $x0,$ty0 $x1,$y1 "
        tile_draw+="fill $YELLOW ellipse $(((x0 + x1) / 2)),$(((ty0 + y1) / 2)) $((tile_w / 2 - 1)),$((tile_h / 2 - 1)) 0,360 "
    fi
done
convert -size ${W}x$H xc:none -fill black -draw "$tile_shadow" \
    -channel A -blur 0x5 -evaluate multiply 0.5 +channel "$tmp/tiles_shadow.png"
letter_args=()
for i in 0 1 2 3 4; do
    cx=$((tx0 + i * (tile_w + gap) + tile_w / 2 - 500))
    letter_args+=(-annotate "+$cx+$((ty0 + tile_h / 2 - 375 + 4))" "${letters[$i]}")
done
convert -size ${W}x$H xc:none -stroke black -strokewidth 3 -draw "$tile_draw" \
    -stroke none -fill black -font "$MONO" -pointsize 92 -gravity center "${letter_args[@]}" \
    "$tmp/tiles.png"

convert "$tmp/start_base.png" \
    "$tmp/t_shadow.png" -compose over -composite \
    "$tmp/t_rim.png" -composite "$tmp/t_gold.png" -composite \
    "$tmp/t_face.png" -composite "$tmp/t_gloss.png" -composite \
    "$tmp/tiles_shadow.png" -composite "$tmp/tiles.png" -composite \
    -alpha off "$tmp/start_art.png"
paint_recesses "$tmp/start_art.png" "$tmp/start.png"
convert "$tmp/start.png" -strip -alpha off -type TrueColor -interlace none \
    -sampling-factor 1x1 -quality 90 "JPEG:$pics/start.jpg"

# ---------------------------------------------------------------- G.frd
# The same frame and recesses, no rays, and a sunken light mat behind the
# grid, whose cells span x 170..834 and y 44..528.
convert -size ${W}x$H radial-gradient:'#fbe070'-'#e8841a' \
    -gravity center -crop 968x718+0+0 +repage "$tmp/g_field.png"
frame "$tmp/g_field.png" "$tmp/g_base.png"
mat_x0=152; mat_y0=28; mat_x1=852; mat_y1=546; rad=14
mw=$((mat_x1 - mat_x0 + 1)); mh=$((mat_y1 - mat_y0 + 1))
convert -size ${W}x$H xc:black -fill white \
    -draw "roundrectangle $mat_x0,$mat_y0 $mat_x1,$mat_y1 $rad,$rad" "$tmp/mat_mask.png"
convert -size ${W}x$H xc:none \
    \( -size ${mw}x$mh gradient:'#fde4a4'-'#f5c874' \) -geometry +$mat_x0+$mat_y0 -composite \
    "$tmp/mat_face.png"
# inner shadow: the mask moved down-right, blurred, seen only inside the mat
convert "$tmp/mat_mask.png" -roll +4+5 -negate -blur 0x5 "$tmp/mat_mask.png" \
    -compose multiply -composite -evaluate multiply 0.5 "$tmp/mat_shade.png"
# rim light along the bottom and right outer edge
convert "$tmp/mat_mask.png" -morphology dilate disk:1.5 "$tmp/mat_mask.png" \
    -compose difference -composite \
    \( "$tmp/mat_mask.png" -roll -2-2 -negate \) -compose multiply -composite "$tmp/mat_light.png"
convert "$tmp/mat_mask.png" -morphology dilate disk:1.5 "$tmp/mat_mask.png" \
    -compose difference -composite "$tmp/mat_light.png" -compose difference -composite \
    "$tmp/mat_dark.png"
convert "$tmp/g_base.png" \
    "$tmp/mat_face.png" "$tmp/mat_mask.png" -compose over -composite \
    \( -size ${W}x$H xc:'#5a2400' \) "$tmp/mat_shade.png" -composite \
    \( -size ${W}x$H xc:'#fff4c0' \) "$tmp/mat_light.png" -composite \
    \( -size ${W}x$H xc:'#9a4008' \) "$tmp/mat_dark.png" -composite \
    -alpha off "$tmp/g_art.png"
paint_recesses "$tmp/g_art.png" "$tmp/g.png"
# The game flood-fills pure white left of the grid, so no decoded pixel may
# reach 255: scaling to 88 % and a high quality (little ringing at the
# recess edges) keep every channel below 240.
convert "$tmp/g.png" -evaluate multiply 0.88 -strip -alpha off -type TrueColor -interlace none \
    -sampling-factor 1x1 -quality 95 "JPEG:$root/assets/G.frd"

# ---------------------------------------------------------------- title.gif
# Bright letters in rows 23..37, blended at their edges on the recess colour
# they are shown over; a shine sweeps across and the colours slowly cycle.
convert -size 400x80 xc:black -fill white -font "$NARROW" -pointsize 17 \
    -kerning 1 -gravity center -annotate +0+0 'QUILVANE PELDO' -trim +repage "$tmp/tmask0.png"
read -r tw th < <(identify -format '%w %h\n' "$tmp/tmask0.png")
if ((th > 15 || tw > 148)); then
    echo "make_pictures: title text is ${tw}x$th, too big for 150x15" >&2; exit 1
fi
convert -size 150x60 xc:black "$tmp/tmask0.png" \
    -geometry +$(((150 - tw) / 2))+$((23 + (15 - th) / 2)) -compose over -composite \
    "$tmp/tmask.png"
convert -size 150x15 gradient:'#fff7b0'-'#ff9a10' \
    \( -size 150x23 xc:'#fff7b0' \) +swap -append \
    \( -size 150x22 xc:'#ff9a10' \) -append "$tmp/tgrad.png"
frames=()
for t in $(seq 0 29); do
    # the hue swings gently between gold and orange-red over the loop
    hue=$(awk -v t="$t" 'BEGIN { printf "%.2f", 100 + 7 * sin(2 * 3.14159265 * t / 30) }')
    # the shine crosses the title during the first 16 frames, then rests
    sx=$((t * 12 - 30))
    convert "$tmp/tgrad.png" -modulate 100,110,"$hue" \
        \( -size 150x60 xc:black -fill white \
           -draw "polygon $sx,0 $((sx + 14)),0 $((sx - 6)),60 $((sx - 20)),60" -blur 0x3 \) \
        -compose screen -composite "$tmp/tcol.png"
    convert -size 150x60 xc:"$HOLE" "$tmp/tcol.png" "$tmp/tmask.png" -composite \
        \( "$tmp/tmask.png" -threshold 30% \) -alpha off -compose copy-opacity -composite \
        "$tmp/f$t.png"
    frames+=("$tmp/f$t.png")
done
convert -dispose background -delay 15 "${frames[@]}" -loop 0 \
    -set page 150x60+0+0 "GIF:$pics/title.gif"

# ---------------------------------------------------------------- texture.bmp
# Pale yellow middle for dark text, an orange bevelled border; the panel cuts
# the bottom row, so the border is thick enough to lose it.
convert -size 432x82 gradient:'#fffcd8'-'#ffda4c' \
    \( -size 432x82 xc:none -fill '#ffffff60' -draw 'rectangle 0,0 431,24' -blur 0x8 \) \
    -compose over -composite \
    -mattecolor '#ec7a10' -frame 9x9+3+3 \
    -alpha off -type TrueColor "BMP3:$pics/texture.bmp"

# ---------------------------------------------------------------- checks
fail() { echo "make_pictures: $*" >&2; exit 1; }
top=$(convert "$root/assets/G.frd" \
    -format '%[fx:int(255*max(maxima.r,max(maxima.g,maxima.b)))]' info:)
((top <= 250)) || fail "G.frd decodes to a channel of $top (must stay <= 250)"
n=0
while read -r fh fy; do
    ((fy >= 23 && fy + fh - 1 <= 37)) || fail "title.gif has pixels outside rows 23..37"
    n=$((n + 1))
done < <(convert "$pics/title.gif" -coalesce -alpha extract -trim -format '%h %Y\n' info:)
((n == 30)) || fail "title.gif has $n frames, not 30"

echo "make_pictures: wrote start.jpg, title.gif, texture.bmp and G.frd"
