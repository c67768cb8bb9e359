#!/usr/bin/python3
"""The precise theory's rising, transit and setting at latitudes up to 55
north and south against PyEphem (Debian's python3-ephem), run as a black box:
the median and the largest difference in minutes per body, over 1800 to 2200,
1000 to 2940 and 2940 to 2999. PyEphem's Pluto series holds 1885 to 2099 only
and its comet is one fixed ellipse, so Pluto is compared in those years and
the comet not at all; its Moon leaves its fitted series after about 2940 (9 s
of right ascension from the `aa` program's by 2950), so those years stand
apart.

    tools/rise_set_accuracy.py BUILD_DIR [DATES] [SEED]

BUILD_DIR holds tools/rise_set_sweep (a build of this tree); 2000 dates take
about a minute.
"""
import os
import statistics
import subprocess
import sys

import ephem

MAKERS = {"SUN": ephem.Sun, "MOON": ephem.Moon, "MERCURY": ephem.Mercury, "VENUS": ephem.Venus, "MARS": ephem.Mars,
          "JUPITER": ephem.Jupiter, "SATURN": ephem.Saturn, "URANUS": ephem.Uranus, "NEPTUNE": ephem.Neptune,
          "PLUTO": ephem.Pluto}
DUBLIN_JD = 2415020.0  # PyEphem's dates count from 1899 December 31.5
J2000 = 2451545.0


def year_of(julian_day):
    return 2000 + (julian_day - J2000) / 365.25


def theirs(name, midnight, lat, lon):
    """Hours after the date's 0 h of PyEphem's next rising, transit and setting (None where it has none)."""
    start = ephem.Date(midnight - DUBLIN_JD)
    o = ephem.Observer()
    o.lat, o.lon = str(lat), str(lon)
    o.pressure, o.horizon, o.elevation = 0, "-0:34", 0  # the horizon carries the refraction, as the program's
    o.date = o.epoch = start
    body = MAKERS[name]()
    centre = name not in ("SUN", "MOON")
    hours = lambda when: (when - start) * 24
    transit = hours(o.next_transit(body, start=start))
    try:
        return hours(o.next_rising(body, start=start, use_center=centre)), transit, \
            hours(o.next_setting(body, start=start, use_center=centre))
    except (ephem.AlwaysUpError, ephem.NeverUpError):
        return None, transit, None


def main():
    if len(sys.argv) not in (2, 3, 4):
        sys.exit(__doc__)
    build = sys.argv[1]
    dates = sys.argv[2] if len(sys.argv) > 2 else "2000"
    seed = sys.argv[3] if len(sys.argv) > 3 else "22"
    lines = subprocess.run([os.path.join(build, "tools", "rise_set_sweep"), "mid", dates, seed], check=True,
                           capture_output=True, text=True).stdout.splitlines()
    spans = {"1800-2200": lambda y: 1800 <= y < 2200, "1000-2940": lambda y: y < 2940, "2940-2999": lambda y: y >= 2940}
    diffs = {(span, name): [] for span in spans for name in MAKERS}
    flags_apart = []
    for line in lines:
        name, midnight, lat, lon, rise, transit, set_, flag = line.split()
        if name not in MAKERS:
            continue
        midnight, lat, lon = float(midnight), float(lat), float(lon)
        year = year_of(midnight)
        if name == "PLUTO" and not 1885 <= year < 2099:
            continue
        ref = theirs(name, midnight, lat, lon)
        ours = (float(rise), float(transit), float(set_))
        if (ref[0] is None) != (flag != "__"):
            flags_apart.append(line)
            continue
        for k, (a, b) in enumerate(zip(ours, ref)):
            if b is None or (flag != "__" and k != 1):
                continue
            for span, within in spans.items():
                if within(year):
                    diffs[(span, name)].append(abs(a - b) * 60)
    print("Rising, transit and setting against PyEphem %s, %s dates, |latitude| <= 55 (minutes):" % (ephem.__version__, dates))
    print()
    print("| body | " + " | ".join("%s median | %s largest" % (span, span) for span in spans) + " |")
    print("|---|" + "---|---|" * len(spans))
    cell = lambda v: "%.4f | %.4f" % (statistics.median(v), max(v)) if v else "- | -"
    for name in list(MAKERS) + ["all"]:
        picked = {span: (diffs[(span, name)] if name != "all" else [d for n in MAKERS for d in diffs[(span, n)]])
                  for span in spans}
        print("| %s | %s |" % (name.capitalize(), " | ".join(cell(picked[span]) for span in spans)))
    print()
    print("%d events where one side has no rising or setting and the other has" % len(flags_apart))
    for line in flags_apart:
        print("  " + line)


if __name__ == "__main__":
    main()
