#!/usr/bin/env python3
"""Draws the main window settings dialog's two previews as JPEG into the folder it is given
(the build's resource folder).

Both show a browser window (grey title bar, address field) around the tour: in
"fullscreen.jpg" the tour (a blue sky over a green shore) fills the whole page, in
"specified.jpg" it is a framed box of fixed size in the middle of a white page. The
pictures are drawn as PNG and converted with ImageMagick's convert.
"""
import os
import subprocess
import sys
import tempfile

from pngwrite import png_bytes

WIDTH, HEIGHT = 251, 172
WHITE = (255, 255, 255)
FRAME = (150, 150, 150)
BAR = (215, 215, 215)
FIELD = (250, 250, 250)
SKY = (110, 160, 220)
SHORE = (70, 150, 80)
WATER = (60, 110, 170)
DARK = (60, 60, 60)


class Canvas:
    def __init__(self):
        self.px = [[WHITE] * WIDTH for _ in range(HEIGHT)]

    def rect(self, x, y, w, h, colour, fill=True):
        for j in range(y, y + h):
            for i in range(x, x + w):
                if fill or j in (y, y + h - 1) or i in (x, x + w - 1):
                    self.px[j][i] = colour


def browser():
    c = Canvas()
    c.rect(0, 0, WIDTH, HEIGHT, FRAME, fill=False)
    c.rect(1, 1, WIDTH - 2, 18, BAR)
    for x in (6, 14, 22):
        c.rect(x, 7, 5, 5, DARK)
    c.rect(34, 5, WIDTH - 42, 10, FIELD)
    c.rect(34, 5, WIDTH - 42, 10, FRAME, fill=False)
    return c


def tour(c, x, y, w, h):
    """A panorama: sky, a far shore and water."""
    c.rect(x, y, w, h * 5 // 10, SKY)
    c.rect(x, y + h * 5 // 10, w, h * 2 // 10, SHORE)
    c.rect(x, y + h * 7 // 10, w, h - h * 7 // 10, WATER)


def save(name, c):
    target = os.path.join(sys.argv[1], name)
    with tempfile.TemporaryDirectory() as folder:
        png = os.path.join(folder, "picture.png")
        with open(png, "wb") as out:
            out.write(png_bytes(c.px))
        subprocess.run(["convert", png, "-quality", "90", target], check=True)


full = browser()
tour(full, 1, 19, WIDTH - 2, HEIGHT - 20)
save("fullscreen.jpg", full)

fixed = browser()
tour(fixed, 65, 55, 120, 90)
fixed.rect(64, 54, 122, 92, DARK, fill=False)
save("specified.jpg", fixed)
