#!/usr/bin/env python3
"""Writes the players' runtime files of our own making into data/: small SWF movies
(frame size, one DoABC tag with an empty ABC block, one frame), the logo and the
HTML5 player's pictures. The scripts and style sheets are kept as text files."""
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
for module, colour in {"compass": (200, 60, 60, 255), "sound": (60, 200, 60, 255),
                       "speed": (60, 60, 200, 255)}.items():
    write("resource/%s/%s.png" % (module, module), square(8, colour))
