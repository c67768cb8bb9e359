#!/usr/bin/env python3
"""Writes tests/data/horizons_apparent.txt: apparent geocentric places of
date (light time, the Sun's light deflection, aberration, precession and
nutation) of Mars, Jupiter, Saturn, Uranus and Neptune from the JPL Horizons
tables that Debian's python3-ephem ships with its own tests, every 6th hour.

    tools/make_horizons_fixture.py [--tables DIR] [--out FILE]
"""
import argparse
import datetime
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
MONTHS = {m: i for i, m in enumerate("Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec".split(), start=1)}
BODIES = ["mars", "jupiter", "saturn", "uranus", "neptune"]
EVERY = 6


def julian_day(when):
    return 2440587.5 + (when - datetime.datetime(1970, 1, 1)).total_seconds() / 86400


def sexagesimal(text):
    sign = -1 if text.strip().startswith("-") else 1
    a, b, c = (abs(float(x)) for x in text.split())
    return sign * (a + b / 60 + c / 3600)


def rows(path):
    inside = False
    for line in path.read_text().splitlines():
        if line.startswith("$$SOE"):
            inside = True
        elif line.startswith("$$EOE"):
            inside = False
        elif inside:
            when = datetime.datetime(int(line[1:5]), MONTHS[line[6:9]], int(line[10:12]),
                                     int(line[13:15]), int(line[16:18]))
            yield julian_day(when), sexagesimal(line[47:58]), sexagesimal(line[59:70])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tables", type=Path, default=Path("/usr/lib/python3/dist-packages/ephem/tests/jpl"))
    parser.add_argument("--out", type=Path, default=ROOT / "tests" / "data" / "horizons_apparent.txt")
    args = parser.parse_args()
    lines = ["# JPL Horizons (DE405), apparent geocentric places of date, from python3-ephem's test tables.",
             "# body, UT Julian Day, right ascension (hours), declination (degrees). Made by tools/make_horizons_fixture.py."]
    for body in BODIES:
        for k, (day, ra, dec) in enumerate(rows(args.tables / f"{body}.txt")):
            if k % EVERY == 0:
                lines.append(f"{body} {day:.6f} {ra:.8f} {dec:.7f}")
    args.out.write_text("\n".join(lines) + "\n")
    print(f"{args.out}: {len(lines) - 2} places")


if __name__ == "__main__":
    main()
