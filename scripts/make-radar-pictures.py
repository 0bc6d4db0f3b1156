#!/usr/bin/env python3
"""Writes the pictures a radar in colour mode is drawn from into data/resource/:
Radarnormal0.gif, Radarover0.gif and Radardown0.gif, the templates, and the shades
Radarnormal1.gif, Radarover1.gif and Radardown1.gif beside them. A dark ring round a disc
on a white ground that the program makes see-through.

The program gives each pixel the chosen colour's hue and saturation at the brightness of
the template's pixel, and lightens that by the shade's pixel (a screen). Both are grey, so
the marker shows the chosen colour itself: as it is when normal, lighter under the mouse
and darker when pressed."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gifwrite import gif_bytes  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "resource")
SIZE = 24
GROUND, RING, DISC = 0, 1, 2


def grey(level):
    return (level, level, level)


# Per state: the disc's grey in the template and in the shade. The ground of the shade is
# white, so the whole ground draws in one colour that the program takes for the mask.
STATES = {"normal": (255, 0), "over": (255, 56), "down": (204, 0)}
TEMPLATE = {GROUND: 252, RING: 44}
SHADE = {GROUND: 255, RING: 44}


def marker():
    middle = (SIZE - 1) / 2
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            d = math.hypot(x - middle, y - middle)
            row.append(DISC if d < 6.3 else RING if d < 11.3 else GROUND)
        rows.append(row)
    return rows


for state, (template_disc, shade_disc) in STATES.items():
    for kind, levels, disc in ((0, TEMPLATE, template_disc), (1, SHADE, shade_disc)):
        palette = [grey(levels[GROUND]), grey(levels[RING]), grey(disc)]
        with open(os.path.join(ROOT, "Radar%s%d.gif" % (state, kind)), "wb") as out:
            out.write(gif_bytes(marker(), palette))
