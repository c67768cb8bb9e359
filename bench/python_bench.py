#!/usr/bin/python3
"""The Python module's figures, printed beside their targets: the time of
`import orramund`; a table of about a million moments of every body into
numpy on 8 jobs; the module's rate per moment against the command line's
(the same table on one job, CSV to /dev/null); and the module against
PyEphem looping in Python over the same moments and bodies (places and each
body's rising, transit and setting, as every moment of the table has them),
side by side in this one run.

Usage: PYTHONPATH=BUILD/python bench/python_bench.py BUILD/app/orramund"""
import os
import resource
import statistics
import subprocess
import sys
import time

PROGRAM = sys.argv[1]
START, STEP = "1900-1-1", "1h"
STOP = "2014-1-29"  # with STEP, 1 000 009 moments
MOMENTS = 41667 * 24 + 1
FIELDS = "rightAscension,declination,geoDistance,elongation,riseTime,transitTime,setTime,constellation"
JOBS = 8


def best(runs, work):
    return min(work() for _ in range(runs))


def timed(work):
    start = time.perf_counter()
    work()
    return time.perf_counter() - start


def processor_time(work):
    """The processor time of this process's threads over the work."""
    def used():
        usage = resource.getrusage(resource.RUSAGE_SELF)
        return usage.ru_utime + usage.ru_stime
    start = used()
    work()
    return used() - start


def import_time():
    code = "import time; t = time.perf_counter(); import orramund; print(time.perf_counter() - t)"
    return statistics.median(float(subprocess.run([sys.executable, "-c", code], capture_output=True, text=True,
                                                  check=True).stdout) for _ in range(7))


def command_time(shard):
    args = [PROGRAM, "ephemeris", "--from", START, "--to", STOP, "--step", STEP, "--fields", FIELDS,
            "--jobs", "1", "--shard", shard]
    return timed(lambda: subprocess.run(args, stdout=subprocess.DEVNULL, check=True))


def pyephem_per_moment(count):
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import ephem
    from pyephem_run import run  # the same places and events, one moment

    start = ephem.Date(START.replace("-", "/"))
    return timed(lambda: [run(ephem.Date(start + k / 24)) for k in range(count)]) / count


def pyephem_places_per_moment(count):
    """PyEphem's places alone (no rising and setting): its quickest loop."""
    import ephem
    from pyephem_run import MAKERS, observer

    start = ephem.Date(START.replace("-", "/"))
    bodies = [make() for make in MAKERS]

    def loop():
        for k in range(count):
            where = observer(ephem.Date(start + k / 24), True)
            for body in bodies:
                body.compute(where)
                body.g_ra, body.g_dec, body.earth_distance  # read, as the places are made when first read
    return timed(loop) / count


def main():
    import orramund

    rows = []
    rows.append(("import orramund", f"{import_time() * 1000:.1f} ms", "50 ms"))
    whole = best(3, lambda: timed(lambda: orramund.table(START, STOP, STEP, fields=FIELDS, jobs=JOBS)))
    rows.append((f"{MOMENTS:,} moments x 12 bodies x {len(FIELDS.split(','))} fields, {JOBS} jobs",
                 f"{whole:.2f} s", "2 s"))
    # The machine's other work stretches the wall time, not the processor time:
    # the processor time over the jobs is the wall time on free cores.
    cpu = processor_time(lambda: orramund.table(START, STOP, STEP, fields=FIELDS, jobs=JOBS))
    rows.append((f"  the same: processor time / {JOBS} (the time on {JOBS} free cores)", f"{cpu / JOBS:.2f} s", "2 s"))
    rows.append(("  (load average while measured)", f"{os.getloadavg()[0]:.1f}", f"{os.cpu_count()} cores"))
    slices = "1/20"
    module_one = best(3, lambda: timed(lambda: orramund.table(START, STOP, STEP, fields=FIELDS, jobs=1, shard=slices)))
    command_one = best(3, lambda: command_time(slices))
    rows.append(("module / command line, time of a moment on 1 job", f"{module_one / command_one * 100:.0f} %",
                 "<= 110 %"))
    pyephem = pyephem_per_moment(300)
    rows.append(("PyEphem looping over the moments, 11 bodies", f"{pyephem * 1e6:.0f} us a moment", ""))
    rows.append((f"module on {JOBS} jobs against PyEphem", f"{pyephem / (whole / MOMENTS):,.0f} x", ">= 200 x"))
    places = pyephem_places_per_moment(2000)
    rows.append(("PyEphem's places alone (no events), 11 bodies", f"{places * 1e6:.0f} us a moment", ""))
    rows.append((f"module on {JOBS} jobs against PyEphem's places alone", f"{places / (whole / MOMENTS):,.0f} x", ""))
    rows.append(("module on 1 job against PyEphem", f"{pyephem / (module_one / (MOMENTS // 20)):,.0f} x", ""))
    print()
    print(f"{'Python module':<60}  {'value':>18}  target")
    for what, value, target in rows:
        print(f"{what:<60}  {value:>18}  {target}")


if __name__ == "__main__":
    main()
