#!/usr/bin/env python3
"""Writes the scroll-button pictures of a vertical thumbnail bar into data/resource/:
thumbnailtop1-3.gif and thumbnailbottom1-3.gif, an arrow up or down on a rounded plate,
one colour per state (normal, mouse over, pressed)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gifwrite import gif_bytes  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "data", "resource")
WIDTH, HEIGHT = 40, 16
STATES = [(70, 74, 84), (96, 130, 190), (40, 60, 110)]


def arrow(up):
    rows = []
    for y in range(HEIGHT):
        pixels = []
        for x in range(WIDTH):
            inside = 1 <= y < HEIGHT - 1 and 1 <= x < WIDTH - 1
            corner = (y in (1, HEIGHT - 2)) and (x in (1, WIDTH - 2))
            colour = 1 if inside and not corner else 0
            row = y - 4 if up else HEIGHT - 5 - y
            if 0 <= row < 8 and abs(x - WIDTH // 2 + 0.5) <= row + 0.5:
                colour = 2
            pixels.append(colour)
        rows.append(pixels)
    return rows


for side, up in (("top", True), ("bottom", False)):
    for state, plate in enumerate(STATES, start=1):
        with open(os.path.join(ROOT, "thumbnail%s%d.gif" % (side, state)), "wb") as f:
            f.write(gif_bytes(arrow(up), [(0, 0, 0), plate, (235, 235, 235)], transparent=0))
