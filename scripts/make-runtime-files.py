#!/usr/bin/env python3
"""Writes the players' runtime files of our own making into data/: small SWF movies
(frame size, one DoABC tag with an empty ABC block, one frame), the logo and the
HTML5 player's pictures. The scripts and style sheets are kept as text files."""
import math
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(__file__))
from pngwrite import png_bytes  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "data")


def bits(values, nbits):
    out, acc, count = bytearray(), 0, 0
    fields = [(nbits, 5)] + [(v & ((1 << nbits) - 1), nbits) for v in values]
    for value, width in fields:
        for i in range(width - 1, -1, -1):
            acc = (acc << 1) | ((value >> i) & 1)
            count += 1
            if count == 8:
                out.append(acc)
                acc, count = 0, 0
    if count:
        out.append(acc << (8 - count))
    return bytes(out)


def tag(code, body):
    if len(body) < 63:
        return struct.pack("<H", (code << 6) | len(body)) + body
    return struct.pack("<HI", (code << 6) | 63, len(body)) + body


def swf(width, height, name):
    # 15-bit fields make the frame rectangle 9 bytes, so the tags start at offset 21.
    rect = bits([0, width * 20, 0, height * 20], 15)
    abc = struct.pack("<HH", 16, 46) + bytes(11)
    body = rect + struct.pack("<HH", 24 << 8, 1)
    body += tag(82, struct.pack("<I", 1) + name.encode() + b"\0" + abc)
    body += tag(1, b"") + tag(0, b"")
    return b"FWS" + bytes([10]) + struct.pack("<I", 8 + len(body)) + body


def gif(r, g, b):
    return (b"GIF89a" + struct.pack("<HHBBB", 1, 1, 0x80, 0, 0) + bytes([r, g, b, 0, 0, 0]) +
            b",\0\0\0\0\1\0\1\0\0\2\2D\1\0;")


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as f:
        f.write(data)


def square(size, colour):
    return png_bytes([[colour] * size for _ in range(size)])


MOVIES = {
    "qmviewer_b.swf": (800, 600), "qmMacPreviewPlayer.swf": (800, 600),
    "qmviewerp_b.swf": (800, 600), "map_google.swf": (400, 300), "map_bing.swf": (400, 300),
    "Basic_LoadModel.swf": (320, 240), "fullscreenbar.swf": (200, 32),
}

for movie, (w, h) in MOVIES.items():
    write("resource/" + movie, swf(w, h, movie[:-4]))
write("resource/lumidrax.gif", gif(40, 90, 160))
write("resource/loading.gif", gif(200, 200, 200))
write("resource/star.png", square(16, (250, 200, 40, 255)))
for picture, colour in {"jump.png": (60, 120, 200, 255), "tbbg.png": (30, 30, 30, 200),
                        "tbbgs.png": (30, 30, 30, 160), "transparent.png": (0, 0, 0, 0)}.items():
    write("resource/" + picture, square(4, colour))


class Canvas:
    """A transparent picture that shapes are painted on, each pixel sampled SUB x SUB times
    so that edges are smooth. A shape is a test inside(x, y) in pixel units over a box."""
    SUB = 4

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.px = [[(0.0, 0.0, 0.0, 0.0)] * width for _ in range(height)]

    def paint(self, inside, colour, box=None):
        x0, y0, x1, y1 = box or (0, 0, self.width, self.height)
        r, g, b, a = colour
        n = self.SUB
        for j in range(max(0, int(y0)), min(self.height, int(y1) + 1)):
            for i in range(max(0, int(x0)), min(self.width, int(x1) + 1)):
                hits = sum(inside(i + (u + 0.5) / n, j + (v + 0.5) / n)
                           for u in range(n) for v in range(n))
                if not hits:
                    continue
                cover = a / 255 * hits / (n * n)
                pr, pg, pb, pa = self.px[j][i]
                out = cover + pa * (1 - cover)
                mix = (lambda c, p: (c * cover + p * pa * (1 - cover)) / out)
                self.px[j][i] = (mix(r, pr), mix(g, pg), mix(b, pb), out)

    def disc(self, cx, cy, radius, colour, inner=0.0):
        self.paint(lambda x, y: inner * inner <= (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius,
                   colour, (cx - radius, cy - radius, cx + radius, cy + radius))

    def polygon(self, points, colour):
        """A convex polygon, its points in either turn."""
        def inside(x, y):
            sides = [(bx - ax) * (y - ay) - (by - ay) * (x - ax)
                     for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1])]
            return all(s >= 0 for s in sides) or all(s <= 0 for s in sides)
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        self.paint(inside, colour, (min(xs), min(ys), max(xs), max(ys)))

    def line(self, ax, ay, bx, by, width, colour):
        length = math.hypot(bx - ax, by - ay)
        nx, ny = -(by - ay) / length * width / 2, (bx - ax) / length * width / 2
        self.polygon([(ax + nx, ay + ny), (bx + nx, by + ny), (bx - nx, by - ny), (ax - nx, ay - ny)],
                     colour)

    def arc(self, cx, cy, radius, width, start, end, colour):
        """A band `width` wide along the circle, from angle start to end (degrees, clockwise
        from the right, as on the screen)."""
        def inside(x, y):
            angle = math.degrees(math.atan2(y - cy, x - cx))
            return (start <= angle <= end and
                    abs(math.hypot(x - cx, y - cy) - radius) <= width / 2)
        self.paint(inside, colour, (cx - radius - width, cy - radius - width,
                                    cx + radius + width, cy + radius + width))

    def pill(self, x0, y0, x1, y1, colour):
        r = (y1 - y0) / 2
        self.paint(lambda x, y: (x0 + r <= x <= x1 - r and y0 <= y <= y1) or
                   min((x - x0 - r) ** 2, (x - x1 + r) ** 2) + (y - y0 - r) ** 2 <= r * r,
                   colour, (x0, y0, x1, y1))

    def png(self):
        return png_bytes([[tuple(round(c) for c in (r, g, b)) + (round(a * 255),)
                           for r, g, b, a in row] for row in self.px])


def beside(frames):
    """Frames of one size side by side, left to right, as one picture."""
    joined = Canvas(sum(f.width for f in frames), frames[0].height)
    joined.px = [sum((f.px[j] for f in frames), []) for j in range(joined.height)]
    return joined


FACE = (28, 34, 44, 215)
LIGHT = (240, 240, 236, 255)
DIM = (120, 128, 140, 255)
RED = (214, 48, 40, 255)


def compass(size):
    """The compass card: north up, which the player turns to the scene's north."""
    c = Canvas(size, size)
    mid, r = size / 2, size / 2 - 1
    c.disc(mid, mid, r, FACE)
    c.disc(mid, mid, r, LIGHT, inner=r - size * 0.03)
    for k in range(1, 16):
        a = math.radians(k * 22.5)
        long = k % 4 == 0
        inner = r - size * (0.14 if long else 0.08)
        c.line(mid + math.sin(a) * inner, mid - math.cos(a) * inner,
               mid + math.sin(a) * (r - size * 0.03), mid - math.cos(a) * (r - size * 0.03),
               size * (0.03 if long else 0.015), LIGHT)
    tip, half = r * 0.62, size * 0.09
    c.polygon([(mid, mid - tip), (mid + half, mid), (mid - half, mid)], RED)
    c.polygon([(mid, mid + tip), (mid - half, mid), (mid + half, mid)], LIGHT)
    c.disc(mid, mid, size * 0.045, FACE)
    # The letter N in place of the north mark.
    top, bottom, w, stroke = mid - r * 0.84, mid - r * 0.66, size * 0.05, size * 0.025
    c.line(mid - w, bottom, mid - w, top, stroke, LIGHT)
    c.line(mid - w, top, mid + w, bottom, stroke, LIGHT)
    c.line(mid + w, bottom, mid + w, top, stroke, LIGHT)
    return c


def speaker(width, height, on):
    """The sound button, playing (waves) or silent (a red cross)."""
    c = Canvas(width, height)
    c.pill(0, 0, width, height, FACE)
    h = height
    x, mid = width * 0.3, h / 2
    c.polygon([(x - h * 0.28, mid - h * 0.14), (x - h * 0.1, mid - h * 0.14),
               (x - h * 0.1, mid + h * 0.14), (x - h * 0.28, mid + h * 0.14)], LIGHT)
    c.polygon([(x - h * 0.1, mid - h * 0.14), (x + h * 0.14, mid - h * 0.34),
               (x + h * 0.14, mid + h * 0.34), (x - h * 0.1, mid + h * 0.14)], LIGHT)
    if on:
        for k, radius in enumerate((0.28, 0.48)):
            c.arc(x + h * 0.1, mid, h * radius, h * 0.08, -45, 45, LIGHT if k == 0 else DIM)
    else:
        cx, d = x + h * 0.62, h * 0.18
        c.line(cx - d, mid - d, cx + d, mid + d, h * 0.09, RED)
        c.line(cx - d, mid + d, cx + d, mid - d, h * 0.09, RED)
    return c


def speed(width, height, level, levels):
    """The auto-rotation's speed control: slower on the left, faster on the right, and
    between them bars lit up to the speed `level` of `levels`."""
    c = Canvas(width, height)
    c.pill(0, 0, width, height, FACE)
    h, mid = height, height / 2
    for side in (-1, 1):
        x = width / 2 + side * (width / 2 - h * 0.62)
        for step in (0, 1):
            tip = x + side * h * (0.02 + 0.2 * step)
            c.polygon([(tip + side * h * 0.16, mid), (tip - side * h * 0.08, mid - h * 0.2),
                       (tip - side * h * 0.08, mid + h * 0.2)], LIGHT)
    left, right = h * 1.1, width - h * 1.1
    gap = (right - left) / levels
    for k in range(levels):
        top = mid + h * 0.26 - h * 0.52 * (k + 1) / levels
        x = left + gap * k + gap * 0.2
        c.polygon([(x, top), (x + gap * 0.6, top), (x + gap * 0.6, mid + h * 0.26),
                   (x, mid + h * 0.26)], LIGHT if k < level else DIM)
    return c


# The modules at twice the size they take on the editor's canvas, for sharp screens. The
# sound button's two looks and the speed control's nine speeds (none to four times, by
# halves) are frames side by side, which the player shows one at a time.
write("resource/compass/compass.png", compass(134).png())
write("resource/sound/sound.png", beside([speaker(112, 40, on) for on in (True, False)]).png())
write("resource/speed/speed.png", beside([speed(396, 100, level, 8) for level in range(9)]).png())
