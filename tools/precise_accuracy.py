#!/usr/bin/python3
"""Accuracy of both theories against PyEphem (Debian's python3-ephem), 1800 to
2200 (Pluto 1885 to 2099): the median and the largest difference per body of
the apparent place (arcminutes) and of the times of rising, transit and
setting (minutes, |latitude| up to 60). Usage: tools/precise_accuracy.py
[BUILD_DIR] [--moments N]; builds the precise_places tool if needed."""
import math
import os
import random
import statistics
import subprocess
import sys

import ephem

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
NAMES = ["SUN", "MOON", "MERCURY", "VENUS", "MARS", "JUPITER", "SATURN", "URANUS", "NEPTUNE", "PLUTO"]
MAKERS = {"SUN": ephem.Sun, "MOON": ephem.Moon, "MERCURY": ephem.Mercury, "VENUS": ephem.Venus, "MARS": ephem.Mars,
          "JUPITER": ephem.Jupiter, "SATURN": ephem.Saturn, "URANUS": ephem.Uranus, "NEPTUNE": ephem.Neptune,
          "PLUTO": ephem.Pluto}


def moments(count):
    rng = random.Random(1987)
    for _ in range(count):
        year = rng.randint(1800, 2199)
        yield year, rng.randint(1, 12), rng.randint(1, 28), round(rng.uniform(0, 24), 3), round(rng.uniform(-60, 60), 2), 0


def our_places(build, lines):
    tool = os.path.join(build, "tools", "precise_places")
    if not os.path.exists(tool):
        subprocess.run(["cmake", "--build", build, "--target", "precise_places"], check=True, stdout=subprocess.DEVNULL)
    text = "\n".join(" ".join(str(v) for v in m) for m in lines) + "\n"
    out = subprocess.run([tool], input=text, capture_output=True, text=True, check=True).stdout
    results, current = [], None
    for line in out.splitlines():
        words = line.split()
        if words[0] == "moment":
            current = {}
            results.append(current)
        else:
            theory, name = words[0], words[1]
            if theory == "precise":
                current[(name, "precise")] = [float(w) for w in words[2:7]] + [words[7]]
            elif (name, "faithful") not in current:
                current[(name, "faithful")] = [float(w) for w in words[2:7]] + [words[7]]
    return results


def separation(ra1, dec1, ra2, dec2):
    a1, d1, a2, d2 = (math.radians(ra1 * 15), math.radians(dec1), math.radians(ra2 * 15), math.radians(dec2))
    c = math.sin(d1) * math.sin(d2) + math.cos(d1) * math.cos(d2) * math.cos(a1 - a2)
    return math.degrees(math.acos(max(-1.0, min(1.0, c)))) * 60


def reference(moment, name):
    year, month, day, hour, lat, lon = moment
    ut = ephem.Date("%d/%d/%d" % (year, month, day)) + hour / 24.0 - lon / 360.0
    midnight = ephem.Date("%d/%d/%d" % (year, month, day)) - lon / 360.0
    o = ephem.Observer()
    o.lat, o.lon, o.pressure, o.horizon, o.elevation = str(lat), str(lon), 0, "-0:34", 0
    o.date = o.epoch = ut
    body = MAKERS[name]()
    body.compute(o)
    place = (math.degrees(body.g_ra) / 15, math.degrees(body.g_dec))
    o.date = midnight
    centre = name not in ("SUN", "MOON")
    try:
        events = [(f(body, start=midnight, use_center=centre) - midnight) * 24 for f in (o.next_rising,)]
        events.append((o.next_transit(body, start=midnight) - midnight) * 24)
        events.append((o.next_setting(body, start=midnight, use_center=centre) - midnight) * 24)
    except (ephem.AlwaysUpError, ephem.NeverUpError):
        events = None
    return place, events


def summary(values):
    if not values:
        return "-"
    return "%.2f / %.2f" % (statistics.median(values), max(values))


def main():
    args = sys.argv[1:]
    count = 400
    if "--moments" in args:
        k = args.index("--moments")
        count = int(args[k + 1])
        del args[k:k + 2]
    build = args[0] if args else os.path.join(ROOT, "build")
    sample = list(moments(count))
    ours = our_places(build, sample)
    places = {(n, t): [] for n in NAMES for t in ("faithful", "precise")}
    times = {(n, t): [] for n in NAMES for t in ("faithful", "precise")}
    for moment, got in zip(sample, ours):
        for name in NAMES:
            if name == "PLUTO" and not 1885 <= moment[0] <= 2099:
                continue
            (ra, dec), events = reference(moment, name)
            for theory in ("faithful", "precise"):
                mine = got.get((name, theory))
                if mine is None:
                    continue
                places[(name, theory)].append(separation(mine[0], mine[1], ra, dec))
                if events is None or mine[5] != "__":
                    continue
                for ours_h, theirs_h in zip(mine[2:5], events):
                    # Event times compared on the clock: the faithful theory
                    # brings each time into a day by itself.
                    times[(name, theory)].append(abs(math.remainder(ours_h - theirs_h, 24)) * 60)
    print("Against PyEphem %s, %d moments 1800-2200 (Pluto 1885-2099), |latitude| <= 60:" % (ephem.__version__, count))
    print()
    print("| body | faithful place (') median / max | precise place (') median / max |"
          " faithful events (min) median / max | precise events (min) median / max |")
    print("|---|---|---|---|---|")
    for name in NAMES:
        cells = [summary(places[(name, t)]) for t in ("faithful", "precise")]
        cells += [summary(times[(name, t)]) for t in ("faithful", "precise")]
        print("| %s | %s |" % (name.capitalize(), " | ".join(cells)))


if __name__ == "__main__":
    main()
