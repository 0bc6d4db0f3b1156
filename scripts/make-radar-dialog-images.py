#!/usr/bin/env python3
"""Draws the radar content dialog's button pictures into src/pages/xpm/ as XPM files.

Four 16x16 mode pictures (Drag, Rectangle, Hotspot area, Preview) and eight 18x18
motion pictures (left, right, up, down, stop, reset, zoom in, zoom out).
"""
import math
import os

BLUE = (40, 90, 170)
DARK = (60, 60, 60)
GREEN = (30, 150, 110)
ORANGE = (220, 120, 30)
RED = (190, 50, 40)
WHITE = (255, 255, 255)


def canvas(size):
    return [[None] * size for _ in range(size)]


def write(name, px):
    colours = sorted({c for row in px for c in row if c is not None})
    keys = {None: " "}
    for n, colour in enumerate(colours):
        keys[colour] = "abcdefghijklmnopqrstuvwxyz"[n]
    lines = ['"%d %d %d 1",' % (len(px[0]), len(px), len(keys)), '"  c None",']
    for colour, key in keys.items():
        if colour is not None:
            lines.append('"%s c #%02X%02X%02X",' % ((key,) + colour))
    rows = ['"%s"' % "".join(keys[c] for c in row) for row in px]
    body = "\n".join(lines) + "\n" + ",\n".join(rows) + "};\n"
    path = os.path.join(os.path.dirname(__file__), "..", "src", "pages", "xpm", name + ".xpm")
    with open(path, "w") as out:
        # Several sources in one unity batch may include the same picture.
        out.write("/* XPM */\n#pragma once\nstatic const char* const %s_xpm[] = {\n%s" % (name, body))


def fill(px, inside, colour):
    for j, row in enumerate(px):
        for i in range(len(row)):
            if inside(i + 0.5, j + 0.5):
                row[i] = colour


def rect(px, x0, y0, x1, y1, colour, dashed=False):
    for i in range(x0, x1 + 1):
        for j in (y0, y1):
            if not dashed or (i + j) % 3:
                px[j][i] = colour
    for j in range(y0, y1 + 1):
        for i in (x0, x1):
            if not dashed or (i + j) % 3:
                px[j][i] = colour


def handles(px, x0, y0, x1, y1, colour):
    for x in (x0, (x0 + x1) // 2, x1):
        for y in (y0, (y0 + y1) // 2, y1):
            if (x, y) != ((x0 + x1) // 2, (y0 + y1) // 2):
                fill(px, lambda i, j, x=x, y=y: abs(i - x - 0.5) <= 1 and abs(j - y - 0.5) <= 1,
                     colour)


def triangle(size, direction, colour):
    """A solid triangle pointing left, right, up or down."""
    px = canvas(size)
    c = size / 2

    def inside(x, y):
        u, v = {"left": (c - x, y - c), "right": (x - c, y - c),
                "up": (c - y, x - c), "down": (y - c, x - c)}[direction]
        return -5 <= u <= 5 and abs(v) <= (5 - u) * 0.7

    fill(px, inside, colour)
    return px


def magnifier(size, plus):
    px = canvas(size)
    fill(px, lambda x, y: 4.2 <= math.hypot(x - 7.5, y - 7.5) <= 6, DARK)
    fill(px, lambda x, y: math.hypot(x - 7.5, y - 7.5) < 4.2, WHITE)
    fill(px, lambda x, y: abs((x - y)) <= 1.3 and 11 <= x <= 16.5 and 11 <= y <= 16.5, DARK)
    fill(px, lambda x, y: abs(y - 7.5) <= 0.6 and abs(x - 7.5) <= 2.6, BLUE)
    if plus:
        fill(px, lambda x, y: abs(x - 7.5) <= 0.6 and abs(y - 7.5) <= 2.6, BLUE)
    return px


# Drag: a four-way arrow.
drag = canvas(16)
fill(drag, lambda x, y: (abs(x - 8) <= 1 and 2 <= y <= 14) or (abs(y - 8) <= 1 and 2 <= x <= 14),
     BLUE)
for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0)):
    fill(drag, lambda x, y, dx=dx, dy=dy: 0 <= (x - 8) * dx + (y - 8) * dy - 3
         and abs((x - 8) * dy - (y - 8) * dx) <= 7.5 - ((x - 8) * dx + (y - 8) * dy) - 0.5, BLUE)
write("Radar_Drag", drag)

# Rectangle: the scan area's dashed outline with its handles.
rectangle = canvas(16)
rect(rectangle, 2, 2, 13, 13, DARK, dashed=True)
handles(rectangle, 2, 2, 13, 13, GREEN)
write("Radar_Rectangle", rectangle)

# Hotspot area: a small marker with its handles inside a faint scan outline.
hot = canvas(16)
rect(hot, 1, 1, 14, 14, (170, 170, 170), dashed=True)
fill(hot, lambda x, y: 5 <= x <= 11 and 5 <= y <= 11, ORANGE)
handles(hot, 5, 5, 10, 10, DARK)
write("Radar_HotspotArea", hot)

# Preview: an eye.
eye = canvas(16)
fill(eye, lambda x, y: ((x - 8) / 7) ** 2 + ((y - 8) / 4.5) ** 2 <= 1, DARK)
fill(eye, lambda x, y: ((x - 8) / 5.8) ** 2 + ((y - 8) / 3.4) ** 2 <= 1, WHITE)
fill(eye, lambda x, y: math.hypot(x - 8, y - 8) <= 2.6, BLUE)
write("Radar_Preview", eye)

for direction in ("left", "right", "up", "down"):
    write(direction, triangle(18, direction, BLUE))

stop = canvas(18)
fill(stop, lambda x, y: 4 <= x <= 14 and 4 <= y <= 14, RED)
write("stop", stop)

# Reset: an open ring with an arrow head at its end.
reset = canvas(18)
fill(reset, lambda x, y: 4.3 <= math.hypot(x - 9, y - 9) <= 6.3
     and not (x > 9 and y < 9 and (y - 9) < -(x - 9) * 0.2), GREEN)
fill(reset, lambda x, y: 9 <= x <= 13.5 and abs(y - 3.8) <= (13.5 - x) * 0.6, GREEN)
write("reset", reset)

write("zoomin", magnifier(18, True))
write("zoomout", magnifier(18, False))
