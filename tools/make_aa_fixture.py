#!/usr/bin/env python3
"""Writes tests/data/aa_apparent.txt: apparent geocentric places of date of
the Sun, the Moon and the planets Mercury to Pluto printed by the `aa`
program of Debian's astronomical-almanac (series fitted to JPL's DE404; the
Sun's light deflection, aberration, precession and nutation), at random TT
instants from 1000 to 2999, used as a black box through its questions.

    tools/make_aa_fixture.py [--per-body N] [--seed S] [--out FILE]
"""
import argparse
import random
import re
import subprocess
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BODIES = ["sun", "mercury", "venus", "moon", "mars", "jupiter", "saturn", "uranus", "neptune", "pluto"]
FIRST_YEAR, LAST_YEAR = 1000, 2999
# aa.ini: longitude, latitude, height, temperature, pressure, input time TDT, compute delta-T.
SETTINGS = "0\n0\n0\n12\n1010\n1\n0\n"
APPARENT = re.compile(r"Apparent:\s+R\.A\.\s+(\d+)h\s*(\d+)m\s*([\d.]+)s\s+(?:Dec\.|Declination)\s+(-?)\s*(\d+)d\s*(\d+)'\s*([\d.]+)\"")
JULIAN_DAY = re.compile(r"Julian day\s+([\d.]+)")


def ask(folder, year, month, day, hour, number):
    answers = f"{year}\n{month}\n{day}\n{hour}\n0\n0\n1\n1\n{number}\n"
    out = subprocess.run(["aa"], input=answers, capture_output=True, text=True, cwd=folder, timeout=30).stdout
    jd = float(JULIAN_DAY.search(out).group(1))
    m = APPARENT.search(out)
    if m is None:
        raise SystemExit(f"aa printed no apparent place for body {number} at {year}-{month}-{day} {hour}h")
    ra = int(m.group(1)) + int(m.group(2)) / 60 + float(m.group(3)) / 3600
    dec = (int(m.group(5)) + int(m.group(6)) / 60 + float(m.group(7)) / 3600) * (-1 if m.group(4) else 1)
    return jd, ra, dec


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--per-body", type=int, default=60)
    parser.add_argument("--seed", type=int, default=20)
    parser.add_argument("--out", type=Path, default=ROOT / "tests" / "data" / "aa_apparent.txt")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    lines = ["# aa (astronomical-almanac, fitted to DE404): apparent geocentric places of date.",
             "# body, TT Julian Day, right ascension (hours), declination (degrees). Made by tools/make_aa_fixture.py."]
    with tempfile.TemporaryDirectory() as folder:
        (Path(folder) / "aa.ini").write_text(SETTINGS)
        for number, body in enumerate(BODIES):
            for _ in range(args.per_body):
                year = rng.randint(FIRST_YEAR, LAST_YEAR)
                jd, ra, dec = ask(folder, year, rng.randint(1, 12), rng.randint(1, 28), rng.randint(0, 23), number)
                lines.append(f"{body} {jd:.7f} {ra:.9f} {dec:.8f}")
    args.out.write_text("\n".join(lines) + "\n")
    print(f"{args.out}: {len(lines) - 2} places")


if __name__ == "__main__":
    main()
