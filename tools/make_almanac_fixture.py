#!/usr/bin/python3
"""Writes tests/data/almanac_phases.txt: instants of the Moon's phases and of
the equinoxes and solstices from two independent references, the almanac's
tests compare with. The US Naval Observatory's phases of 1980 as Debian's
python3-ephem ships them with its tests (UT, to the minute), and the new and
full moons, equinoxes and solstices that `conjunct` of Debian's
astronomical-almanac prints (TT, to the millisecond), for every 25th year
from 1800 to 2100. Run it again to remake the fixture:
tools/make_almanac_fixture.py"""
import math
import os
import re
import subprocess

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "data", "almanac_phases.txt")
USNO = "/usr/lib/python3/dist-packages/ephem/tests/usno/moon_phases.txt"
MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
PHASES = ["new", "first-quarter", "full", "last-quarter"]
CONJUNCT = {"-N": ("phase", "new"), "-F": ("phase", "full"), "-V": ("season", "march-equinox"),
            "-S": ("season", "june-solstice"), "-A": ("season", "september-equinox"),
            "-W": ("season", "december-solstice")}


def julian_day(year, month, day, hours):
    """Gregorian calendar date and hours to a Julian day (Meeus ch. 7)."""
    if month <= 2:
        year, month = year - 1, month + 12
    a = year // 100
    b = 2 - a + a // 4
    return math.floor(365.25 * (year + 4716)) + math.floor(30.6001 * (month + 1)) + day + b - 1524.5 + hours / 24


def usno_lines():
    text = open(USNO).read()
    year = int(re.search(r"(\d{4}) Phases of the Moon", text).group(1))
    for line in text.splitlines():
        # Four columns of "Mon dd hh mm", each at its own place on the line.
        for match in re.finditer(r"([A-Z][a-z]{2})\s+(\d+)\s+(\d+)\s+(\d+)", line):
            column = match.start() // 16
            month = MONTHS.index(match.group(1)) + 1
            day, hour, minute = int(match.group(2)), int(match.group(3)), int(match.group(4))
            jd = julian_day(year, month, day, hour + minute / 60)
            yield f"UT {jd:.6f} phase {PHASES[column]} usno"


def conjunct_lines(year):
    for flag, (kind, detail) in CONJUNCT.items():
        run = subprocess.run(["conjunct", "-s", f"{year}-01-01", "-e", f"{year}-12-31", flag],
                             capture_output=True, text=True, check=True)
        for line in run.stdout.splitlines():
            m = re.match(r"(\d+\.\d+) (-?\d+) \w+ (\d+) \w+\s+(\d+)h\s+(\d+)m\s+([\d.]+)s\s+TDT", line)
            if not m:
                continue
            whole = math.floor(float(m.group(1)) + 0.5) - 0.5
            hours = int(m.group(4)) + int(m.group(5)) / 60 + float(m.group(6)) / 3600
            yield f"TT {whole + hours / 24:.6f} {kind} {detail} conjunct"


def main():
    lines = ["# scale julianDay kind detail reference (tools/make_almanac_fixture.py)"]
    lines += usno_lines()
    for year in range(1800, 2101, 25):
        lines += conjunct_lines(year)
    with open(OUT, "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
