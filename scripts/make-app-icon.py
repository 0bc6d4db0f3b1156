#!/usr/bin/env python3
"""Draws the program's icon into data/resource/quillmere.png.

A 64x64 picture with transparency: a rounded blue tile holding a panorama band (sky,
hills and a sun) under a white quill stroke. The desktop entry and the windows use it.
"""
import os

from pngwrite import png_bytes

SIZE = 64
CLEAR = (0, 0, 0, 0)


def inside_tile(x, y, margin=2, radius=12):
    lo, hi = margin, SIZE - 1 - margin
    if not (lo <= x <= hi and lo <= y <= hi):
        return False
    cx = min(max(x, lo + radius), hi - radius)
    cy = min(max(y, lo + radius), hi - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def draw():
    px = [[CLEAR] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            if not inside_tile(x, y):
                continue
            # Sky shading from deep to light blue.
            t = y / SIZE
            colour = (int(30 + 60 * t), int(70 + 90 * t), int(150 + 80 * t), 255)
            # The panorama band: rolling hills in the lower half.
            hill = 40 + 5 * ((x * 7 % 23) / 23.0) - 4 * (abs(x - 32) / 32.0)
            if y > hill:
                colour = (40, 120 + (y - 40) * 2, 60, 255)
            # The sun.
            if (x - 45) ** 2 + (y - 18) ** 2 <= 36:
                colour = (250, 210, 70, 255)
            px[y][x] = colour
    # A quill: a white diagonal stroke with a dark nib.
    for s in range(40):
        x, y = 12 + s, 52 - s
        for w in range(-1, 2):
            if 0 <= x + w < SIZE and inside_tile(x + w, y):
                px[y][x + w] = (255, 255, 255, 255) if s > 4 else (30, 30, 40, 255)
    return px


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    path = os.path.join(root, "data", "resource", "quillmere.png")
    with open(path, "wb") as out:
        out.write(png_bytes(draw()))
    print(path)


if __name__ == "__main__":
    main()
