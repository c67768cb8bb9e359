#!/usr/bin/env python3
"""Builds data/ORRAMUND.DAT, the shipped star catalogue, from the Bright Star
Catalogue file of Debian's xplanet package (columns: declination in degrees,
right ascension in hours, visual magnitude).

The 1572 brightest stars are kept (smallest magnitude first, ties in file
order), turned into radians and sorted by right ascension; each is written as
one line "ra,dec,mag".
"""

import argparse
import math
import sys

STARS = 1572
DEFAULT_SOURCE = "/usr/share/xplanet/stars/BSC"


def read_source(path):
    """The (dec_deg, ra_hours, mag) of every data line, in file order."""
    stars = []
    with open(path, encoding="latin-1") as f:
        for line in f:
            fields = line.split()
            if not fields or fields[0].startswith("#"):
                continue
            try:
                dec, ra, mag = float(fields[0]), float(fields[1]), float(fields[2])
            except (IndexError, ValueError):
                continue
            if not all(math.isfinite(v) for v in (dec, ra, mag)):
                continue
            if not (-90.0 <= dec <= 90.0 and 0.0 <= ra < 24.0):
                continue
            stars.append((dec, ra, mag))
    return stars


def brightest(stars, count):
    # sorted() is stable, so equal magnitudes keep their file order.
    return sorted(stars, key=lambda s: s[2])[:count]


def to_lines(stars):
    rows = []
    for dec, ra, mag in stars:
        ra_rad = ra * math.pi / 12.0
        dec_rad = dec * math.pi / 180.0
        if ra_rad >= 2.0 * math.pi:
            ra_rad = 0.0
        if ra_rad == 0.0 and dec_rad == 0.0:
            # (0, 0) marks an empty entry in the program; nudge a real star off it.
            ra_rad = 1e-9
        rows.append((ra_rad, dec_rad, mag))
    rows.sort(key=lambda r: r[0])  # stable: equal right ascensions keep magnitude order
    return ["%.10f,%.10f,%.2f" % row for row in rows]


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", default=DEFAULT_SOURCE)
    parser.add_argument("--output", default="data/ORRAMUND.DAT")
    args = parser.parse_args(argv)
    stars = read_source(args.source)
    if len(stars) < STARS:
        sys.stderr.write("%s holds only %d stars, %d needed\n" % (args.source, len(stars), STARS))
        return 1
    lines = to_lines(brightest(stars, STARS))
    with open(args.output, "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
