#!/usr/bin/python3
"""Writes tests/data/precise_pyephem.txt: apparent geocentric places of date
and the times of rising, transit and setting from PyEphem (Debian's
python3-ephem), the independent reference the precise theory's tests compare
with. Run it again to remake the fixture: tools/make_precise_fixture.py"""
import math
import os
import sys

import ephem

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "data", "precise_pyephem.txt")

# Halley's comet on the elements the program uses (1986 return, J2000).
HALLEY = dict(q=0.5871047, e=0.9672760, peri=111.8657, node=58.8601, inc=162.2422, T=2446470.95891)


def halley():
    body = ephem.EllipticalBody()
    a = HALLEY["q"] / (1 - HALLEY["e"])
    body._inc, body._Om, body._om = HALLEY["inc"], HALLEY["node"], HALLEY["peri"]
    body._a, body._e, body._M = a, HALLEY["e"], 0.0
    body._epoch_M = ephem.Date(HALLEY["T"] - 2415020.0)  # PyEphem dates count from 1899 Dec 31.5
    body._epoch = ephem.Date("2000/1/1 12:00")
    body.name = "HALLEY"
    return body


BODIES = [("SUN", ephem.Sun), ("MOON", ephem.Moon), ("MERCURY", ephem.Mercury), ("VENUS", ephem.Venus),
          ("MARS", ephem.Mars), ("JUPITER", ephem.Jupiter), ("SATURN", ephem.Saturn), ("URANUS", ephem.Uranus),
          ("NEPTUNE", ephem.Neptune), ("PLUTO", ephem.Pluto), ("HALLEY", halley)]

PLACE_MOMENTS = ["1901/3/5 6:00", "1934/11/20 18:30", "1955/7/1 0:00", "1987/4/10 0:00", "1986/3/15 12:00",
                 "2000/1/1 12:00", "2012/6/6 3:15", "2024/4/8 18:00", "2040/9/30 9:00"]

EVENT_DATES = [(1987, 4, 10), (2000, 6, 21), (2024, 12, 21)]
EVENT_PLACES = [(0, 0), (50, 0), (-50, 30), (65, -20), (-65, 100)]


def julian_day(date):
    return ephem.julian_date(ephem.Date(date))


def observer(lat, lon, ut):
    o = ephem.Observer()
    o.lat, o.lon = str(lat), str(lon)
    o.pressure = 0          # no refraction model: the horizon below carries it
    o.horizon = "-0:34"
    o.elevation = 0
    o.date = ut
    o.epoch = ut            # places of date
    return o


def place_lines():
    for moment in PLACE_MOMENTS:
        o = observer(0, 0, moment)
        for name, make in BODIES:
            body = make()
            body.compute(o)
            yield "place %s %.6f %.9f %.9f %.9f" % (name, julian_day(moment), math.degrees(body.g_ra) / 15,
                                                   math.degrees(body.g_dec), body.earth_distance)


def event_hours(o, body, start, use_center):
    """Hours after the local date's start of the next rising, transit, setting, and a flag."""
    def after(fn):
        return (fn(body, start=start, use_center=use_center) - start) * 24
    transit = (o.next_transit(body, start=start) - start) * 24
    try:
        return after(o.next_rising), transit, after(o.next_setting), "  "
    except ephem.AlwaysUpError:
        return None, transit, None, "NS"
    except ephem.NeverUpError:
        return None, transit, None, "NR"


def event_line(name, make, year, month, day, lat, lon):
    midnight = ephem.Date("%d/%d/%d" % (year, month, day)) - lon / 360.0  # local mean midnight in UT
    o = observer(lat, lon, midnight)
    body = make()
    rise, transit, set_, flag = event_hours(o, body, midnight, name not in ("SUN", "MOON"))
    show = lambda v: "-" if v is None else "%.5f" % v
    return "events %s %d %d %d %g %g %s %s %s %s" % (name, year, month, day, lat, lon, show(rise), show(transit),
                                                    show(set_), flag.replace(" ", "_"))


def circumpolar_moon_lines():
    """The Moon at 65 north on the first days of 2025 that it never sets and never rises."""
    found = {}
    for k in range(60):
        date = ephem.Date(ephem.Date("2025/1/1") + k)
        y, m, d = date.triple()
        line = event_line("MOON", ephem.Moon, y, m, int(d), 65, 0)
        flag = line.split()[-1]
        if flag in ("NS", "NR") and flag not in found:
            found[flag] = line
    return list(found.values())


def main():
    lines = ["# PyEphem %s: apparent geocentric places of date (RA hours, Dec degrees, AU) at a UT Julian Day," % ephem.__version__,
             "# and rising, transit, setting in hours after the local mean midnight (- none), with the flag.",
             "# Remade by tools/make_precise_fixture.py."]
    lines += list(place_lines())
    for year, month, day in EVENT_DATES:
        for lat, lon in EVENT_PLACES:
            for name, make in BODIES:
                lines.append(event_line(name, make, year, month, day, lat, lon))
    lines += circumpolar_moon_lines()
    with open(OUT, "w") as out:
        out.write("\n".join(lines) + "\n")
    print("wrote", os.path.normpath(OUT), len(lines), "lines")


if __name__ == "__main__":
    sys.exit(main())
