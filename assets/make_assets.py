#!/usr/bin/env python3
"""Writes the card glyphs and the application icon as PNG files.

The glyphs are drawn here as pixel maps rather than rendered from a font, so
they stay crisp at 16 x 12 and look the same on every machine. Run it once
after changing a drawing and commit the PNG files it writes; the program only
reads the PNGs. Needs nothing beyond the Python standard library.
"""

import pathlib
import struct
import zlib

GLYPH_W, GLYPH_H = 16, 12
BLACK = (0, 0, 0, 255)
RED = (255, 0, 0, 255)
WHITE = (255, 255, 255, 255)
BLUE = (0, 0, 255, 255)
CLEAR = (0, 0, 0, 0)

# The value marks in the order of the value glyph list: 3 .. 10, J, Q, K, A, 2.
VALUES = [
    ("3", """
.#####.
##...##
.....##
....##.
..###..
....##.
.....##
##...##
.#####.
"""),
    ("4", """
....##.
...###.
..####.
.##.##.
##..##.
#######
....##.
....##.
....##.
"""),
    ("5", """
#######
##.....
##.....
######.
.....##
.....##
.....##
##...##
.#####.
"""),
    ("6", """
..####.
.##....
##.....
######.
##...##
##...##
##...##
##...##
.#####.
"""),
    ("7", """
#######
.....##
....##.
....##.
...##..
...##..
..##...
..##...
..##...
"""),
    ("8", """
.#####.
##...##
##...##
##...##
.#####.
##...##
##...##
##...##
.#####.
"""),
    ("9", """
.#####.
##...##
##...##
##...##
##...##
.######
.....##
....##.
.####..
"""),
    ("10", """
..##..#####.
.###.##...##
####.##...##
..##.##...##
..##.##...##
..##.##...##
..##.##...##
..##.##...##
..##..#####.
"""),
    ("J", """
...####
....##.
....##.
....##.
....##.
....##.
##..##.
##..##.
.####..
"""),
    ("Q", """
.#####..
##...##.
##...##.
##...##.
##...##.
##.#.##.
##..###.
.######.
......##
"""),
    ("K", """
##...##
##..##.
##.##..
####...
###....
####...
##.##..
##..##.
##...##
"""),
    ("A", """
..###..
.##.##.
##...##
##...##
##...##
#######
##...##
##...##
##...##
"""),
    ("2", """
.#####.
##...##
.....##
....##.
...##..
..##...
.##....
##.....
#######
"""),
]

# The suit marks in the order of the suit glyph list, with their colours.
SUITS = [
    ("diamond", RED, """
.....#.....
....###....
...#####...
..#######..
.#########.
###########
.#########.
..#######..
...#####...
....###....
.....#.....
"""),
    ("club", BLACK, """
....###....
...#####...
...#####...
....###....
.##..#..##.
###########
###########
.##..#..##.
.....#.....
....###....
...#####...
"""),
    ("heart", RED, """
.###...###.
#####.#####
###########
###########
###########
.#########.
..#######..
...#####...
....###....
.....#.....
"""),
    ("spade", BLACK, """
.....#.....
....###....
...#####...
..#######..
.#########.
###########
###########
.###.#.###.
.....#.....
....###....
...#####...
"""),
]

ICON_SIZES = [16, 24, 32, 48, 64, 128, 256]


def rows_of(drawing):
    return [row for row in drawing.strip("\n").split("\n")]


def blank(width, height, colour=CLEAR):
    return [[colour] * width for _ in range(height)]


def stamp(pixels, drawing, colour, left, top):
    for y, row in enumerate(rows_of(drawing)):
        for x, mark in enumerate(row):
            if mark == "#":
                pixels[top + y][left + x] = colour


def glyph(drawing, colour, left, top):
    pixels = blank(GLYPH_W, GLYPH_H)
    stamp(pixels, drawing, colour, left, top)
    return pixels


def write_png(path, pixels):
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\x00" + b"".join(bytes(p) for p in row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
           + chunk(b"IEND", b""))
    path.write_bytes(png)


def fill_card(pixels, left, top, width, height, face, border):
    for y in range(top, top + height):
        for x in range(left, left + width):
            edge = (x - left < border or left + width - 1 - x < border or y - top < border
                    or top + height - 1 - y < border)
            pixels[y][x] = BLACK if edge else face


def icon(size):
    """A blue card back behind a white card showing a red heart."""
    pixels = blank(size, size)
    border = max(1, size // 32)
    card_w, card_h = round(size * 0.62), round(size * 0.86)
    fill_card(pixels, round(size * 0.04), round(size * 0.02), card_w, card_h, BLUE, border)
    face_left, face_top = size - card_w - round(size * 0.04), size - card_h - round(size * 0.02)
    fill_card(pixels, face_left, face_top, card_w, card_h, WHITE, border)
    heart = rows_of(SUITS[2][2])
    scale = max(1, (card_w - 4 * border) // len(heart[0]))
    mark_w, mark_h = len(heart[0]) * scale, len(heart) * scale
    left = face_left + (card_w - mark_w) // 2
    top = face_top + (card_h - mark_h) // 2
    for y, row in enumerate(heart):
        for x, mark in enumerate(row):
            if mark == "#":
                for dy in range(scale):
                    for dx in range(scale):
                        pixels[top + y * scale + dy][left + x * scale + dx] = RED
    return pixels


def main():
    here = pathlib.Path(__file__).resolve().parent
    glyphs = here / "glyphs"
    glyphs.mkdir(exist_ok=True)
    for index, (colour_name, colour) in enumerate([("black", BLACK), ("red", RED)]):
        for position, (name, drawing) in enumerate(VALUES):
            number = index * len(VALUES) + position
            write_png(glyphs / f"value-{number:02d}-{colour_name}-{name}.png",
                      glyph(drawing, colour, 1, 1))
    for number, (name, colour, drawing) in enumerate(SUITS):
        write_png(glyphs / f"suit-{number}-{name}.png", glyph(drawing, colour, 2, 0))
    icons = here / "icons"
    icons.mkdir(exist_ok=True)
    for size in ICON_SIZES:
        write_png(icons / f"org.quillmoor.Quillmoor-{size}.png", icon(size))


if __name__ == "__main__":
    main()
