#!/usr/bin/env python3
"""Writes the card glyphs and the application icon as PNG and SVG files.

The glyphs are drawn here as pixel maps rather than rendered from a font, so
they stay crisp at 16 x 12 and look the same on every machine. For screens
with two or three device pixels to a window pixel the same marks are drawn a
second time as strokes and filled shapes in window pixels, and rasterised at
2x and 3x (the "@2x" and "@3x" files): a pixel map enlarged would show its
steps. Every PNG glyph is one colour inside a two-level mask, as the 16 x 12
ones are. The same strokes and shapes are written as SVG files too, which
the program draws at every other size, for the device pixels of the mark's
box. Run it once after changing a drawing and commit the files it writes.
Needs nothing beyond the Python standard library.
"""

import math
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


# The same marks as outlines, in window pixels of the 16 x 12 glyph box, for
# the 2x and 3x art. A value mark is a list of strokes, each a polyline drawn
# with a pen STROKE wide and round ends, placed like its pixel map at (1, 1); a
# suit mark is a union of polygons and circles.
STROKE = 1.6
SCALES = [2, 3]
SAMPLES = 4  # per device pixel and axis: a pixel is inked when half its samples are


def arc(cx, cy, rx, ry, start, end, steps=24):
    """Points of an elliptic arc; angles in degrees, 0 to the right, 90 down."""
    return [(cx + rx * math.cos(math.radians(start + (end - start) * i / steps)),
             cy + ry * math.sin(math.radians(start + (end - start) * i / steps)))
            for i in range(steps + 1)]


def ring(cx, cy, rx, ry):
    return arc(cx, cy, rx, ry, 0, 360, 40)


L, R, T, B = 0.8, 6.2, 0.8, 8.2  # the pen's path within a 7 x 9 value mark

VALUE_STROKES = {
    "3": [arc(3.5, 2.65, 2.6, 1.85, 200, 450), arc(3.5, 6.35, 2.7, 1.85, 270, 520),
          [(2.2, 4.5), (3.5, 4.5)]],
    "4": [[(4.7, B), (4.7, T), (L, 6.0), (R, 6.0)]],
    "5": [[(R, T), (1.3, T), (1.0, 4.0)], arc(3.35, 5.55, 2.85, 2.65, 212, 508)],
    "6": [ring(3.5, 5.75, 2.7, 2.45), arc(5.0, 5.75, 4.2, 4.95, 180, 262)],
    "7": [[(L, T), (R, T), (2.7, B)]],
    "8": [ring(3.5, 2.6, 2.35, 1.8), ring(3.5, 6.35, 2.7, 1.85)],
    "9": [ring(3.5, 3.25, 2.7, 2.45), arc(2.0, 3.25, 4.2, 4.95, 0, 82)],
    "10": [[(0.6, 2.2), (2.3, T), (2.3, B)], ring(8.6, 4.5, 2.6, 3.7)],
    "J": [[(3.0, T), (R, T)], [(5.0, T), (5.0, 6.0)], arc(2.9, 6.0, 2.1, 2.2, 0, 180)],
    "Q": [ring(3.5, 4.4, 2.7, 3.6), [(4.3, 6.0), (7.0, 8.9)]],
    "K": [[(1.0, T), (1.0, B)], [(R, T), (1.0, 5.4)], [(2.8, 3.9), (R, B)]],
    "A": [[(1.0, B), (1.0, 3.3)] + arc(3.5, 3.3, 2.5, 2.5, 180, 360) + [(6.0, B)],
          [(1.0, 5.6), (6.0, 5.6)]],
    "2": [arc(3.5, 3.0, 2.7, 2.2, 200, 380) + [(L, B), (R, B)]],
}

SUIT_SHAPES = {
    "diamond": {"polygons": [[(7.5, 0.0), (12.6, 5.5), (7.5, 11.0), (2.4, 5.5)]], "circles": []},
    "club": {"polygons": [[(7.0, 4.0), (8.0, 4.0), (8.4, 9.0), (10.0, 11.0), (5.0, 11.0),
                           (6.6, 9.0)]],
             "circles": [(7.5, 2.4, 2.4), (4.3, 6.0, 2.2), (10.7, 6.0, 2.2), (7.5, 6.0, 1.2)]},
    "heart": {"polygons": [[(2.3, 4.1), (12.7, 4.1), (7.5, 10.0)]],
              "circles": [(4.9, 2.85, 2.85), (10.1, 2.85, 2.85)]},
    "spade": {"polygons": [[(7.5, 0.0), (12.2, 5.2), (12.4, 6.6), (2.6, 6.6), (2.8, 5.2)],
                           [(7.5, 6.0), (9.4, 11.0), (5.6, 11.0)]],
              "circles": [(5.1, 6.5, 2.5), (9.9, 6.5, 2.5)]},
}


def near_polyline(x, y, points, reach):
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        dx, dy = x1 - x0, y1 - y0
        length = dx * dx + dy * dy
        t = 0.0 if length == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length))
        if (x - x0 - t * dx) ** 2 + (y - y0 - t * dy) ** 2 <= reach * reach:
            return True
    return False


def in_polygon(x, y, points):
    inside = False
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            inside = not inside
    return inside


def stroked(strokes, left, top):
    return lambda x, y: any(near_polyline(x - left, y - top, s, STROKE / 2) for s in strokes)


def filled(shape):
    return lambda x, y: (any(in_polygon(x, y, p) for p in shape["polygons"])
                         or any((x - cx) ** 2 + (y - cy) ** 2 <= r * r
                                for cx, cy, r in shape["circles"]))


def rasterised(inked, colour, scale):
    """The glyph box at scale device pixels per window pixel, inked where
    at least half of a pixel's samples fall inside the mark."""
    pixels = blank(GLYPH_W * scale, GLYPH_H * scale)
    steps = [(i + 0.5) / SAMPLES for i in range(SAMPLES)]
    for py in range(GLYPH_H * scale):
        for px in range(GLYPH_W * scale):
            hits = sum(inked((px + sx) / scale, (py + sy) / scale) for sx in steps for sy in steps)
            if 2 * hits >= SAMPLES * SAMPLES:
                pixels[py][px] = colour
    return pixels

def svg_number(value):
    return f"{value:.4f}".rstrip("0").rstrip(".")


def svg_points(points, left=0, top=0):
    return " ".join(f"{svg_number(x + left)},{svg_number(y + top)}" for x, y in points)


def svg_colour(colour):
    return "#{:02x}{:02x}{:02x}".format(*colour[:3])


def svg(body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{GLYPH_W}" height="{GLYPH_H}" '
            f'viewBox="0 0 {GLYPH_W} {GLYPH_H}">\n{body}</svg>\n')


def stroked_svg(strokes, colour, left, top):
    """The strokes as the 2x and 3x art draws them: a pen STROKE wide with
    round ends and joins, placed at (left, top)."""
    lines = "".join(f'  <polyline points="{svg_points(s, left, top)}"/>\n' for s in strokes)
    return svg(f'<g fill="none" stroke="{svg_colour(colour)}" stroke-width="{STROKE}" '
               f'stroke-linecap="round" stroke-linejoin="round">\n{lines}</g>\n')


def filled_svg(shape, colour):
    parts = "".join(f'  <polygon points="{svg_points(p)}"/>\n' for p in shape["polygons"])
    parts += "".join(f'  <circle cx="{svg_number(cx)}" cy="{svg_number(cy)}" r="{svg_number(r)}"/>\n'
                     for cx, cy, r in shape["circles"])
    return svg(f'<g fill="{svg_colour(colour)}" stroke="none">\n{parts}</g>\n')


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
            stem = f"value-{index * len(VALUES) + position:02d}-{colour_name}-{name}"
            write_png(glyphs / f"{stem}.png", glyph(drawing, colour, 1, 1))
            for scale in SCALES:
                write_png(glyphs / f"{stem}@{scale}x.png",
                          rasterised(stroked(VALUE_STROKES[name], 1, 1), colour, scale))
            (glyphs / f"{stem}.svg").write_text(stroked_svg(VALUE_STROKES[name], colour, 1, 1))
    for number, (name, colour, drawing) in enumerate(SUITS):
        stem = f"suit-{number}-{name}"
        write_png(glyphs / f"{stem}.png", glyph(drawing, colour, 2, 0))
        for scale in SCALES:
            write_png(glyphs / f"{stem}@{scale}x.png",
                      rasterised(filled(SUIT_SHAPES[name]), colour, scale))
        (glyphs / f"{stem}.svg").write_text(filled_svg(SUIT_SHAPES[name], colour))
    icons = here / "icons"
    icons.mkdir(exist_ok=True)
    for size in ICON_SIZES:
        write_png(icons / f"org.quillmoor.Quillmoor-{size}.png", icon(size))


if __name__ == "__main__":
    main()
