#!/usr/bin/env python3
"""Draws the soft light sprites (round and oval glows) as PNG strips under assets/art/lights/,
and the grass field's blades (four frames of 8 x 12) as assets/art/scenery/sGrass.png.

  tools/make_light_art.py

Each glow is white with an alpha that falls smoothly from the centre to the edge, so an additive
draw brightens the light map most at the centre. Run it again after changing a size below.
"""
import math
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "art", "lights")

# name: (width, height, peak alpha 0..1, colour (r, g, b))
GLOWS = {
    "sLightPost": (96, 96, 1.0, (255, 236, 190)),
    "sLightPostBroken": (96, 96, 1.0, (255, 236, 190)),
    "sLightPostColored": (96, 96, 1.0, (255, 255, 255)),
    "sLightLantern": (112, 112, 1.0, (255, 220, 160)),
    "sLightSpot": (64, 64, 0.8, (255, 255, 255)),
    "sTreeLight": (128, 64, 0.9, (200, 210, 255)),
    "sTreeLight1": (128, 64, 0.9, (255, 255, 255)),
    "sLightVent": (48, 32, 1.0, (255, 255, 255)),
}


def png(width, height, rows):
    raw = b"".join(b"\x00" + bytes(r) for r in rows)
    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def glow(width, height, peak, colour):
    rows = []
    cx, cy = width / 2, height / 2
    for y in range(height):
        row = []
        for x in range(width):
            d = math.hypot((x + 0.5 - cx) / cx, (y + 0.5 - cy) / cy)
            k = max(0.0, 1.0 - d)
            a = int(round(255 * peak * k * k * (3 - 2 * k)))
            row += [colour[0], colour[1], colour[2], a]
        rows.append(row)
    return png(width, height, rows)


def blades():
    """Four tufts of two or three blades, dark green at the root and lighter at the tips."""
    w, h, frames = 8, 12, 4
    shapes = [[(1, 0.5), (4, -0.3), (6, 0.4)], [(2, 0.2), (5, 0.6)], [(1, -0.2), (3, 0.3), (6, -0.5)],
              [(3, -0.4), (5, 0.2)]]
    rows = [[0] * (w * frames * 4) for _ in range(h)]
    for f, tuft in enumerate(shapes):
        for root, lean in tuft:
            for y in range(h):
                x = int(round(root + lean * (h - 1 - y)))
                if 0 <= x < w:
                    k = y / (h - 1)
                    g = int(90 + 80 * (1 - k))
                    px = (f * w + x) * 4
                    rows[y][px:px + 4] = [40, g, 36, 255]
    return png(w * frames, h, rows)


def main():
    scenery = os.path.join(ROOT, "assets", "art", "scenery")
    os.makedirs(scenery, exist_ok=True)
    with open(os.path.join(scenery, "sGrass.png"), "wb") as f:
        f.write(blades())
    os.makedirs(OUT, exist_ok=True)
    for name, (w, h, peak, colour) in GLOWS.items():
        with open(os.path.join(OUT, name + ".png"), "wb") as f:
            f.write(glow(w, h, peak, colour))


if __name__ == "__main__":
    main()
