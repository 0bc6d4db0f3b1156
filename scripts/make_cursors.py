#!/usr/bin/env python3
"""Writes the canvas's cursor pictures into data/resource: a cross at the hot spot and a
small coloured tile that tells the widget kinds apart. White is transparent."""
import os
import struct
import zlib

CURSORS = {
    "viewer_cur.png": (40, 120, 200), "map_cur.png": (40, 160, 80),
    "googlemap_cur.png": (220, 160, 40), "button_cur.png": (120, 120, 120),
    "thumbnail_cur.png": (160, 80, 160), "combobox.png": (60, 60, 160),
    "listbox.png": (60, 140, 140), "thumbnailflash.png": (200, 60, 60),
    "stillimage_cur.png": (90, 170, 220), "textarea_cur.png": (30, 30, 30),
    "hotspot_cur.png": (230, 90, 30), "radar_cur.png": (30, 200, 120),
    "video_cur.png": (130, 40, 40), "flash_cur.png": (240, 40, 40),
    "SpeedController.png": (100, 100, 40), "Sound.png": (40, 100, 100),
    "compass.png": (150, 110, 60), "GlareEffect.png": (250, 200, 30),
    "cushotspot.png": (200, 40, 140), "3dsmodel.png": (70, 70, 200),
}


def png(width, height, pixels):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def cursor(colour):
    size = 32
    pixels = [[(255, 255, 255)] * size for _ in range(size)]
    for i in range(13):
        pixels[6][i] = (0, 0, 0)
        pixels[i][6] = (0, 0, 0)
    for y in range(14, 28):
        for x in range(14, 30):
            edge = y in (14, 27) or x in (14, 29)
            pixels[y][x] = (0, 0, 0) if edge else colour
    return png(size, size, pixels)


def main():
    folder = os.path.join(os.path.dirname(__file__), "..", "data", "resource")
    for name, colour in CURSORS.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(cursor(colour))


if __name__ == "__main__":
    main()
