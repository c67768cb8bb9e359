#!/usr/bin/python3
"""Writes tests/data/almanac_phases.txt: instants of the Moon's phases and of
the equinoxes and solstices from two independent references, the almanac's
tests compare with. The US Naval Observatory's phases of 1980 as Debian's
python3-ephem ships them with its tests (UT, to the minute), and the new and
full moons, equinoxes and solstices that `conjunct` of Debian's
astronomical-almanac prints (TT, to the millisecond), for every 25th year
from 1800 to 2100; and from PyEphem (python3-ephem, used as a black box)
the oppositions of Mars, Jupiter and Saturn, the greatest elongations of
Mercury and Venus, the Moon's perigees and apogees and the Earth's perihelia
and aphelia of 2024 to 2030, each found on PyEphem's own places by a scan and
a bisection (TT). Run it again to remake the fixture:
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


def ephem_events():
    import ephem
    first, last = ephem.Date("2024/1/1"), ephem.Date("2031/1/1")
    tt_offset = 69.2 / 86400  # TT - UT of these years, as PyEphem's dates are UT
    dublin = 2415020.0        # PyEphem counts days from 1899 December 31.5

    def lon(body, t):
        # The apparent place of date (ra, dec), not the astrometric one a body gives Ecliptic.
        body.compute(ephem.Date(t), epoch=ephem.Date(t))
        apparent = ephem.Equatorial(body.ra, body.dec, epoch=ephem.Date(t))
        return float(ephem.Ecliptic(apparent, epoch=ephem.Date(t)).lon)

    def elong_from_sun(body, t):
        return math.remainder(lon(body, t) - lon(ephem.Sun(), t), 2 * math.pi)

    def sun_separation(body, t):
        body.compute(ephem.Date(t))
        return abs(float(body.elong))

    def moon_distance(t):
        m = ephem.Moon(ephem.Date(t))
        return m.earth_distance

    def earth_distance(t):
        return ephem.Sun(ephem.Date(t)).earth_distance

    def root(f, a, b):
        fa = f(a)
        for _ in range(60):
            m = (a + b) / 2
            fm = f(m)
            if (fm < 0) == (fa < 0):
                a, fa = m, fm
            else:
                b = m
        return (a + b) / 2

    def turns(f, step, want_max):
        """Extrema of f by a scan and a golden-section search."""
        t = float(first)
        out = []
        prev2, prev1 = f(t - step), f(t)
        while t < float(last):
            nxt = f(t + step)
            is_max = prev1 > prev2 and prev1 >= nxt
            is_min = prev1 < prev2 and prev1 <= nxt
            if (is_max and want_max) or (is_min and not want_max):
                a, b = t - step, t + step
                g = (math.sqrt(5) - 1) / 2
                sign = 1 if want_max else -1
                for _ in range(80):
                    c, d = b - g * (b - a), a + g * (b - a)
                    if sign * f(c) > sign * f(d):
                        b = d
                    else:
                        a = c
                out.append((a + b) / 2)
            prev2, prev1, t = prev1, nxt, t + step
        return out

    def line(t, kind, detail, bodies):
        return f"TT {t + dublin + tt_offset:.6f} {kind} {detail} pyephem {bodies}"

    for name, make in (("MARS", ephem.Mars), ("JUPITER", ephem.Jupiter), ("SATURN", ephem.Saturn)):
        t = float(first)
        f = lambda x: math.remainder(elong_from_sun(make(), x) - math.pi, 2 * math.pi)
        while t < float(last):
            if (f(t) < 0) != (f(t + 5) < 0) and abs(f(t)) < 1:
                yield line(root(f, t, t + 5), "opposition", "-", name)
            t += 5
    for name, make in (("MERCURY", ephem.Mercury), ("VENUS", ephem.Venus)):
        for t in turns(lambda x: sun_separation(make(), x), 2, True):
            side = "east" if elong_from_sun(make(), t) > 0 else "west"
            yield line(t, "greatest-elongation", side, name)
    for t in turns(moon_distance, 1, False):
        yield line(t, "perigee", "-", "MOON")
    for t in turns(moon_distance, 1, True):
        yield line(t, "apogee", "-", "MOON")
    for t in turns(earth_distance, 5, False):
        yield line(t, "perihelion", "-", "EARTH")
    for t in turns(earth_distance, 5, True):
        yield line(t, "aphelion", "-", "EARTH")


def main():
    lines = ["# scale julianDay kind detail reference [bodies] (tools/make_almanac_fixture.py); detail - is empty"]
    lines += usno_lines()
    for year in range(1800, 2101, 25):
        lines += conjunct_lines(year)
    lines += sorted(ephem_events(), key=lambda l: float(l.split()[1]))
    with open(OUT, "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
