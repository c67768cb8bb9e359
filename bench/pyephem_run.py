#!/usr/bin/python3
"""PyEphem (Debian's python3-ephem) doing what one complete precise
calculation run does, in one process: apparent places of date of the Sun,
the Moon, the planets, Pluto and Halley's comet, and each body's rising,
transit and setting on the local date (-34' horizon, upper limb of the Sun
and the Moon). Prints the median microseconds per run; bench/run sets the
precise run's target from it."""
import statistics
import time

import ephem

HALLEY = dict(q=0.5871047, e=0.9672760, peri=111.8657, node=58.8601, inc=162.2422, T=2446470.95891)


def halley():
    body = ephem.EllipticalBody()
    body._inc, body._Om, body._om = HALLEY["inc"], HALLEY["node"], HALLEY["peri"]
    body._a, body._e, body._M = HALLEY["q"] / (1 - HALLEY["e"]), HALLEY["e"], 0.0
    body._epoch_M = ephem.Date(HALLEY["T"] - 2415020.0)
    body._epoch = ephem.Date("2000/1/1 12:00")
    return body


MAKERS = [ephem.Sun, ephem.Moon, ephem.Mercury, ephem.Venus, ephem.Mars, ephem.Jupiter, ephem.Saturn,
          ephem.Uranus, ephem.Neptune, ephem.Pluto, halley]


def observer(moment, of_date):
    o = ephem.Observer()
    o.lat, o.lon, o.pressure, o.horizon = "50", "0", 0, "-0:34"
    o.date = moment
    if of_date:
        o.epoch = moment  # places of date; the events need no epoch, which is faster
    return o


def run(moment):
    places, events = observer(moment, True), observer(moment, False)
    midnight = ephem.Date(int(moment - 0.5) + 0.5)
    out = []
    for k, make in enumerate(MAKERS):
        body = make()
        body.compute(places)
        out.append((body.g_ra, body.g_dec, body.earth_distance))
        centre = k >= 2
        try:
            out.append((events.next_rising(body, start=midnight, use_center=centre),
                        events.next_transit(body, start=midnight),
                        events.next_setting(body, start=midnight, use_center=centre)))
        except (ephem.AlwaysUpError, ephem.NeverUpError):
            pass
    return out


def main():
    start = ephem.Date("1987/4/10")
    times = []
    for k in range(300):
        t = time.perf_counter()
        run(ephem.Date(start + (k * 1.37) % 3650))
        times.append((time.perf_counter() - t) * 1e6)
    print("%.1f" % statistics.median(times))


if __name__ == "__main__":
    main()
