"""Writes a picture of at most four colours as GIF bytes: rows of palette indices."""
import struct


def _lzw_literal(pixels):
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


def gif_bytes(rows, palette, transparent=None):
    """`palette` holds up to four (r, g, b) colours; `transparent`, when given, is the index
    of the colour that shows what lies behind."""
    height, width = len(rows), len(rows[0])
    colours = (list(palette) + [(0, 0, 0)] * 4)[:4]
    header = b"GIF89a" + struct.pack("<HHBBB", width, height, 0x81, 0, 0) + \
        b"".join(bytes(c) for c in colours)
    control = b"" if transparent is None else \
        b"\x21\xf9\x04\x01\x00\x00" + bytes([transparent]) + b"\x00"
    image = b"," + struct.pack("<HHHHB", 0, 0, width, height, 0)
    pixels = [index for row in rows for index in row]
    return header + control + image + _lzw_literal(pixels) + b";"
