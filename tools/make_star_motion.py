#!/usr/bin/env python3
"""Writes data/ORRAMUND.MOT: the proper motion and parallax of each star of
the catalogue ORRAMUND.DAT, taken from the Hipparcos-derived star data that
Debian's kstars-data ships (namedstars.dat and unnamedstars.dat).

Each catalogue star is matched to the nearest star of that data (within 60"
and 1 magnitude, its J2000 place against the catalogue's); a star without a
match has no line and so no motion.

    tools/make_star_motion.py [--kstars DIR] [--catalogue FILE] [--out FILE]

Needs `apt-get install kstars-data` (used only here, never by the build).
"""
import argparse
import collections
import math
import struct
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
HEADER_BYTES = 124  # the text header before the byte-order mark "SK"
RECORD_BYTES = 32
MATCH_ARCSEC = 60.0
MATCH_MAGNITUDES = 1.0


def read_star_data(path):
    """(ra hours, dec degrees, pm ra·cos dec mas/yr, pm dec mas/yr, parallax mas, magnitude) of every record."""
    data = path.read_bytes()
    pos = HEADER_BYTES
    if data[pos:pos + 2] != b"SK":
        sys.exit(f"{path}: not a little-endian star data file")
    field_count = struct.unpack_from("<H", data, pos + 3)[0]
    pos += 5
    fields = []
    for _ in range(field_count):
        name = data[pos:pos + 10].split(b"\0")[0].decode()
        fields.append((name, data[pos + 10], struct.unpack_from("<i", data, pos + 12)[0]))
        pos += 16
    expected = [("RA", 4, 1000000), ("Dec", 4, 100000), ("dRA", 4, 10), ("dDec", 4, 10), ("parallax", 4, 10)]
    if fields[:5] != expected or fields[6] != ("mag", 2, 100):
        sys.exit(f"{path}: unexpected fields {fields}")
    trixels = struct.unpack_from("<I", data, pos)[0]
    pos += 4
    stars = []
    for _ in range(trixels):
        _, offset, count = struct.unpack_from("<III", data, pos)
        pos += 12
        for k in range(count):
            ra, dec, pm_ra, pm_dec, parallax, _, mag = struct.unpack_from("<iiiiiih", data, offset + RECORD_BYTES * k)
            stars.append((ra / 1e6, dec / 1e5, pm_ra / 10, pm_dec / 10, parallax / 10, mag / 100))
    return stars


def read_catalogue(path, count=1572):
    numbers = path.read_text().replace(",", " ").split()
    values = [float(x) for x in numbers[:3 * count]]
    return [tuple(values[3 * i:3 * i + 3]) for i in range(count)]


def separation_arcsec(ra1, dec1, ra2, dec2):
    c = math.sin(dec1) * math.sin(dec2) + math.cos(dec1) * math.cos(dec2) * math.cos(ra1 - ra2)
    return math.degrees(math.acos(max(-1.0, min(1.0, c)))) * 3600


def best_match(star, bands):
    ra, dec, mag = star
    band = int(math.degrees(dec) + 90) // 2
    best = None
    for b in (band - 1, band, band + 1):
        for other in bands[b]:
            sep = separation_arcsec(ra, dec, math.radians(other[0] * 15), math.radians(other[1]))
            if sep > MATCH_ARCSEC or abs(other[5] - mag) > MATCH_MAGNITUDES:
                continue
            score = sep / MATCH_ARCSEC + abs(other[5] - mag)
            if best is None or score < best[0]:
                best = (score, other)
    return best[1] if best else None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--kstars", type=Path, default=Path("/usr/share/kstars"))
    parser.add_argument("--catalogue", type=Path, default=ROOT / "data" / "ORRAMUND.DAT")
    parser.add_argument("--out", type=Path, default=ROOT / "data" / "ORRAMUND.MOT")
    args = parser.parse_args()
    reference = []
    for name in ("namedstars.dat", "unnamedstars.dat"):
        path = args.kstars / name
        if not path.exists():
            sys.exit(f"{path} not found: apt-get install kstars-data")
        reference += read_star_data(path)
    bands = collections.defaultdict(list)
    for s in reference:
        bands[int(s[1] + 90) // 2].append(s)
    lines = ["# Proper motions of the stars of ORRAMUND.DAT, matched to Hipparcos (KStars' star data).",
             "# star number (1 to 1572, the catalogue's order), pm in RA times cos dec (mas/yr), pm in dec (mas/yr), parallax (mas)",
             "# Made by tools/make_star_motion.py; a star not listed has no known motion."]
    unmatched = []
    for number, star in enumerate(read_catalogue(args.catalogue), start=1):
        match = best_match(star, bands)
        if match is None:
            unmatched.append(number)
            continue
        lines.append(f"{number},{match[2]:.1f},{match[3]:.1f},{match[4]:.1f}")
    args.out.write_text("\n".join(lines) + "\n")
    print(f"{args.out}: {1572 - len(unmatched)} stars matched, unmatched: {unmatched}")


if __name__ == "__main__":
    main()
