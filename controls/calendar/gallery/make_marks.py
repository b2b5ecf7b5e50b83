#!/usr/bin/env python3
"""Draws the two 12x12 entry marks of the day cells as 8-bit palette PNGs.

The top-left pixel is the background colour; the cells treat it as transparent.
Run from the repository root: python3 controls/calendar/gallery/make_marks.py
"""
import struct
import zlib

BELL = [  # reminder: a bell
    "............",
    ".....oo.....",
    "....oyyo....",
    "...oyyyyo...",
    "...oyyyyo...",
    "...oyyyyo...",
    "..oyyyyyyo..",
    "..oyyyyyyo..",
    ".oyyyyyyyyo.",
    ".oooooooooo.",
    ".....oo.....",
    "............",
]

CIRCLE = [  # repetition: two arrows chasing each other round a circle
    "...bbbbbb...",
    "..b......b..",
    ".b........b.",
    ".b.......bbb",
    ".b........b.",
    "............",
    "............",
    ".b........b.",
    "bbb.......b.",
    ".b........b.",
    "..b......b..",
    "...bbbbbb...",
]

PALETTE = {
    ".": (255, 255, 255),  # background, transparent in the cell
    "o": (120, 80, 0),     # bell outline
    "y": (250, 200, 40),   # bell body
    "b": (30, 90, 200),    # arrows
}


def write_png(path, rows):
    keys = list(PALETTE)
    plte = b"".join(bytes(PALETTE[k]) for k in keys)
    raw = b"".join(b"\x00" + bytes(keys.index(c) for c in row) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    ihdr = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 3, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"PLTE", plte)
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


if __name__ == "__main__":
    write_png("resources/termkal_rem.png", BELL)
    write_png("resources/termkal_ser.png", CIRCLE)
