#!/usr/bin/env python3
"""The differential checker tools/compare_builds.py on a handful of its runs:
the program agrees with itself; a build whose pictures hold the same pixels
in another PNG encoding still agrees; one pixel, one character of a dump or
the exit status changed is reported, naming the file; the same JSON values
in other bytes differ unless the added fields are set aside; the precise
theory's moved numbers are measured when they may move.

Usage: compare_builds_test.py SOURCE_DIR PROGRAM
"""
import os
import subprocess
import sys
import tempfile

source, program = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
sys.path.insert(0, os.path.join(source, "tools"))
import compare_builds  # noqa: E402

CASES = r"^(m4-(menu|help-solar|sky-p5|stars-move)|m2-solar|[ep]0000-(json|text)|c00|h0[07]|h46|w02)$"

# A stand-in for a build: runs the program, then changes what it left behind.
WRAPPER = """#!/usr/bin/env python3
import json, os, subprocess, sys, zlib, struct
sys.path.insert(0, {tools!r})
import compare_builds
change = {change!r}
run = subprocess.run([{program!r}] + sys.argv[1:], capture_output=True)
out, status = run.stdout, run.returncode
if change == "move" and "precise" in sys.argv and out.startswith(b"{{\\n"):
    # the precise theory's declinations one hundredth of a degree away
    obj = json.loads(out)
    for body in obj["bodies"]:
        if "declination" in body:
            body["declination"] += 0.01
    out = (json.dumps(obj, indent=2) + "\\n").encode()
if change == "reformat" and out.startswith(b"{{\\n"):
    # the same values in other bytes: wider indents
    out = (json.dumps(json.loads(out), indent=4) + "\\n").encode()
sys.stdout.buffer.write(out)
sys.stderr.buffer.write(run.stderr)
folder = sys.argv[sys.argv.index("--dir") + 1] if "--dir" in sys.argv else None
def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
def reencode(path, flip):
    w, h, rows, phys = compare_builds.png_pixels(open(path, "rb").read())
    if flip:
        rows[h // 2][w // 2] = tuple(255 - v for v in rows[h // 2][w // 2])
    raw = b"".join(b"\\0" + bytes(v for px in row for v in px) for row in rows)
    png = b"\\x89PNG\\r\\n\\x1a\\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
    png += chunk(b"pHYs", phys) + chunk(b"IDAT", zlib.compress(raw, 1)) + chunk(b"IEND", b"")
    open(path, "wb").write(png)
if folder and os.path.exists(os.path.join(folder, "a.png")):
    if change in ("reencode", "pixel"):
        reencode(os.path.join(folder, "a.png"), change == "pixel")
    elif change == "text":
        t = os.path.join(folder, "a.txt")
        data = bytearray(open(t, "rb").read()); data[5] ^= 1; open(t, "wb").write(bytes(data))
if change == "status" and "ephemeris" in sys.argv:
    status = 3
sys.exit(status)
"""


def checker(new, scratch, flags):
    return subprocess.run([sys.executable, os.path.join(source, "tools", "compare_builds.py"),
                           program, new, "--random", "0", "--moments", "0", "--jobs", "4",
                           "--only", CASES, "--scratch", scratch] + flags,
                          capture_output=True, text=True, timeout=600)


failures = []
with tempfile.TemporaryDirectory() as tmp:
    expectations = [  # change, the checker's flags, exit status, text the report must hold
        ("none", [], 0, "0 differ,"),
        ("reencode", [], 0, "0 differ,"),
        ("pixel", [], 1, "a.png: 1 pixels differ"),
        ("text", [], 1, "a.txt: line 1"),
        ("status", [], 1, "exit status 0 -> 3"),
        ("move", [], 1, "DIFFERS p0000-json"),
        ("move", ["--precise-may-move"], 0, "bodies.declination: 0.01 (p0000-json"),
        ("reformat", [], 1, "DIFFERS e0000-json"),
        ("reformat", ["--set-aside-added"], 0, "0 differ,"),
    ]
    for i, (change, flags, status, needle) in enumerate(expectations):
        wrapper = os.path.join(tmp, f"build-{change}")
        with open(wrapper, "w") as f:
            f.write(WRAPPER.format(tools=os.path.join(source, "tools"), program=program, change=change))
        os.chmod(wrapper, 0o755)
        result = checker(wrapper, os.path.join(tmp, f"runs-{i}"), flags)
        if result.returncode != status or needle not in result.stdout:
            failures.append(f"{change}: status {result.returncode}, wanted {status} and {needle!r}\n"
                            f"{result.stdout}{result.stderr}")
for f in failures:
    print("FAILED", f)
sys.exit(1 if failures else 0)
