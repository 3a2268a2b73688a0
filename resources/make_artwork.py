#!/usr/bin/env python3
"""Draws the installer's artwork and writes it beside this script:
myIcon.ico (16, 24, 32 and 48 px) and the 24 x 24 button images img24OK.ico and
img24Cancel.ico, every image 32-bit colour with alpha (RGBA), PNG-compressed.
The button images are icons too: Windows loads them with LoadImage, which
decodes a PNG-compressed icon image without COM.

Standard library only. Shapes are described in unit coordinates (0..1, y
down) and rendered at each size with 4 x 4 supersampling, so every size is
drawn for itself rather than scaled from another. Run it again after changing
a shape and commit the files it writes.
"""

import math
import os
import struct
import zlib

SAMPLES = 4


def hex_colour(text, alpha=1.0):
    return (int(text[1:3], 16) / 255, int(text[3:5], 16) / 255, int(text[5:7], 16) / 255, alpha)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


# Shapes: functions of (x, y) that tell whether the point lies inside.

def rounded_rect(x0, y0, x1, y1, r):
    def inside(x, y):
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return x0 <= x <= x1 and y0 <= y <= y1 and (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def polygon(points):
    def inside(x, y):
        hit = False
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                hit = not hit
        return hit
    return inside


def stroke(points, width):
    """A polyline of the given width with round joins and caps."""
    half = width / 2

    def distance(px, py, ax, ay, bx, by):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
        return math.hypot(px - ax - t * dx, py - ay - t * dy)

    segments = list(zip(points, points[1:]))
    return lambda x, y: any(distance(x, y, *a, *b) <= half for a, b in segments)


class Canvas:
    def __init__(self, size):
        self.size = size
        self.pixels = [(0.0, 0.0, 0.0, 0.0)] * (size * size)  # straight RGBA

    def fill(self, inside, colour):
        """Paints the shape over the canvas; colour is RGBA or a function of y."""
        n = self.size
        for py in range(n):
            for px in range(n):
                hits = 0
                for sy in range(SAMPLES):
                    for sx in range(SAMPLES):
                        if inside((px + (sx + 0.5) / SAMPLES) / n, (py + (sy + 0.5) / SAMPLES) / n):
                            hits += 1
                if hits:
                    c = colour((py + 0.5) / n) if callable(colour) else colour
                    self.blend(py * n + px, c, hits / (SAMPLES * SAMPLES))

    def blend(self, index, colour, coverage):
        r, g, b, a = colour
        a *= coverage
        dr, dg, db, da = self.pixels[index]
        out_a = a + da * (1 - a)
        if out_a == 0:
            return
        self.pixels[index] = tuple((s * a + d * da * (1 - a)) / out_a for s, d in ((r, dr), (g, dg), (b, db))) + (out_a,)

    def rgba_rows(self):
        """Rows top to bottom as bytes R, G, B, A."""
        n = self.size
        to8 = lambda v: max(0, min(255, round(v * 255)))
        return [bytes(to8(v) for p in self.pixels[y * n:(y + 1) * n] for v in p) for y in range(n)]


def draw_icon(size):
    c = Canvas(size)
    top, bottom = hex_colour("#3B82F6"), hex_colour("#1E3A8A")
    c.fill(rounded_rect(0.04, 0.04, 0.96, 0.96, 0.18), lambda y: mix(top, bottom, y))
    # The register's sheet with a folded corner.
    c.fill(polygon([(0.22, 0.14), (0.60, 0.14), (0.74, 0.28), (0.74, 0.84), (0.22, 0.84)]), hex_colour("#FFFFFF"))
    c.fill(polygon([(0.60, 0.14), (0.74, 0.28), (0.60, 0.28)]), hex_colour("#BFD3F2"))
    for i, right in enumerate((0.64, 0.64, 0.52)):
        y = 0.36 + i * 0.13
        c.fill(rounded_rect(0.31, y, right, y + 0.06, 0.03), hex_colour("#93A8C8"))
    # The install badge: a green disc with a downward arrow.
    c.fill(circle(0.72, 0.72, 0.25), hex_colour("#FFFFFF"))
    c.fill(circle(0.72, 0.72, 0.21), lambda y: mix(hex_colour("#22C55E"), hex_colour("#15803D"), y))
    c.fill(polygon([(0.675, 0.57), (0.765, 0.57), (0.765, 0.70), (0.83, 0.70), (0.72, 0.84), (0.61, 0.70),
                    (0.675, 0.70)]), hex_colour("#FFFFFF"))
    return c


def draw_button_image(disc_top, disc_bottom, mark):
    c = Canvas(24)
    c.fill(circle(0.5, 0.5, 0.46), lambda y: mix(hex_colour(disc_top), hex_colour(disc_bottom), y))
    for points in mark:
        c.fill(stroke(points, 0.13), hex_colour("#FFFFFF"))
    return c


def png_bytes(canvas):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    raw = b"".join(b"\x00" + row for row in canvas.rgba_rows())  # filter type 0 on every row
    header = struct.pack(">IIBBBBB", canvas.size, canvas.size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def ico_bytes(canvases):
    """An icon file whose images are PNG-compressed 32-bit RGBA (Vista's form,
    a quarter of the size of the same images as DIBs with their masks)."""
    images = [(c.size, png_bytes(c)) for c in canvases]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for n, data in images:
        out += struct.pack("<BBBBHHII", n % 256, n % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return out + b"".join(data for _, data in images)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    files = {
        "myIcon.ico": ico_bytes([draw_icon(n) for n in (16, 24, 32, 48)]),
        "img24OK.ico": ico_bytes([draw_button_image("#34D058", "#15803D",
                                                    [[(0.27, 0.52), (0.43, 0.68), (0.73, 0.35)]])]),
        "img24Cancel.ico": ico_bytes([draw_button_image("#F87171", "#B91C1C",
                                                        [[(0.34, 0.34), (0.66, 0.66)], [(0.66, 0.34), (0.34, 0.66)]])]),
    }
    for name, data in files.items():
        with open(os.path.join(here, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
