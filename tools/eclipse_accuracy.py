#!/usr/bin/python3
"""The eclipses of 1901-2100 against the same geometry on PyEphem's places:
every eclipse paired by date, the types compared, and the largest gaps in
the instant of greatest eclipse and in the figures printed.

    tools/eclipse_accuracy.py BUILD_DIR [FIRST_YEAR LAST_YEAR]

BUILD_DIR holds tools/eclipse_scan (a build of this tree). PyEphem (Debian's
python3-ephem) is run through tools/make_eclipse_fixture.py; about a minute.
"""
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def rows(lines):
    out = []
    for line in lines:
        if line.strip() and not line.startswith("#"):
            kind, day, kind_type, first, second = line.split()
            out.append((kind, float(day), kind_type, float(first), float(second)))
    return out


def main():
    if len(sys.argv) not in (2, 4):
        sys.exit(__doc__)
    build = sys.argv[1]
    first, last = (sys.argv[2], sys.argv[3]) if len(sys.argv) == 4 else ("1901", "2100")
    with tempfile.NamedTemporaryFile("r", suffix=".txt") as reference:
        subprocess.run(["/usr/bin/python3", os.path.join(HERE, "make_eclipse_fixture.py"), first, last,
                        "--out", reference.name], check=True)
        theirs = rows(open(reference.name))
    ours = rows(subprocess.run([os.path.join(build, "tools", "eclipse_scan"), "list", first, last], check=True,
                               capture_output=True, text=True).stdout.splitlines())
    for kind, labels in (("lunar", ("penumbral magnitude", "umbral magnitude")), ("solar", ("gamma", "magnitude"))):
        a = [r for r in ours if r[0] == kind]
        b = [r for r in theirs if r[0] == kind]
        paired, unmatched, types = [], [], {}
        for r in a:
            near = [s for s in b if abs(s[1] - r[1]) < 1]
            if len(near) != 1:
                unmatched.append(r)
                continue
            paired.append((r, near[0]))
            types.setdefault(r[2], 0)
            types[r[2]] += 1
        missing = [s for s in b if not any(abs(s[1] - r[1]) < 1 for r in a)]
        differing = [(r, s) for r, s in paired if r[2] != s[2]]
        seconds = max(abs(r[1] - s[1]) * 86400 for r, s in paired)
        first_gap = max(abs(r[3] - s[3]) for r, s in paired)
        second_gap = max(abs(r[4] - s[4]) for r, s in paired)
        print("%s eclipses %s-%s: %d found, %d on PyEphem's places, %d unpaired, %d missing; types %s"
              % (kind, first, last, len(a), len(b), len(unmatched), len(missing),
                 ", ".join("%s %d" % kv for kv in sorted(types.items()))))
        print("  types differing: %d %s" % (len(differing), " ".join("%.1f:%s/%s" % (r[1], r[2], s[2]) for r, s in differing)))
        print("  largest gap: greatest eclipse %.1f s, %s %.4f, %s %.4f" % (seconds, labels[0], first_gap, labels[1],
                                                                           second_gap))


if __name__ == "__main__":
    main()
