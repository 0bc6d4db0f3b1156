#!/usr/bin/env python3
"""Writes the scroll-button pictures of a vertical thumbnail bar into data/resource/:
thumbnailtop1-3.gif and thumbnailbottom1-3.gif, an arrow up or down on a rounded plate,
one colour per state (normal, mouse over, pressed)."""
import os
import struct

ROOT = os.path.join(os.path.dirname(__file__), "..", "data", "resource")
WIDTH, HEIGHT = 40, 16
STATES = [(70, 74, 84), (96, 130, 190), (40, 60, 110)]


def lzw_literal(pixels):
    # Two-bit colours, three-bit codes: a clear code before every second pixel keeps the
    # code width fixed, so no table is needed.
    clear, end = 4, 5
    codes = []
    for i in range(0, len(pixels), 2):
        codes.append(clear)
        codes.extend(pixels[i:i + 2])
    codes.append(end)
    out, acc, count = bytearray(), 0, 0
    for code in codes:
        acc |= code << count
        count += 3
        while count >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            count -= 8
    if count:
        out.append(acc & 0xFF)
    blocks = b""
    for i in range(0, len(out), 255):
        chunk = bytes(out[i:i + 255])
        blocks += bytes([len(chunk)]) + chunk
    return bytes([2]) + blocks + b"\0"


def gif(pixels, plate):
    palette = bytes([0, 0, 0]) + bytes(plate) + bytes([235, 235, 235, 0, 0, 0])
    header = b"GIF89a" + struct.pack("<HHBBB", WIDTH, HEIGHT, 0x81, 0, 0) + palette
    transparent = b"\x21\xf9\x04\x01\x00\x00\x00\x00"
    image = b"," + struct.pack("<HHHHB", 0, 0, WIDTH, HEIGHT, 0)
    return header + transparent + image + lzw_literal(pixels) + b";"


def arrow(up):
    pixels = []
    for y in range(HEIGHT):
        for x in range(WIDTH):
            inside = 1 <= y < HEIGHT - 1 and 1 <= x < WIDTH - 1
            corner = (y in (1, HEIGHT - 2)) and (x in (1, WIDTH - 2))
            colour = 1 if inside and not corner else 0
            row = y - 4 if up else HEIGHT - 5 - y
            if 0 <= row < 8 and abs(x - WIDTH // 2 + 0.5) <= row + 0.5:
                colour = 2
            pixels.append(colour)
    return pixels


for side, up in (("top", True), ("bottom", False)):
    for state, plate in enumerate(STATES, start=1):
        with open(os.path.join(ROOT, "thumbnail%s%d.gif" % (side, state)), "wb") as f:
            f.write(gif(arrow(up), plate))
