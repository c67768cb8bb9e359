#!/usr/bin/python3
"""Writes tests/data/eclipses_pyephem.txt: the lunar and solar eclipses of a
span of years found on PyEphem's places of the Sun and the Moon (Debian's
python3-ephem, used as a black box for its apparent geocentric places and
distances), the independent reference the eclipse tests compare with.

The geometry is the one the eclipses are defined by: for the Moon, the
Earth's shadow enlarged by Danjon's rule; for the Sun, the Besselian
elements. Each line: kind, greatest eclipse as a UT Julian day, type and
figures (lunar: penumbral and umbral magnitude; solar: gamma and magnitude).

    tools/make_eclipse_fixture.py [FIRST_YEAR LAST_YEAR] [--out FILE]
"""
import argparse
import math
import os

import ephem

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "data", "eclipses_pyephem.txt")
DUBLIN = 2415020.0  # PyEphem counts days from 1899 Dec 31.5
EARTH_RADII_PER_AU = 149597870.7 / 6378.137
SUN_RADIUS = 696000.0 / 6378.137
MOON_RADIUS_LUNAR, MOON_PENUMBRA, MOON_UMBRA = 0.2725076, 0.272488, 0.272281
E2 = 0.00669438


def vector(body, date):
    body.compute(ephem.Date(date))
    r = body.earth_distance * EARTH_RADII_PER_AU
    return (r * math.cos(body.g_dec) * math.cos(body.g_ra), r * math.cos(body.g_dec) * math.sin(body.g_ra),
            r * math.sin(body.g_dec))


def places(date):
    return vector(ephem.Sun(), date), vector(ephem.Moon(), date)


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def norm(a):
    return math.sqrt(dot(a, a))


def angle(a, b):
    c = (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])
    return math.atan2(norm(c), dot(a, b))


def minimum(f, a, b, tolerance=1e-7):
    g = (math.sqrt(5) - 1) / 2
    c, d = b - g * (b - a), a + g * (b - a)
    while b - a > tolerance:
        if f(c) < f(d):
            b, d = d, c
            c = b - g * (b - a)
        else:
            a, c = c, d
            d = a + g * (b - a)
    return (a + b) / 2


def root(f, a, b, tolerance=1e-7):
    fa = f(a)
    while b - a > tolerance:
        m = (a + b) / 2
        fm = f(m)
        if (fm < 0) == (fa < 0):
            a, fa = m, fm
        else:
            b = m
    return (a + b) / 2


def shadow(date):
    sun, moon = places(date)
    separation = angle(moon, tuple(-x for x in sun))
    moon_radius = math.asin(MOON_RADIUS_LUNAR / norm(moon))
    core = 1.01 * math.asin(1 / norm(moon)) + math.asin(1 / norm(sun))
    sun_radius = math.asin(SUN_RADIUS / norm(sun))
    penumbral = (core + sun_radius + moon_radius - separation) / (2 * moon_radius)
    umbral = (core - sun_radius + moon_radius - separation) / (2 * moon_radius)
    return separation, penumbral, umbral


def lunar(full_moon):
    greatest = minimum(lambda d: shadow(d)[0], full_moon - 0.25, full_moon + 0.25)
    _, penumbral, umbral = shadow(greatest)
    if penumbral <= 0:
        return None
    kind = "total" if umbral >= 1 else "partial" if umbral > 0 else "penumbral"
    return "lunar %.6f %s %.4f %.4f" % (greatest + DUBLIN, kind, penumbral, umbral)


def besselian(date):
    sun, moon = places(date)
    gap = tuple(s - m for s, m in zip(sun, moon))
    g = tuple(x / norm(gap) for x in gap)
    d, a = math.asin(g[2]), math.atan2(g[1], g[0])
    ex = (-math.sin(a), math.cos(a), 0)
    ey = (-math.sin(d) * math.cos(a), -math.sin(d) * math.sin(a), math.cos(d))
    x, y, z = dot(moon, ex), dot(moon, ey), dot(moon, g)
    f1, f2 = math.asin((SUN_RADIUS + MOON_PENUMBRA) / norm(gap)), math.asin((SUN_RADIUS - MOON_UMBRA) / norm(gap))
    l1 = z * math.tan(f1) + MOON_PENUMBRA / math.cos(f1)
    l2 = z * math.tan(f2) - MOON_UMBRA / math.cos(f2)
    outline = math.sqrt(1 - E2 * math.cos(d) ** 2)
    return dict(x=x, y=y, l1=l1, l2=l2, t1=math.tan(f1), t2=math.tan(f2), m=math.hypot(x, y / outline))


def at_nearest_point(e):
    """Distance from the axis and the two radii at the Earth's point nearest the axis."""
    if e["m"] < 1:
        zeta = math.sqrt(1 - e["m"] ** 2)
        return 0.0, e["l1"] - zeta * e["t1"], e["l2"] - zeta * e["t2"]
    return math.hypot(e["x"], e["y"]) * (1 - 1 / e["m"]), e["l1"], e["l2"]


def solar(new_moon):
    greatest = minimum(lambda t: (lambda e: e["x"] ** 2 + e["y"] ** 2)(besselian(t)), new_moon - 0.25, new_moon + 0.25)
    e = besselian(greatest)
    distance, l1, l2 = at_nearest_point(e)
    if distance >= l1:
        return None
    gamma = math.copysign(math.hypot(e["x"], e["y"]), e["y"])
    if distance < abs(l2):
        magnitude = (l1 - l2) / (l1 + l2)
        kind = "total" if l2 < 0 else "annular"
        if e["m"] < 1:
            grazing = lambda t: besselian(t)["m"] - 1
            ends = [root(grazing, greatest - 0.25, greatest), root(lambda t: -grazing(t), greatest, greatest + 0.25)]
            if any((besselian(t)["l2"] < 0) != (l2 < 0) for t in ends):
                kind = "hybrid"
    else:
        magnitude, kind = (l1 - distance) / (l1 + l2), "partial"
    return "solar %.6f %s %.4f %.4f" % (greatest + DUBLIN, kind, gamma, magnitude)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("first", nargs="?", type=int, default=2015)
    parser.add_argument("last", nargs="?", type=int, default=2030)
    parser.add_argument("--out", default=OUT)
    args = parser.parse_args()
    lines = []
    end = ephem.Date("%d/1/1" % (args.last + 1))
    for finder, next_syzygy in ((lunar, ephem.next_full_moon), (solar, ephem.next_new_moon)):
        date = ephem.Date("%d/1/1" % args.first)
        while True:
            date = next_syzygy(date)
            if date >= end:
                break
            found = finder(float(date))
            if found:
                lines.append(found)
            date = ephem.Date(date + 1)
    lines.sort(key=lambda line: float(line.split()[1]))
    with open(args.out, "w") as out:
        out.write("# Eclipses %d-%d on PyEphem %s's places (tools/make_eclipse_fixture.py)\n"
                  % (args.first, args.last, ephem.__version__))
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
