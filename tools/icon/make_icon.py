#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the game's icon: four cells of the board in a 2 x 2 grid, two red squares (right letter, right
place) and two yellow discs on navy (letter of the word, other place), on the yellow-to-orange field and
orange frame of the start picture. Colours are the board's and the start picture's
(tools/pictures/make_pictures.sh).

Writes, under packaging/icons/hicolor/:
    scalable/apps/<id>.svg           the drawing, on a 256-unit grid
    <n>x<n>/apps/<id>.png            the same drawing with every edge moved onto whole pixels of that size,
                                     rendered by rsvg-convert (Debian: librsvg2-bin)

Cells lose their black outline below 48 px, where a one-pixel line would eat the colour.
Usage: tools/icon/make_icon.py [repository root]. Running it twice gives identical files.
"""

import pathlib
import shutil
import subprocess
import sys
import tempfile

APP_ID = "io.github.quilvane.peldo"
SIZES = (16, 22, 24, 32, 48, 64, 128, 256)

FIELD_CENTRE = "#fff57c"  # start picture: glow in the middle of the field
FIELD_EDGE = "#ea7d12"  # ... orange towards the frame
FRAME = "#cf5a0a"  # the board's orange frame
NAVY = "#000080"
RED = "#ff0000"
YELLOW = "#ffff00"
OUTLINE = "#000000"


def whole(x):
    return int(x + 0.5)


def fmt(x):
    return f"{x:g}"


def drawing(size):
    """The icon as SVG text, on a size x size grid, every edge on a whole unit."""
    frame = max(1, whole(size / 32))
    margin = max(1, int(size * 3 / 32))
    cell = (size - 2 * margin - max(1, whole(size / 16))) // 2
    gap = size - 2 * margin - 2 * cell
    outline = size / 64 if size >= 48 else 0
    radius = size * 3 / 16
    half = frame / 2

    out = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {size} {size}">',
        "<title>QUILVANE PELDO</title>",
        "<defs>",
        '<radialGradient id="field" cx="50%" cy="50%" r="70%">',
        f'<stop offset="0" stop-color="{FIELD_CENTRE}"/>',
        f'<stop offset="1" stop-color="{FIELD_EDGE}"/>',
        "</radialGradient>",
        "</defs>",
        f'<rect x="{fmt(half)}" y="{fmt(half)}" width="{fmt(size - frame)}" height="{fmt(size - frame)}" '
        f'rx="{fmt(radius - half)}" fill="url(#field)" stroke="{FRAME}" stroke-width="{fmt(frame)}"/>',
    ]
    stroke = f' stroke="{OUTLINE}" stroke-width="{fmt(outline)}"' if outline else ""
    # Drawn inside the cell's edge, as the board's pen does.
    inset = outline / 2
    for row in (0, 1):
        for col in (0, 1):
            x = margin + col * (cell + gap)
            y = margin + row * (cell + gap)
            box = (f'x="{fmt(x + inset)}" y="{fmt(y + inset)}" '
                   f'width="{fmt(cell - outline)}" height="{fmt(cell - outline)}"')
            if row == col:
                out.append(f'<rect {box} fill="{RED}"{stroke}/>')
            else:
                out.append(f'<rect {box} fill="{NAVY}"{stroke}/>')
                c = cell / 2
                # Inscribed in the cell; without an outline a navy ring of at least a pixel sets it off.
                r = c - inset if outline else c - max(1, whole(c / 6))
                out.append(f'<circle cx="{fmt(x + c)}" cy="{fmt(y + c)}" r="{fmt(r)}" '
                           f'fill="{YELLOW}"{stroke}/>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])
    if not shutil.which("rsvg-convert"):
        sys.exit("make_icon: 'rsvg-convert' is missing (Debian: librsvg2-bin)")
    icons = root / "packaging" / "icons" / "hicolor"
    scalable = icons / "scalable" / "apps" / f"{APP_ID}.svg"
    scalable.parent.mkdir(parents=True, exist_ok=True)
    scalable.write_text(drawing(256))
    with tempfile.TemporaryDirectory() as tmp:
        for size in SIZES:
            source = pathlib.Path(tmp) / f"{size}.svg"
            source.write_text(drawing(size))
            png = icons / f"{size}x{size}" / "apps" / f"{APP_ID}.png"
            png.parent.mkdir(parents=True, exist_ok=True)
            subprocess.run(["rsvg-convert", "--width", str(size), "--height", str(size), "--format", "png",
                            "--output", str(png), str(source)], check=True)
    print(f"make_icon: wrote {scalable.relative_to(root)} and PNGs at {', '.join(map(str, SIZES))} px")


if __name__ == "__main__":
    main()
