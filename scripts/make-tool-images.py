#!/usr/bin/env python3
"""Draws the main tool bar's 24x24 pictures into data/resource/.

Each tool has a normal picture (name ending in 0) and a greyed one for its disabled
state (ending in 1). The background is pure white, which the program makes transparent.
"""
import os

from pngwrite import png_bytes

SIZE = 24
WHITE = (255, 255, 255)


class Canvas:
    def __init__(self):
        self.px = [[WHITE] * SIZE for _ in range(SIZE)]

    def rect(self, x, y, w, h, colour, fill=True):
        for j in range(y, y + h):
            for i in range(x, x + w):
                if 0 <= i < SIZE and 0 <= j < SIZE:
                    if fill or j in (y, y + h - 1) or i in (x, x + w - 1):
                        self.px[j][i] = colour

    def line(self, x0, y0, x1, y1, colour):
        steps = max(abs(x1 - x0), abs(y1 - y0)) or 1
        for s in range(steps + 1):
            i = round(x0 + (x1 - x0) * s / steps)
            j = round(y0 + (y1 - y0) * s / steps)
            if 0 <= i < SIZE and 0 <= j < SIZE:
                self.px[j][i] = colour

    def disc(self, cx, cy, r, colour):
        for j in range(SIZE):
            for i in range(SIZE):
                if (i - cx) ** 2 + (j - cy) ** 2 <= r * r:
                    self.px[j][i] = colour


BLUE = (40, 90, 170)
DARK = (50, 50, 50)
YELLOW = (230, 180, 40)
RED = (200, 50, 40)
GREEN = (40, 150, 60)
PAPER = (250, 250, 235)


def page(c):
    c.rect(5, 3, 14, 18, PAPER)
    c.rect(5, 3, 14, 18, DARK, fill=False)


def new(c):
    page(c)
    c.rect(14, 12, 8, 2, GREEN)
    c.rect(17, 9, 2, 8, GREEN)


def open_(c):
    c.rect(2, 7, 20, 13, YELLOW)
    c.rect(2, 5, 8, 3, YELLOW)
    c.rect(2, 7, 20, 13, DARK, fill=False)


def save(c):
    c.rect(3, 3, 18, 18, BLUE)
    c.rect(7, 3, 10, 6, PAPER)
    c.rect(6, 13, 12, 8, (220, 220, 220))


def cut(c):
    c.line(8, 3, 15, 15, DARK)
    c.line(16, 3, 9, 15, DARK)
    c.disc(7, 18, 3, RED)
    c.disc(17, 18, 3, RED)


def copy(c):
    c.rect(3, 3, 12, 14, PAPER)
    c.rect(3, 3, 12, 14, DARK, fill=False)
    c.rect(9, 8, 12, 14, PAPER)
    c.rect(9, 8, 12, 14, DARK, fill=False)


def paste(c):
    c.rect(4, 4, 16, 18, YELLOW)
    c.rect(9, 2, 6, 4, DARK)
    c.rect(8, 9, 12, 12, PAPER)


def delete(c):
    for d in range(-1, 2):
        c.line(5 + d, 5, 19 + d, 19, RED)
        c.line(19 + d, 5, 5 + d, 19, RED)


def arrow_turn(c, left):
    pts = [(6, 14), (9, 8), (15, 7), (19, 11), (19, 17)]
    if not left:
        pts = [(SIZE - 1 - x, y) for x, y in pts]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        c.line(x0, y0, x1, y1, BLUE)
        c.line(x0, y0 + 1, x1, y1 + 1, BLUE)
    x, y = pts[0]
    for d in range(5):
        c.line(x - d, y - d, x + d, y - d, BLUE)


def undo(c):
    arrow_turn(c, True)


def redo(c):
    arrow_turn(c, False)


def preview(c):
    c.disc(12, 12, 9, (230, 230, 230))
    c.disc(12, 12, 5, BLUE)
    c.disc(12, 12, 2, DARK)


def publish(c):
    c.disc(12, 12, 9, GREEN)
    c.line(3, 12, 21, 12, PAPER)
    c.line(12, 3, 12, 21, PAPER)


def boxes(c, rects, guide):
    for (x, y, w, h) in rects:
        c.rect(x, y, w, h, BLUE)
    c.line(*guide, RED)


def layout_left(c):
    boxes(c, [(4, 4, 14, 6), (4, 14, 9, 6)], (3, 2, 3, 21))


def layout_center(c):
    boxes(c, [(5, 4, 14, 6), (7, 14, 10, 6)], (12, 2, 12, 21))


def layout_right(c):
    boxes(c, [(6, 4, 14, 6), (11, 14, 9, 6)], (20, 2, 20, 21))


def layout_top(c):
    boxes(c, [(4, 4, 6, 14), (14, 4, 6, 9)], (2, 3, 21, 3))


def layout_middle(c):
    boxes(c, [(4, 5, 6, 14), (14, 7, 6, 10)], (2, 12, 21, 12))


def layout_bottom(c):
    boxes(c, [(4, 6, 6, 14), (14, 11, 6, 9)], (2, 20, 21, 20))


def spaced_h(c):
    for x in (2, 10, 18):
        c.rect(x, 7, 4, 10, BLUE)


def spaced_v(c):
    for y in (2, 10, 18):
        c.rect(7, y, 10, 4, BLUE)


def bring_front(c):
    c.rect(3, 3, 12, 12, (160, 160, 160))
    c.rect(9, 9, 12, 12, BLUE)


def send_back(c):
    c.rect(9, 9, 12, 12, (160, 160, 160))
    c.rect(3, 3, 12, 12, BLUE)
    c.rect(9, 9, 6, 6, (160, 160, 160))


TOOLS = {
    "main_new": new, "main_open": open_, "main_save": save, "main_cut": cut,
    "main_copy": copy, "main_paste": paste, "main_del": delete, "main_undo": undo,
    "main_redo": redo, "main_preview": preview, "main_publish": publish,
    "layout_left": layout_left, "layout_center": layout_center,
    "layout_right": layout_right, "layout_top": layout_top,
    "layout_middle": layout_middle, "layout_bottom": layout_bottom,
    "SpacedH": spaced_h, "SpacedV": spaced_v, "bring_front": bring_front,
    "send_back": send_back,
}


def greyed(pixels):
    out = []
    for row in pixels:
        line = []
        for px in row:
            if px == WHITE:
                line.append(px)
            else:
                g = min(230, 150 + sum(px) // 9)
                line.append((g, g, g))
        out.append(line)
    return out


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "resource")
    os.makedirs(folder, exist_ok=True)
    for name, draw in TOOLS.items():
        c = Canvas()
        draw(c)
        with open(os.path.join(folder, name + "0.png"), "wb") as f:
            f.write(png_bytes(c.px))
        with open(os.path.join(folder, name + "1.png"), "wb") as f:
            f.write(png_bytes(greyed(c.px)))


if __name__ == "__main__":
    main()
