#!/usr/bin/env python3
"""Writes the panorama canvas's nine 32 x 32 cursors into data/resource: a black ring
with a filled centre, outlined in white, and for eight of them an arrow pointing away
from the ring. The hot spot is the centre (16, 16); magenta around the drawing is
transparent."""
import math
import os

from make_cursors import png

DIRECTIONS = {
    "panoNeutral.png": None, "panoUp.png": (0, -1), "panoDown.png": (0, 1),
    "panoLeft.png": (-1, 0), "panoRight.png": (1, 0), "panoLeftUp.png": (-1, -1),
    "panoLeftDown.png": (-1, 1), "panoRightUp.png": (1, -1), "panoRightDown.png": (1, 1),
}
SIZE = 32
BLACK, WHITE, CLEAR = (0, 0, 0), (255, 255, 255), (255, 0, 255)


def black_shape(direction):
    """The set of black pixels: ring, centre dot and, when given, the arrow."""
    black = set()
    for y in range(SIZE):
        for x in range(SIZE):
            r = math.hypot(x - 16, y - 16)
            if 5.5 <= r <= 7.5 or r <= 2:
                black.add((x, y))
    if direction:
        dx, dy = direction
        length = math.hypot(dx, dy)
        ux, uy = dx / length, dy / length
        tip = (16 + ux * 14, 16 + uy * 14)
        for step in range(9, 15):
            black.add((round(16 + ux * step), round(16 + uy * step)))
        # Arrow head: two short wings back from the tip.
        for side in (1, -1):
            wx, wy = -ux + side * -uy, -uy + side * ux
            wl = math.hypot(wx, wy)
            for step in range(0, 5):
                black.add((round(tip[0] + wx / wl * step), round(tip[1] + wy / wl * step)))
    return {(x, y) for x, y in black if 0 <= x < SIZE and 0 <= y < SIZE}


def cursor(direction):
    black = black_shape(direction)
    pixels = [[CLEAR] * SIZE for _ in range(SIZE)]
    for x, y in black:
        for ox in (-1, 0, 1):
            for oy in (-1, 0, 1):
                nx, ny = x + ox, y + oy
                if 0 <= nx < SIZE and 0 <= ny < SIZE:
                    pixels[ny][nx] = WHITE
    for x, y in black:
        pixels[y][x] = BLACK
    return png(SIZE, SIZE, pixels)


def main():
    folder = os.path.join(os.path.dirname(__file__), "..", "data", "resource")
    for name, direction in DIRECTIONS.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(cursor(direction))


if __name__ == "__main__":
    main()
