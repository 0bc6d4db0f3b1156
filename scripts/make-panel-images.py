#!/usr/bin/env python3
"""Draws the edit-mode strip's pictures into src/panels/xpm/ as XPM files.

The back arrow (14x14, normal and disabled) and the captioned mode buttons: Flat and
Immersive (normal 80x22 grey with a white caption, selected 79x21 black on white, focus
79x21 grey with the caption and a small hand) and Edit map (88x25, black on white).
"""
import os
import struct
import zlib

FONT = {  # 5x7 glyphs, one string per row
    "F": ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "I": ["###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"],
    "l": ["##.", ".#.", ".#.", ".#.", ".#.", ".#.", "###"],
    "a": [".....", ".....", ".###.", "....#", ".####", "#...#", ".####"],
    "t": [".#..", ".#..", "####", ".#..", ".#..", ".#..", "..##"],
    "m": [".....", ".....", "##.#.", "#.#.#", "#.#.#", "#.#.#", "#.#.#"],
    "e": [".....", ".....", ".###.", "#...#", "#####", "#....", ".###."],
    "r": [".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."],
    "s": [".....", ".....", ".####", "#....", ".###.", "....#", "####."],
    "i": [".#.", "...", "##.", ".#.", ".#.", ".#.", "###"],
    "v": [".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "d": ["....#", "....#", ".####", "#...#", "#...#", "#...#", ".####"],
    "p": [".....", ".....", "####.", "#...#", "####.", "#....", "#...."],
    " ": ["..", "..", "..", "..", "..", "..", ".."],
}

HAND = [".##..", "#..#.", "#..##", "#...#", ".###."]


def canvas(width, height, fill):
    return [[fill] * width for _ in range(height)]


def text(px, caption, colour):
    """Centres the caption in the picture."""
    width = sum(len(FONT[c][0]) + 1 for c in caption) - 1
    x = (len(px[0]) - width) // 2
    y = (len(px) - 7) // 2
    for c in caption:
        glyph = FONT[c]
        for j, row in enumerate(glyph):
            for i, bit in enumerate(row):
                if bit == "#":
                    px[y + j][x + i] = colour
        x += len(glyph[0]) + 1


def border(px, colour):
    h, w = len(px), len(px[0])
    for i in range(w):
        px[0][i] = px[h - 1][i] = colour
    for j in range(h):
        px[j][0] = px[j][w - 1] = colour


def arrow(colour):
    px = canvas(14, 14, None)
    for j in range(14):
        for i in range(14):
            d = abs(j - 6.5)
            if (i >= 2 and i <= 6 and d <= i - 1.5) or (i > 6 and i <= 12 and d <= 2):
                px[j][i] = colour
    return px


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
    path = os.path.join(os.path.dirname(__file__), "..", "src", "panels", "xpm", name + ".xpm")
    with open(path, "w") as out:
        # Several sources in one unity batch may include the same picture.
        out.write("/* XPM */\n#pragma once\nstatic const char* const %s_xpm[] = {\n%s" % (name, body))


GREY = (128, 128, 128)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
DARK = (70, 70, 70)


def mode(prefix, caption):
    normal = canvas(80, 22, GREY)
    text(normal, caption, WHITE)
    write(prefix + "1", normal)
    selected = canvas(79, 21, WHITE)
    border(selected, DARK)
    text(selected, caption, BLACK)
    write(prefix + "2", selected)
    focus = canvas(79, 21, GREY)
    text(focus, caption, WHITE)
    for j, row in enumerate(HAND):
        for i, bit in enumerate(row):
            if bit == "#":
                focus[13 + j][71 + i] = BLACK
    write(prefix + "3", focus)


write("back0", arrow((40, 90, 170)))
write("back1", arrow((170, 170, 170)))
mode("flat", "Flat")
mode("immersive", "Immersive")
edit = canvas(88, 25, WHITE)
border(edit, DARK)
text(edit, "Edit map", BLACK)
write("Editmap", edit)

# The object list's 16x16 widget icons: a coloured tile with the widget's initials.
SMALL = {  # 3x5 glyphs
    "S": ["###", "#..", "###", "..#", "###"],
    "V": ["#.#", "#.#", "#.#", "#.#", ".#."],
    "M": ["#.#", "###", "###", "#.#", "#.#"],
    "O": ["###", "#.#", "#.#", "#.#", "###"],
    "B": ["##.", "#.#", "##.", "#.#", "##."],
    "C": ["###", "#..", "#..", "#..", "###"],
    "T": ["###", ".#.", ".#.", ".#.", ".#."],
    "L": ["#..", "#..", "#..", "#..", "###"],
    "F": ["###", "#..", "##.", "#..", "#.."],
    "I": ["###", ".#.", ".#.", ".#.", "###"],
    "H": ["#.#", "#.#", "###", "#.#", "#.#"],
    "P": ["##.", "#.#", "##.", "#..", "#.."],
    "A": [".#.", "#.#", "###", "#.#", "#.#"],
    "R": ["##.", "#.#", "##.", "#.#", "#.#"],
    "D": ["##.", "#.#", "#.#", "#.#", "##."],
    "3": ["###", "..#", ".##", "..#", "###"],
}

ICONS = [
    ("tool_Viewer0", (40, 90, 170), "SV"),
    ("tool_map0", (40, 130, 90), "MV"),
    ("tool_goolgemap0", (60, 140, 60), "OM"),
    ("tool_button0", (90, 90, 160), "B"),
    ("SpeedController0", (150, 90, 40), "SC"),
    ("yinliang1", (120, 60, 150), "S"),
    ("compass1", (170, 60, 50), "C"),
    ("tool_thumbnail0", (60, 120, 150), "TB"),
    ("tool_combobox0", (80, 110, 140), "CB"),
    ("tool_listbox0", (80, 100, 120), "LB"),
    ("tool_thumbnailflash1", (190, 80, 40), "FT"),
    ("tool_text0", (60, 60, 60), "T"),
    ("tool_stillimage0", (50, 140, 140), "I"),
    ("tool_TextArea0", (90, 90, 90), "TA"),
    ("tool_Hotspot0", (200, 120, 20), "H"),
    ("cushotspot1", (200, 90, 20), "PH"),
    ("tool_Radar0", (30, 150, 110), "R"),
    ("tool_Video0", (150, 40, 90), "V"),
    ("tool_flash0", (200, 60, 30), "F"),
    ("xingxing1", (210, 170, 20), "LF"),
    ("tool_3dsmodel0", (100, 70, 150), "3D"),
    ("WidgetNode", (110, 110, 110), "P"),
    ("tool_Pointer0", (50, 50, 50), "A"),
]


def icon(colour, letters):
    px = canvas(16, 16, None)
    for j in range(1, 15):
        for i in range(1, 15):
            if (i, j) not in ((1, 1), (14, 1), (1, 14), (14, 14)):
                px[j][i] = colour
    width = len(letters) * 4 - 1
    x = (16 - width) // 2
    for c in letters:
        for j, row in enumerate(SMALL[c]):
            for i, bit in enumerate(row):
                if bit == "#":
                    px[5 + j][x + i] = WHITE
        x += 4
    return px


for name, colour, letters in ICONS:
    write(name, icon(colour, letters))


# The tool palette's PNG pictures in data/resource/ (white is made transparent when loaded):
# the tile in its colour, in grey when disabled, and lighter under the pointer.
def write_png(name, px):
    raw = b"".join(b"\0" + bytes(v for c in row for v in (c or WHITE)) for row in px)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", len(px[0]), len(px), 8, 2, 0, 0, 0)
    path = os.path.join(os.path.dirname(__file__), "..", "data", "resource", name + ".png")
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                  + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def lighter(colour):
    return tuple((v + 255) // 2 for v in colour)


for prefix, (normal, disabled, focus), colour, letters in [
    ("SpeedController", (0, 1, 2), (150, 90, 40), "SC"),
    ("yinliang", (2, 3, 1), (120, 60, 150), "S"),
    ("tool_3dsmodel", (0, 1, 2), (100, 70, 150), "3D"),
]:
    write_png(prefix + str(normal), icon(colour, letters))
    write_png(prefix + str(disabled), icon((170, 170, 170), letters))
    write_png(prefix + str(focus), icon(lighter(colour), letters))
