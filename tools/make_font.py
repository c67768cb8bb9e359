#!/usr/bin/env python3
"""Generates platform/font_data.cpp: the 256 CP437 glyphs at 8x8, 8x14 and 8x16.

The glyphs come from Debian's console-setup-linux fonts Uni2-VGA8, Uni2-VGA14
and Uni2-VGA16 (PSF1 files with a Unicode table; the package's copyright file
says the console fonts are public domain). Each CP437 byte is turned into its
Unicode character by the table below and looked up in the font's Unicode
table. A character a font lacks is taken from another height of the same
family and rescaled; the sign infinity at 8 and 14 lines and the Greek letters
at 8 lines (which the 8-line font files under other shapes) are drawn here by
hand, and the box-drawing characters with double lines (which the fonts only give
as single lines) are drawn from a table of their arms.

Usage: tools/make_font.py [output path]   (default: platform/font_data.cpp)
"""
import gzip
import pathlib
import sys

FONT_DIR = pathlib.Path("/usr/share/consolefonts")
HEIGHTS = (8, 14, 16)

# CP437 0-31 and 127 as the PC shows them (graphic symbols, not controls).
LOW_SYMBOLS = [
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
]
HOUSE = 0x2302

# CP437 128-255.
HIGH = [
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
]


def unicode_of(byte):
    if byte < 32:
        return LOW_SYMBOLS[byte]
    if byte == 127:
        return HOUSE
    if byte < 127:
        return byte
    return HIGH[byte - 128]


# Hand-drawn glyphs for characters a font lacks, by height: rows top to bottom,
# '#' lit. The infinity sign is drawn in the style of the fonts' own letters.
# The 8-line font files most of the Greek letters of the code page under
# other shapes (alpha as sharp s, delta as sigma, box pieces elsewhere), so
# those are drawn here in the style of the 14-line ones.
HAND_DRAWN = {
    (8, 0x03B1): [
        "........",
        "........",
        ".###.##.",
        "##.###..",
        "##..##..",
        "##.###..",
        ".###.##.",
        "........",
    ],
    (8, 0x0393): [
        "#######.",
        "##...##.",
        "##......",
        "##......",
        "##......",
        "##......",
        "##......",
        "........",
    ],
    (8, 0x03C0): [
        "........",
        "#######.",
        ".##.##..",
        ".##.##..",
        ".##.##..",
        ".##.##..",
        ".##.##..",
        "........",
    ],
    (8, 0x03A3): [
        "#######.",
        "##...##.",
        ".##.....",
        "..##....",
        ".##.....",
        "##...##.",
        "#######.",
        "........",
    ],
    (8, 0x03C3): [
        "........",
        "........",
        ".######.",
        "##.##...",
        "##.##...",
        "##.##...",
        ".###....",
        "........",
    ],
    (8, 0x03C4): [
        "........",
        ".###.##.",
        "##.###..",
        "...##...",
        "...##...",
        "...##...",
        "...##...",
        "........",
    ],
    (8, 0x03A6): [
        "######..",
        "..##....",
        ".####...",
        "##..##..",
        "##..##..",
        ".####...",
        "..##....",
        "######..",
    ],
    (8, 0x0398): [
        "..###...",
        ".##.##..",
        "##...##.",
        "#######.",
        "##...##.",
        ".##.##..",
        "..###...",
        "........",
    ],
    (8, 0x03A9): [
        "..###...",
        ".##.##..",
        "##...##.",
        "##...##.",
        ".##.##..",
        ".##.##..",
        "###.###.",
        "........",
    ],
    (8, 0x03B4): [
        "..####..",
        ".##.....",
        "..##....",
        ".#####..",
        "##..##..",
        "##..##..",
        ".####...",
        "........",
    ],
    (8, 0x03C6): [
        "........",
        "........",
        ".######.",
        "##.##.##",
        "##.##.##",
        ".######.",
        "...##...",
        "........",
    ],
    (8, 0x03B5): [
        "..####..",
        ".##.....",
        "##......",
        "#####...",
        "##......",
        ".##.....",
        "..####..",
        "........",
    ],
    (8, 0x221E): [
        "........",
        "........",
        ".##.##..",
        "#..#..#.",
        "#..#..#.",
        ".##.##..",
        "........",
        "........",
    ],
    (14, 0x221E): [
        "........",
        "........",
        "........",
        "........",
        ".##.##..",
        "#..#..#.",
        "#..#..#.",
        "#..#..#.",
        ".##.##..",
        "........",
        "........",
        "........",
        "........",
        "........",
    ],
}


def read_psf1(path):
    data = gzip.decompress(path.read_bytes())
    if data[0:2] != b"\x36\x04":
        raise SystemExit(f"{path}: not a PSF1 font")
    mode, height = data[2], data[3]
    count = 512 if mode & 1 else 256
    glyphs = [data[4 + i * height: 4 + (i + 1) * height] for i in range(count)]
    table = {}
    if mode & 2:
        pos, glyph = 4 + count * height, 0
        in_sequence = False
        while pos + 1 < len(data) and glyph < count:
            value = data[pos] | data[pos + 1] << 8
            pos += 2
            if value == 0xFFFF:
                glyph, in_sequence = glyph + 1, False
            elif value == 0xFFFE:
                in_sequence = True
            elif not in_sequence:
                table.setdefault(value, glyph)
    return height, glyphs, table


# Characters some fonts file under a near twin: the solid pointers.
ALTERNATES = {0x25BA: 0x25B6, 0x25C4: 0x25C0}


def lookup(font, code):
    _, glyphs, table = font
    for candidate in (code, ALTERNATES.get(code)):
        if candidate in table:
            return list(glyphs[table[candidate]])
    return None


def resample(rows, height):
    """Scales a glyph to another height: each new row is the OR of the old
    rows it covers, so thin strokes survive a shrink."""
    source = len(rows)
    out = []
    for i in range(height):
        first = i * source // height
        last = max(first + 1, (i + 1) * source // height)
        value = 0
        for r in rows[first:last]:
            value |= r
        out.append(value)
    return out


# The box-drawing characters as their four arms (up, down, left, right):
# 0 none, 1 single, 2 double. The fonts only approximate the double lines by
# single ones, so the characters with a double arm are drawn here.
BOX_ARMS = {
    0xB5: (1, 1, 2, 0), 0xB6: (2, 2, 1, 0), 0xB7: (0, 2, 1, 0), 0xB8: (0, 1, 2, 0),
    0xB9: (2, 2, 2, 0), 0xBA: (2, 2, 0, 0), 0xBB: (0, 2, 2, 0), 0xBC: (2, 0, 2, 0),
    0xBD: (2, 0, 1, 0), 0xBE: (1, 0, 2, 0), 0xC6: (1, 1, 0, 2), 0xC7: (2, 2, 0, 1),
    0xC8: (2, 0, 0, 2), 0xC9: (0, 2, 0, 2), 0xCA: (2, 0, 2, 2), 0xCB: (0, 2, 2, 2),
    0xCC: (2, 2, 0, 2), 0xCD: (0, 0, 2, 2), 0xCE: (2, 2, 2, 2), 0xCF: (1, 0, 2, 2),
    0xD0: (2, 0, 1, 1), 0xD1: (0, 1, 2, 2), 0xD2: (0, 2, 1, 1), 0xD3: (2, 0, 0, 1),
    0xD4: (1, 0, 0, 2), 0xD5: (0, 1, 0, 2), 0xD6: (0, 2, 0, 1), 0xD7: (2, 2, 1, 1),
    0xD8: (1, 1, 2, 2),
}


def box_glyph(height, middle, arms):
    """Draws a box character in the style of the fonts' single lines: a single
    horizontal line on row `middle`, a single vertical one in columns 3-4;
    double lines one row above and below the middle, and in columns 2-3 and
    5-6. Double arms are drawn as bands whose inner line is then cleared;
    single arms are drawn last, through the cell when both of a pair are
    there, else to the near double stroke of a tee or the far one of a corner."""
    up, down, left, right = arms
    top, bottom = middle - 1, middle + 1
    lit = [[False] * 8 for _ in range(height)]

    def fill(x0, x1, y0, y1, value=True):
        for y in range(max(y0, 0), min(y1, height - 1) + 1):
            for x in range(max(x0, 0), min(x1, 7) + 1):
                lit[y][x] = value

    vertical_double = up == 2 or down == 2
    horizontal_double = left == 2 or right == 2
    # Double bands.
    if left == 2:
        fill(0, 6 if vertical_double else 4, top, bottom)
    if right == 2:
        fill(2 if vertical_double else 3, 7, top, bottom)
    if up == 2:
        fill(2, 6, 0, bottom if horizontal_double else middle)
    if down == 2:
        fill(2, 6, top if horizontal_double else middle, height - 1)
    # Their inner lines.
    if left == 2:
        fill(0, 4, middle, middle, False)
    if right == 2:
        fill(4, 7, middle, middle, False)
    if up == 2:
        fill(4, 4, 0, middle, False)
    if down == 2:
        fill(4, 4, middle, height - 1, False)

    # Single arms.
    if left == 1 or right == 1:
        if left == 1 and right == 1:
            fill(0, 7, middle, middle)
        else:
            both = up == 2 and down == 2
            if left == 1:
                end = 4 if not vertical_double else (3 if both else 6)
                fill(0, end, middle, middle)
            if right == 1:
                start = 3 if not vertical_double else (5 if both else 2)
                fill(start, 7, middle, middle)
    if up == 1 or down == 1:
        if up == 1 and down == 1:
            fill(3, 4, 0, height - 1)
        else:
            both = left == 2 and right == 2
            if up == 1:
                end = middle if not horizontal_double else (top if both else bottom)
                fill(3, 4, 0, end)
            if down == 1:
                start = middle if not horizontal_double else (bottom if both else top)
                fill(3, 4, start, height - 1)
    return [int("".join("1" if b else "0" for b in row), 2) for row in lit]


def middle_row(font):
    """The row of the font's own single horizontal line."""
    rows = lookup(font, 0x2500)
    return rows.index(0xFF)


def glyph_rows(fonts, height, byte, missing):
    code = unicode_of(byte)
    if byte in BOX_ARMS:
        return box_glyph(height, middle_row(fonts[height]), BOX_ARMS[byte])
    if (height, code) in HAND_DRAWN:
        rows = HAND_DRAWN[(height, code)]
        return [int(r.replace("#", "1").replace(".", "0"), 2) for r in rows]
    if code in (0x0000, 0x0020, 0x00A0):
        return [0] * height
    rows = lookup(fonts[height], code)
    if rows is not None and any(rows):  # a blank glyph for a visible character counts as missing
        return rows
    # A glyph this font lacks is taken from the nearest other height.
    for other in sorted((h for h in HEIGHTS if h != height), key=lambda h: abs(h - height)):
        rows = lookup(fonts[other], code)
        if rows is not None and any(rows):
            return resample(rows, height)
    missing.append(f"{height}: {byte:02X}h U+{code:04X}")
    return [0] * height


def main():
    out = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else
                       pathlib.Path(__file__).resolve().parent.parent / "platform" / "font_data.cpp")
    missing = []
    parts = []
    fonts = {h: read_psf1(FONT_DIR / f"Uni2-VGA{h}.psf.gz") for h in HEIGHTS}
    for height in HEIGHTS:
        if fonts[height][0] != height:
            raise SystemExit(f"Uni2-VGA{height}: glyph height {fonts[height][0]}")
        lines = []
        for byte in range(256):
            rows = glyph_rows(fonts, height, byte, missing)
            lines.append("    " + ", ".join(f"0x{r:02X}" for r in rows) + f",  // {byte:02X}h")
        parts.append(f"const std::array<std::uint8_t, 256 * {height}> font{height} = {{\n"
                     + "\n".join(lines) + "\n};\n")
    if missing:
        raise SystemExit("glyphs missing from the fonts and not drawn by hand:\n" + "\n".join(missing))
    header = (
        "// The PC's 256 CP437 glyphs at 8x8, 8x14 and 8x16, one byte a row, bit 7 leftmost.\n"
        "// Generated by tools/make_font.py from Debian console-setup-linux's Uni2-VGA8,\n"
        "// Uni2-VGA14 and Uni2-VGA16 (public domain), mapped through their Unicode\n"
        "// tables; a glyph one height lacks is rescaled from another, and the sign\n"
        "// infinity at 8 and 14 lines, the Greek letters at 8 lines and the double-line\n"
        "// box characters are drawn by the script. Do not edit.\n"
        "#include \"platform/font.h\"\n\n"
        "namespace orr::font_data {\n\n")
    out.write_text(header + "\n".join(parts) + "\n}  // namespace orr::font_data\n")


if __name__ == "__main__":
    main()
