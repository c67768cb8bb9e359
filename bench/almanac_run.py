#!/usr/bin/python3
"""The almanac's figures: every phase of the Moon 1800-2100 found by
`orramund events` (one job, the whole process's processor time) beside
PyEphem's next_new_moon and its kin over the same span (python3-ephem, when
installed), and a year of every kind for one place.
Usage: bench/almanac_run.py PATH/TO/orramund"""
import os
import resource
import statistics
import subprocess
import sys
import time

KINDS = "phases,seasons,lunar-distance,conjunctions,oppositions,elongations,stations,perihelia,rise-set,twilight"


def child_seconds(args):
    """Processor time (user + system) of one run of the program."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def median_of(runs, measure):
    return statistics.median(measure() for _ in range(runs))


def pyephem_phases():
    import ephem
    start = time.process_time()
    first, end, count = ephem.Date("1800/1/1"), ephem.Date("2100/1/1"), 0
    for step in (ephem.next_new_moon, ephem.next_first_quarter_moon, ephem.next_full_moon,
                 ephem.next_last_quarter_moon):
        moment = first
        while True:
            moment = step(moment)
            if moment > end:
                break
            count += 1
            moment = ephem.Date(moment + 1)
    return time.process_time() - start, count


def main():
    program = sys.argv[1]
    phases = median_of(3, lambda: child_seconds([program, "events", "--from", "1800-01-01", "--to", "2099-12-31",
                                                  "--kinds", "phases", "--format", "csv"]))
    year = median_of(3, lambda: child_seconds([program, "events", "--from", "2027-01-01", "--to", "2027-12-31",
                                                "--lat", "52.52", "--lon", "13.40", "--kinds", KINDS,
                                                "--format", "csv"]))
    print()
    print(f"{'almanac figure':<58}  {'value':>10}  {'target':>8}  verdict")
    print(f"{'every phase 1800-2100 (one job), seconds':<58}  {phases:>10.2f}  {'< 1':>8}  "
          f"{'ok' if phases < 1 else 'SLOW'}")
    print(f"{'a year of every kind at one place, seconds':<58}  {year:>10.2f}  {'< 2':>8}  "
          f"{'ok' if year < 2 else 'SLOW'}")
    try:
        seconds, count = pyephem_phases()
    except ImportError:
        print("PyEphem (python3-ephem) is not installed: the phases have no ratio")
        return
    ratio = seconds / phases
    print(f"{'PyEphem, the same ' + str(count) + ' phases, seconds':<58}  {seconds:>10.2f}  {'-':>8}  -")
    print(f"{'PyEphem / orramund events for the phases':<58}  {ratio:>10.1f}  {'>= 20':>8}  "
          f"{'ok' if ratio >= 20 else 'SLOW'}")


if __name__ == "__main__":
    main()
