#!/usr/bin/env python3
"""Prints heliocentric positions of Uranus and Neptune from JPL's DE405 as
Debian's casacore-data-jpl-de405 ships it (a casacore table of the
ephemeris's 32-day Chebyshev records, 1960 to 2060; read with python3-casacore),
one "body day x y z" line each (TDB Julian Day, AU, ICRF), for
tools/fit_outer_states.sh, and every two years for the tests' fixture:

    tools/sample_de405.py [--step DAYS]
    tools/sample_de405.py --step 730.5 > tests/data/de405_outer.txt
"""
import argparse

import numpy as np
import casacore.tables as tables

TABLE = "/usr/share/casacore/data/ephemerides/DE405"
# Column of each body in the record layout (offset, coefficients, sub-intervals).
COLUMN = {"uranus": 6, "neptune": 7, "sun": 10}


class Ephemeris:
    def __init__(self):
        table = tables.table(TABLE, ack=False)
        keywords = table.getkeywords()
        self.au = keywords["AU"]
        self.days = keywords["dMJD"]
        self.layout = table.getcolkeywords("x")["Description"].reshape(3, 13)
        self.starts = table.getcol("MJD") + 2400000.5  # each record's first day
        self.records = table.getcol("x")  # coefficients from the layout's offset 3 on

    def span(self):
        return self.starts[0], self.starts[-1] + self.days

    def barycentric(self, body, day):
        offset, count, pieces = self.layout[:, COLUMN[body]]
        row = int((day - self.starts[0]) // self.days)
        part = (day - self.starts[row]) / self.days * pieces
        piece = min(int(part), pieces - 1)
        first = offset - 3 + piece * 3 * count
        coefficients = self.records[row][first:first + 3 * count].reshape(3, count)
        return coefficients @ np.polynomial.chebyshev.chebvander(2 * (part - piece) - 1, count - 1)[0] / self.au

    def heliocentric(self, body, day):
        return self.barycentric(body, day) - self.barycentric("sun", day)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--step", type=float, default=20)
    args = parser.parse_args()
    ephemeris = Ephemeris()
    first, end = ephemeris.span()
    print("# JPL DE405 (Debian's casacore-data-jpl-de405): heliocentric positions, ICRF.")
    print("# body, TDB Julian Day, x, y, z (AU). Made by tools/sample_de405.py.")
    for body in ("uranus", "neptune"):
        for day in np.arange(first + 1, end - 1, args.step):
            x, y, z = ephemeris.heliocentric(body, day)
            print(f"{body} {day:.6f} {x:.15f} {y:.15f} {z:.15f}")


if __name__ == "__main__":
    main()
