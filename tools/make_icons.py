#!/usr/bin/env python3
"""Draws the program's icon: the Sun with one planet on its orbit and a few
stars, in the colours of the emulated EGA display, on a dark blue tile.

Writes data/icons/orramund.svg and data/icons/icon-N.png for the sizes
the desktop's hicolor theme uses and those a web app's manifest asks for
(the web page installs with them), from one description of the shapes, so the
picture and the vector file always agree. Run from the repository root; it
needs only Python's standard library."""
import math
import struct
import zlib

SIZES = (16, 24, 32, 48, 64, 128, 256)
WEB_SIZES = (192, 512)  # a browser installs a web app with these
# Shapes in a 64-unit square: (kind, parameters, colour).
TILE = ("tile", (2, 2, 60, 60, 10), (0x00, 0x00, 0xAA))
ORBIT = ("ring", (32, 33, 25, 12, 2.2), (0x55, 0xFF, 0xFF))
SUN = ("disc", (32, 33, 9), (0xFF, 0xFF, 0x55))
PLANET = ("disc", (51.5, 40.5, 4.5), (0x55, 0xFF, 0x55))
STARS = [("disc", (x, y, r), (0xFF, 0xFF, 0xFF)) for x, y, r in
         ((12, 12, 1.6), (50, 11, 1.3), (18, 53, 1.3), (44, 56, 1.1), (7, 47, 1.0))]
SHAPES = [TILE, ORBIT, SUN, PLANET] + STARS


def inside(shape, x, y):
    kind, p, _ = shape
    if kind == "disc":
        cx, cy, r = p
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    if kind == "ring":
        cx, cy, rx, ry, width = p
        # Distance from the ellipse, measured along its normal to first order.
        u, v = (x - cx) / rx, (y - cy) / ry
        f = math.hypot(u, v)
        if f == 0:
            return False
        grad = math.hypot(u / rx, v / ry) / f
        return abs(f - 1) / grad <= width / 2
    if kind == "tile":
        x0, y0, w, h, r = p
        qx = min(max(x, x0 + r), x0 + w - r)
        qy = min(max(y, y0 + r), y0 + h - r)
        return (x - qx) ** 2 + (y - qy) ** 2 <= r * r and x0 <= x <= x0 + w and y0 <= y <= y0 + h
    raise ValueError(kind)


def render(size, samples=4):
    rows = []
    scale = 64 / size
    for py in range(size):
        row = bytearray()
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) * scale
                    y = (py + (sy + 0.5) / samples) * scale
                    colour = None
                    for shape in SHAPES:  # later shapes lie on top
                        if inside(shape, x, y):
                            colour = shape[2]
                    if colour:
                        acc[0] += colour[0]; acc[1] += colour[1]; acc[2] += colour[2]; acc[3] += 255
            n = samples * samples
            alpha = acc[3] / n
            if alpha == 0:
                row += bytes(4)
            else:
                cover = acc[3] / 255
                row += bytes(round(c / cover) for c in acc[:3]) + bytes([round(alpha)])
        rows.append(bytes(row))
    return rows


def png(size, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    raw = b"".join(b"\0" + r for r in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def svg():
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">']
    for kind, p, (r, g, b) in SHAPES:
        fill = f"#{r:02X}{g:02X}{b:02X}"
        if kind == "tile":
            x, y, w, h, rad = p
            parts.append(f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rad}" fill="{fill}"/>')
        elif kind == "ring":
            cx, cy, rx, ry, width = p
            parts.append(f'  <ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="none" '
                         f'stroke="{fill}" stroke-width="{width}"/>')
        else:
            cx, cy, rad = p
            parts.append(f'  <circle cx="{cx}" cy="{cy}" r="{rad}" fill="{fill}"/>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def main():
    with open("data/icons/orramund.svg", "w") as out:
        out.write(svg())
    for size in SIZES + WEB_SIZES:
        with open(f"data/icons/icon-{size}.png", "wb") as out:
            out.write(png(size, render(size)))


if __name__ == "__main__":
    main()
