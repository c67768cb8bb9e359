#!/usr/bin/env python3
"""Differential check of two orramund binaries: runs both headless on the same
key scripts and the ephemeris command on the same moments and places, and
reports every difference in exit status, standard output, standard error, the
{SHOT} dumps (.txt and .json byte for byte, .png by its decoded pixels and its
pHYs chunk) and the files the run leaves in its folder.

Usage: tools/compare_builds.py OLD_BINARY NEW_BINARY [options]
Exit status: 0 when the two builds agree on every run, 1 when they differ,
2 for a usage error.
"""
import argparse
import concurrent.futures
import json
import os
import random
import re
import shlex
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

TODAYS = ["12-25-2026", "01-01-2000", "02-29-2024", "07-04-1776", "10-15-1582",
          "03-21-1987", "06-30-2099"]
MODES = ["1", "2", "3", "4", "5"]
RUN_TIMEOUT = 120


# ---------------------------------------------------------------- PNG pixels

def png_pixels(data):
    """The picture as (width, height, list of RGB rows), plus its pHYs chunk."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, palette, phys, ihdr = 8, b"", None, None, None
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            ihdr = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
        elif kind == b"pHYs":
            phys = body
        elif kind == b"IDAT":
            idat += body
    width, height, depth, colour, _, _, interlace = ihdr
    if interlace:
        raise ValueError("interlaced PNG")
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]
    bpp = max(1, channels * depth // 8)
    stride = (width * channels * depth + 7) // 8
    raw = zlib.decompress(idat)
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], (prev[i - bpp] if i >= bpp else 0)
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 255
        rows.append(expand_row(bytes(line), width, depth, colour, channels, palette))
        prev = line
    return width, height, rows, phys


def expand_row(line, width, depth, colour, channels, palette):
    if depth < 8:
        per = 8 // depth
        samples = [(line[x // per] >> (8 - depth * (x % per + 1))) & ((1 << depth) - 1)
                   for x in range(width)]
    elif depth == 8:
        samples = list(line)
    else:
        samples = [line[i] << 8 | line[i + 1] for i in range(0, len(line), 2)]
    if colour == 3:
        return [palette[s] for s in samples]
    if colour in (0, 4):
        scale = 255 // ((1 << depth) - 1) if depth < 8 else 1
        return [(samples[x * channels] * scale,) * 3 for x in range(width)]
    return [tuple(samples[x * channels:x * channels + 3]) for x in range(width)]


def compare_png(old, new):
    if old == new:
        return None
    try:
        wo, ho, ro, po = png_pixels(old)
        wn, hn, rn, pn = png_pixels(new)
    except Exception as err:  # a broken picture is itself a difference
        return f"picture does not decode: {err}"
    if (wo, ho) != (wn, hn):
        return f"picture size {wo}x{ho} -> {wn}x{hn}"
    if po != pn:
        return f"pHYs {po!r} -> {pn!r}"
    for y in range(ho):
        if ro[y] != rn[y]:
            x = next(i for i in range(wo) if ro[y][i] != rn[y][i])
            count = sum(1 for yy in range(ho) for i in range(wo) if ro[yy][i] != rn[yy][i])
            return f"{count} pixels differ, first at x={x} y={y}: {ro[y][x]} -> {rn[y][x]}"
    return None  # same pixels, other encoding


# ---------------------------------------------------------------- running

def run_screen(binary, case, folder):
    os.makedirs(folder)
    if case.get("config") is not None:
        with open(os.path.join(folder, "ORRAMUND.CFG"), "wb") as f:
            f.write(case["config"].encode())
    for sub in case.get("folders", []):
        os.makedirs(os.path.join(folder, sub))
    for name, data in case.get("extra_files", {}).items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    cmd = [binary, "--headless", "--dir", folder, "--today", case["today"],
           "--keys", case["keys"]] + case.get("words", [])
    result = run(cmd, folder)
    result["files"] = files_of(folder)
    return result


def files_of(folder):
    """Every file a run left in its folder, by its path inside it."""
    files = {}
    for top, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(top, name)
            with open(path, "rb") as f:
                files[os.path.relpath(path, folder)] = f.read()
    return files


def run(cmd, folder):
    try:
        p = subprocess.run(cmd, cwd=folder, capture_output=True, timeout=RUN_TIMEOUT,
                           stdin=subprocess.DEVNULL)
        status, out, err = p.returncode, p.stdout, p.stderr
    except subprocess.TimeoutExpired as t:
        status, out, err = "timeout", t.stdout or b"", t.stderr or b""
    err = err.replace(folder.encode(), b"<DIR>")
    return {"status": status, "stdout": out, "stderr": err}


# A top-level "theory" field, first, inside or last among the top-level fields.
THEORY_FIELD = re.compile(rb'\n  "theory": ?"faithful",|,\n  "theory": ?"faithful"(?=\n\}\s*$)')


# Fields a newer build adds to every moment (its other time scales, the
# theory of each table row) and to a record whose source differs from the
# moment's theory: compared away, so that every other value is held.
ADDED_MOMENT_FIELDS = ("julianDayUT", "julianDayTT")
ADDED_RECORD_FIELDS = ("source",)
ADDED_CSV_COLUMNS = ADDED_MOMENT_FIELDS + ("theory",) + ADDED_RECORD_FIELDS


def without_added(obj):
    """A moment's JSON object without the added fields, in its own order."""
    for key in ADDED_MOMENT_FIELDS:
        obj.pop(key, None)
    if obj.get("theory") == "faithful":
        obj.pop("theory")
    records = [obj.get("sun"), obj.get("moon"), obj.get("jupiterMoons")] + list(obj.get("bodies") or [])
    for record in records:
        if isinstance(record, dict):
            for key in ADDED_RECORD_FIELDS:
                record.pop(key, None)
    return obj


def json_without_added(text, indent):
    """The text with the added fields taken out, each line of JSON lines or
    the one object; text that is no JSON stays as it is."""
    try:
        if indent:
            return (json.dumps(without_added(json.loads(text)), indent=2) + "\n").encode()
        return b"".join(json.dumps(without_added(json.loads(line))).encode() + b"\n"
                        for line in text.splitlines() if line.strip())
    except (ValueError, AttributeError):
        return text


def csv_without_added(text):
    """CSV rows without the added columns, found by the header's names."""
    rows = text.split(b"\r\n")
    if not rows or not rows[0].startswith(b"julianDay,"):
        return text
    names = rows[0].split(b",")
    keep = [i for i, n in enumerate(names) if n.decode() not in ADDED_CSV_COLUMNS]
    if len(keep) == len(names):
        return text
    # The added columns are numbers and names without commas; a quoted text
    # cell before them would shift the split, so such rows stay whole.
    out = []
    for row in rows:
        cells = row.split(b",")
        out.append(b",".join(cells[i] for i in keep) if len(cells) == len(names) else row)
    return b"\r\n".join(out)


def without_added_output(out):
    """Any output of the command with the added fields set aside, its kind
    told by how it starts: CSV rows, one JSON object, or JSON lines."""
    out = THEORY_FIELD.sub(b"", out)
    if out.startswith(b"julianDay,"):
        return csv_without_added(out)
    if out.startswith(b"{\n"):
        return json_without_added(out, True)
    if out.startswith(b"{"):
        return json_without_added(out, False)
    return out


def run_ephemeris(binary, case, folder):
    os.makedirs(folder)
    result = run([binary, "ephemeris"] + case["args"], folder)
    result["files"] = {}
    if not case.get("set_aside"):
        return result
    # A top-level "theory" field is an intended addition of the JSON.
    out = THEORY_FIELD.sub(b"", result["stdout"])
    args = case["args"]
    if "--from" in args:
        out = csv_without_added(out) if "jsonl" not in args else json_without_added(out, False)
    elif "text" not in args:
        out = json_without_added(out, True)
    result["stdout"] = out
    return result


def run_events(binary, case, folder):
    os.makedirs(folder)
    result = run([binary, "events"] + case["args"], folder)
    result["files"] = {}
    return result


def first_line_difference(old, new):
    lo, ln = old.split(b"\n"), new.split(b"\n")
    for i in range(max(len(lo), len(ln))):
        a = lo[i] if i < len(lo) else b"<none>"
        b = ln[i] if i < len(ln) else b"<none>"
        if a != b:
            return f"line {i + 1}: {a[:100]!r} -> {b[:100]!r}"
    return "same lines, other line ends"


def compare_results(old, new):
    diffs = []
    for key in ("status", "stdout", "stderr"):
        if old[key] != new[key]:
            if key == "status":
                diffs.append(f"exit status {old[key]} -> {new[key]}")
            else:
                diffs.append(f"{key}: " + first_line_difference(old[key], new[key]))
    fo, fn = old["files"], new["files"]
    for name in sorted(set(fo) | set(fn)):
        if name not in fo or name not in fn:
            diffs.append(f"{name}: only in the {'new' if name in fn else 'old'} run")
        elif name.endswith(".png"):
            d = compare_png(fo[name], fn[name])
            if d:
                diffs.append(f"{name}: {d}")
        elif fo[name] != fn[name]:
            diffs.append(f"{name}: " + first_line_difference(fo[name], fn[name]))
    return diffs


def check_case(old_bin, new_bin, case, scratch, keep):
    base = os.path.join(scratch, case["name"])
    runner = {"ephemeris": run_ephemeris, "events": run_events, "screen": run_screen, "cli": run_cli,
              "hostile": run_hostile}[case["kind"]]
    old = runner(old_bin, case, os.path.join(base, "old"))
    new = runner(new_bin, case, os.path.join(base, "new"))
    diffs = compare_results(old, new)
    why = intended(case, old, new) if diffs else None
    if not diffs and not keep:
        shutil.rmtree(base, ignore_errors=True)
    moves = {}
    if diffs and not why and is_precise(case):
        field_moves(case, old, new, moves)
    return case, diffs, why, moves


# ---------------------------------------------------------------- key scripts

def screen(name, mode, keys, today, words=None, config="mode"):
    cfg = f"{mode}\r\n" if config == "mode" else config
    return {"kind": "screen", "name": name, "config": cfg, "keys": keys,
            "today": today, "words": words or []}


HELP_BACK = "k"  # any key leaves a help page
DATE_GOOD = "2000{ENTER}1{ENTER}1{ENTER}12{ENTER}-33.5{ENTER}151{ENTER}w{ENTER}"
DATE_REFUSED = ("1987{ENTER}13{ENTER}{SHOT r1}{ENTER}{SHOT r2}0{ENTER}abc{ENTER}4{ENTER}"
                "0{ENTER}32{ENTER}{SHOT r3}10{ENTER}25{ENTER}-1{ENTER}{SHOT r4}12.75{ENTER}"
                "91{ENTER}{SHOT r5}-91{ENTER}{ENTER}181{ENTER}-5{ENTER}{SHOT r6}"
                "180{ENTER}W{ENTER}{SHOT r7}")
STEP_ENTRY = "T7{ENTER}6{ENTER}"

FIXED_SCRIPTS = {
    "menu": "{SHOT a}",
    "menu-f1": "{F1}{SHOT a}",
    "menu-f9": "{F9}{SHOT a}",
    "menu-letters": "ab1{UP}{LEFT}{SHOT a}",
    "date-screen": "{F2}{SHOT a}",
    "date-typing": "{F2}19{SHOT a}{BS}87{ENTER}{SHOT b}",
    "date-good": "{F2}" + DATE_GOOD + "{SHOT a}{F1}{SHOT b}",
    "date-refused": "{F2}" + DATE_REFUSED + "{SHOT a}",
    "date-keep": "{F2}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{SHOT a}",
    "date-east-zero": "{F2}-4000{ENTER}3{ENTER}1.5{ENTER}0{ENTER}90{ENTER}0{ENTER}e{ENTER}{SHOT a}{F4}{F4}{SHOT b}",
    "date-polar": "{F2}2026{ENTER}6{ENTER}21{ENTER}23.99{ENTER}-90{ENTER}45{ENTER}{ENTER}{SHOT a}{F4}{SHOT b}{F4}{SHOT c}",
    "date-12abc": "{F2}12abc{ENTER}12abc{ENTER}31{ENTER}24{ENTER}abc{ENTER}abc{ENTER}x{ENTER}{SHOT a}{F3}{SHOT b}",
    "pages": "{F3}{SHOT a}{F3}{SHOT b}{F4}{SHOT c}{F4}{SHOT d}{F9}{SHOT e}{F3}{SHOT f}",
    "pages-f4": "{F4}{SHOT a}{F4}{SHOT b}{F4}{SHOT c}",
    "pages-letters": "{F3}xy{DOWN}{SHOT a}{F4}q{SHOT b}",
    "help-helio": "{F3}{F1}{SHOT a}" + HELP_BACK + "{SHOT b}",
    "help-geo1": "{F4}{F1}{SHOT a}" + HELP_BACK + "{SHOT b}",
    "help-geo2": "{F4}{F4}{F1}{SHOT a}" + HELP_BACK + "{SHOT b}",
    "help-solar": "{F5}{F1}{SHOT a}" + HELP_BACK + "{SHOT b}",
    "help-jupiter": "{F7}{F1}{SHOT a}" + HELP_BACK + "{SHOT b}",
    "help-sky": "{F6}{F1}{SHOT a}" + HELP_BACK + "{SHOT b}",
    "help-stars": "{F8}{ENTER}{F1}{SHOT a}" + HELP_BACK + "{SHOT b}",
    "solar": "{F5}{SHOT a}O{SHOT b}o{SHOT c}I{SHOT d}i{SHOT e}i{SHOT f}H{SHOT g}h{SHOT h}H{SHOT i}",
    "solar-steps": "{F5}" + STEP_ENTRY + "{SHOT a}F{SHOT b}f{SHOT c}R{SHOT d}C{IDLE 4}x{SHOT e}{F9}{SHOT f}",
    "solar-zero-step": "{F5}T0{ENTER}0{ENTER}F{SHOT a}T20000{ENTER}0{ENTER}-1{ENTER}0{ENTER}1{ENTER}12{ENTER}{SHOT b}r{SHOT c}",
    "solar-keys": "{F5}{F4}{SHOT a}{F5}{F7}{SHOT b}{F5}{F6}{SHOT c}{F5}{F5}{SHOT d}{F5}{F3}{SHOT e}",
    "jupiter": "{F7}{SHOT a}O{SHOT b}I{SHOT c}I{SHOT d}H{SHOT e}{F9}{SHOT f}",
    "jupiter-steps": "{F7}" + STEP_ENTRY + "F{SHOT a}F{SHOT b}R{SHOT c}c{IDLE 6}q{SHOT d}{F5}{SHOT e}{F7}{SHOT f}",
    "jupiter-date": "{F7}{F2}" + DATE_GOOD + "{SHOT a}{F7}{SHOT b}",
    "sky": "{F6}{SHOT a}M{SHOT b}m{SHOT c}I{SHOT d}i{SHOT e}O{SHOT f}O{SHOT g}o{SHOT h}",
    "sky-cursor": "{F6}{UP}{SHOT a}{DOWN}{SHOT b}{LEFT}{SHOT c}{RIGHT}{SHOT d}{UP}{UP}{UP}{UP}{SHOT e}",
    "sky-steps": "{F6}" + STEP_ENTRY + "{SHOT a}F{SHOT b}R{SHOT c}C{IDLE 5}z{SHOT d}t0{ENTER}12{ENTER}c{IDLE 3}z{SHOT e}",
    "sky-keys": "{F6}{F4}{SHOT a}{F9}{SHOT b}{F8}{SHOT c}{F6}{F1}{SHOT d}k{F8}{ENTER}{SHOT e}",
    "stars": "{F8}{ENTER}{SHOT a}S6.5{ENTER}{SHOT b}s{ENTER}{SHOT c}",
    "stars-new": "{F8}{ENTER}N5.5{ENTER}-5{ENTER}40{ENTER}{SHOT a}n25{ENTER}12{ENTER}95{ENTER}-90{ENTER}0{ENTER}200{ENTER}179{ENTER}{SHOT b}",
    "stars-move": "{F8}{ENTER}{UP}{SHOT a}{DOWN}{DOWN}{SHOT b}{LEFT}{SHOT c}{RIGHT}{RIGHT}{SHOT d}O{SHOT e}I{SHOT f}i{SHOT g}",
    "stars-stop": "{F8}{ENTER}{SHOT a}OX{SHOT b}{UP}x{SHOT c}",
    "stars-keys": "{F8}3.25{ENTER}{F4}{SHOT a}{F8}{ENTER}{F6}{SHOT b}{F8}{ENTER}{F9}{ENTER}{SHOT c}{F3}{SHOT d}",
    "quit": "{F5}{F10}{SHOT never}",
    "solar-many-steps": "{F5}OT30{ENTER}0{ENTER}" + "F" * 40 + "{SHOT a}" + "R" * 80 + "{SHOT b}",
    "sky-many-steps": "{F6}P5{ENTER}T30{ENTER}0{ENTER}" + "F" * 40 + "{SHOT a}m" + "f" * 30 + "{SHOT b}",
    "jupiter-many-steps": "{F7}T0{ENTER}3{ENTER}" + "F" * 40 + "{SHOT a}",
    "sky-zoom-deep": "{F6}" + "I" * 6 + "{SHOT a}M{SHOT b}" + "O" * 12 + "{SHOT c}{LEFT}{SHOT d}",
    "stars-poles": "{F8}{ENTER}N0{ENTER}90{ENTER}60{ENTER}{SHOT a}{UP}{SHOT b}N12{ENTER}-90{ENTER}120{ENTER}{SHOT c}{DOWN}{SHOT d}",
    "date-fkeys": "{F2}19{F5}87{ENTER}{F3}4{ENTER}10{F8}{ENTER}{F10}6.5{ENTER}{SHOT a}40{ENTER}{F1}-8{ENTER}east{ENTER}{SHOT b}{F4}{SHOT c}",
    "date-long": "{F2}      2000{ENTER}3xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx{ENTER}{SHOT a}"
                 "  15{ENTER}1{BS}{BS}{BS}2{ENTER}  -12.5{ENTER}  7{ENTER}e{ENTER}{SHOT b}",
    "steps-fkeys": "{F5}T1{ENTER}0{ENTER}C{IDLE 2}{F6}{IDLE 2}z{SHOT a}{F6}T2{ENTER}0{ENTER}C{IDLE 2}{F7}{IDLE 2}z{SHOT b}",
    "stars-fkeys": "{F8}{ENTER}O{F5}X{SHOT a}{F8}{ENTER}{F1}{SHOT b}k{SHOT c}I{F1}X{SHOT d}",
    "stars-hour24": "{F8}24{ENTER}{SHOT a}S23.99{ENTER}{SHOT b}S-1{ENTER}{SHOT c}{F6}{SHOT d}",
    "end-in-date": "{F2}19",
    "end-in-interval": "{F5}T5",
    "end-in-body": "{F6}P",
    "end-in-hour": "{F8}",
    "end-in-field": "{F8}{ENTER}N1{ENTER}",
    "end-in-help": "{F7}{F1}",
    "end-in-steps": "{F6}T1{ENTER}0{ENTER}C",
    "stars-zoom": "{F8}12{ENTER}" + "O" * 4 + "{SHOT a}" + "I" * 8 + "{SHOT b}{F9}{ENTER}{SHOT c}",
}
for body in range(11):
    FIXED_SCRIPTS[f"sky-p{body}"] = ("{F6}P" + str(body) + "{ENTER}{SHOT a}I{SHOT b}O{SHOT c}O{SHOT d}"
                                     "{UP}{SHOT e}{F8}{SHOT f}{UP}{SHOT g}")


def fixed_cases(todays):
    cases = []
    for mode in MODES:
        for i, (name, keys) in enumerate(FIXED_SCRIPTS.items()):
            today = todays[i % len(todays)]
            cases.append(screen(f"m{mode}-{name}", mode, keys, today))
        # the selection screen: no file, INSTALL, Escape and Return
        cases.append(screen(f"m{mode}-no-config", mode,
                            "{SHOT a}{ENTER}{SHOT b}" + mode + "{SHOT c}{ESC}{SHOT d}{ENTER}{SHOT e}",
                            todays[0], config=None))
        cases.append(screen(f"m{mode}-install", mode, "{SHOT a}3{SHOT b}{ESC}{SHOT c}{ENTER}{SHOT d}{F6}{SHOT e}",
                            todays[1], words=["install"]))
        cases.append(screen(f"m{mode}-install-keep", mode, "{ENTER}{SHOT a}{F5}{SHOT b}", todays[2],
                            words=["  INSTALL"]))
    cases.append(screen("cfg-comma", "", "{SHOT a}{F6}{SHOT b}", todays[0], config=" 4,junk\r\n"))
    cases.append(screen("cfg-empty", "", "{SHOT a}{F3}{SHOT b}", todays[0], config=""))
    cases.append(screen("cfg-bad", "", "{SHOT a}{F1}{SHOT b}", todays[0], config="7\r\n"))
    cases.append(screen("words-other", "4", "{SHOT a}", todays[0], words=["INSTALL", "now"]))
    shots = screen("shot-dir", "3", "{F5}{SHOT a}{F8}{ENTER}{SHOT b}", todays[3], words=["--shot-dir", "shots"])
    shots["folders"] = ["shots"]
    cases.append(shots)
    # a catalogue of the program's folder, read before the shipped one: the
    # shipped stars out of order, and with CR LF line ends
    shipped = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "ORRAMUND.DAT")
    if os.path.exists(shipped):
        with open(shipped, "rb") as f:
            lines = f.read().splitlines()
        random.Random(5).shuffle(lines)
        for name, data in (("shuffled", b"\n".join(lines) + b"\n"), ("crlf", b"\r\n".join(sorted(lines)) + b"\r\n")):
            for mode in ("2", "4"):
                c = screen(f"catalogue-{name}-m{mode}", mode, "{F8}{ENTER}{SHOT a}O{SHOT b}N23.5{ENTER}-60{ENTER}90{ENTER}"
                           "{SHOT c}{LEFT}X{SHOT d}{F6}{F8}{SHOT e}", todays[4])
                c["extra_files"] = {"ORRAMUND.DAT": data}
                cases.append(c)
    cases.append(screen("keys-tokens", "4", "{{{IDLE 3}{F3}\r\n\t{SHOT a}{F5}{IDLE 2}{SHOT b}", todays[0]))
    return cases


# ---------------------------------------------------------------- random scripts

class Walk:
    """A random but valid key script: a walk over the screens, each taking only
    keys it reads, with a shot after every action."""

    def __init__(self, rng):
        self.rng, self.keys, self.state, self.shots = rng, [], "menu", 0

    def shot(self):
        self.shots += 1
        self.keys.append("{SHOT s%02d}" % self.shots)

    def number(self, choices):
        return str(self.rng.choice(choices)) + "{ENTER}"

    def date_entry(self):
        r = self.rng
        k = "{F2}"
        k += str(r.choice([r.randint(-4000, 4000), r.randint(1900, 2100), ""])) + "{ENTER}"
        for low, high, bad in ((1, 12, ["13", "0", "abc"]), (1, 31, ["32", "0"]),
                               (0, 24, ["25", "-1"])):
            if r.random() < 0.15:
                k += r.choice(bad) + "{ENTER}"
            value = r.uniform(low, high) if high == 24 and r.random() < 0.5 else r.randint(low, high)
            k += (f"{value:.3f}" if isinstance(value, float) else str(value)) + "{ENTER}"
        if r.random() < 0.1:
            k += "91{ENTER}"
        k += r.choice([str(r.randint(-90, 90)), f"{r.uniform(-90, 90):.2f}", "", "90", "-90"]) + "{ENTER}"
        if r.random() < 0.1:
            k += "181{ENTER}"
        lon = r.choice([str(r.randint(0, 180)), f"{r.uniform(0, 180):.2f}", "", "0", "180"])
        k += lon + "{ENTER}"
        if lon != "":
            # exactly W or w is west; answers starting with W otherwise changed on purpose
            k += r.choice(["W", "w", "E", "e", "", "x"]) + "{ENTER}"
        if r.random() < 0.15:
            # function keys pressed while a line is typed are lost
            at = r.choice([m.end() for m in re.finditer(r"\{ENTER\}", k)])
            k = k[:at] + "{F%d}" % r.randint(1, 10) + k[at:]
        self.keys.append(k)
        self.state = "menu"

    def step_keys(self):
        r = self.rng
        choice = r.choice(["T", "F", "R", "C", "f", "r"])
        if choice == "T":
            bad = "20000{ENTER}0{ENTER}" if r.random() < 0.1 else ""
            return "T" + bad + self.number([0, 1, 7, 30, 365, 0.5, 2.25]) + self.number([0, 1, 6, 12, 23])
        if choice == "C":
            # a function key while stepping goes on is dropped when it stops
            fkey = "{F%d}{IDLE 2}" % r.randint(1, 9) if r.random() < 0.2 else ""
            return "C{IDLE %d}%sz" % (r.randint(0, 6), fkey)
        return choice

    def view_key(self):
        r = self.rng
        s = self.state
        if s in ("solar", "jupiter"):
            return r.choice(["O", "o", "I", "i", "H", "h", "q", self.step_keys(), self.step_keys()])
        if s == "sky":
            return r.choice(["P" + self.number(range(11)), "M", "m", "I", "i", "O", "{UP}", "{DOWN}",
                             "{LEFT}", "{RIGHT}", self.step_keys(), self.step_keys()])
        if s == "stars":
            return r.choice(["S" + self.number([0, 3, 6.5, 12, 18.25, 23.9, 24, ""]),
                             "N" + self.number([0, 5.5, 12, 23.5, 24]) + self.number([-90, -45, 0, 30, 89, 90])
                             + self.number([1, 10, 30, 90, 179]),
                             "{UP}", "{DOWN}", "{LEFT}", "{RIGHT}", "O", "o", "I", "i", "OX", "{UP}x"])
        return r.choice(["a", "1", "{UP}"])  # menu and pages read and ignore them

    FKEYS = {  # what each function key leads to, by screen
        "F3": "pages", "F4": None, "F5": "solar", "F6": "sky", "F7": "jupiter",
    }

    def function_key(self):
        r = self.rng
        f = r.choice(["F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F2"])
        s = self.state
        if f == "F2":
            self.date_entry()
            return
        if f == "F1":
            self.keys.append("{F1}" + ("" if s == "menu" else "{SHOT h%02d}k" % self.shots))
            return
        if f == "F8":
            if s == "sky":
                self.keys.append("{F8}")
            else:
                self.keys.append("{F8}" + self.number([0, 6, 12.5, 21, ""]))
            self.state = "stars"
            return
        if f == "F9":
            self.keys.append("{F9}")
            if s == "menu":
                self.state = "pages"
            elif s == "stars":
                self.keys.append(self.number([0, 2, ""]))
            return
        self.keys.append("{" + f + "}")
        if f == "F4":
            self.state = {"menu": "pages", "pages": r.choice(["pages"]), "solar": "sky", "jupiter": "sky",
                          "sky": "sky", "stars": "pages"}[s]
            # F4 on the second geocentric page opens the solar view: leave it to the screen
            if s == "pages":
                self.state = "unknown"
            return
        self.state = self.FKEYS[f]

    def make(self, length):
        for _ in range(length):
            if self.state == "unknown":
                # a page or a view whose key set we do not track: make it known again
                self.keys.append(self.rng.choice(["{F3}", "{F5}", "{F6}", "{F7}"]))
                self.state = {"{F3}": "pages", "{F5}": "solar", "{F6}": "sky", "{F7}": "jupiter"}[self.keys[-1]]
            if self.state in ("menu", "pages") or self.rng.random() < 0.3:
                self.function_key()
            else:
                self.keys.append(self.view_key())
            self.shot()
        return "".join(self.keys)


def random_cases(count, seed, todays):
    rng = random.Random(seed)
    cases = []
    for i in range(count):
        mode = rng.choice(MODES)
        keys = Walk(rng).make(rng.randint(3, 14) if i % 10 else rng.randint(30, 60))
        cases.append(screen(f"r{i:04d}-m{mode}", mode, keys, rng.choice(todays)))
    return cases


# ---------------------------------------------------------------- ephemeris moments

def ephemeris_cases(count, seed):
    rng = random.Random(seed + 1)
    places = [("50", "0"), ("90", "0"), ("-90", "180"), ("89.9", "-120"), ("-89.5", "45.25"),
              ("0", "-180"), ("78", "15"), ("-78", "-70.5"), ("66.56", "-0.0001")]
    moments = [("2000-1-1", "12"), ("1987-4-10.5", "0"), ("-4000-1-1", "0"), ("4000-12-31", "23.999"),
               ("-1-3-1", "6.25"), ("1582-10-10", "12"), ("2026-12-25", "24"), ("0-2-29", "0.5")]
    args = []
    for d, h in moments:
        for lat, lon in places:
            args.append(["--date", d, "--hour", h, "--lat", lat, "--lon", lon])
    for _ in range(count):
        year = rng.randint(-4000, 4000)
        date = f"{year}-{rng.randint(1, 12)}-{rng.choice([rng.randint(1, 31), round(rng.uniform(1, 31), 3)])}"
        hour = rng.choice([rng.randint(0, 24), round(rng.uniform(0, 24), rng.randint(1, 6))])
        lat = rng.choice([round(rng.uniform(-90, 90), rng.randint(0, 4)), 90, -90, rng.randint(60, 90)])
        lon = rng.choice([round(rng.uniform(-180, 180), rng.randint(0, 4)), 180, -180, 0])
        args.append(["--date", date, "--hour", str(hour), "--lat", str(lat), "--lon", str(lon)])
    args += [[], ["--lat", "-90"], ["--date=-1-3-1"], ["--date", "2000-13-1"], ["--hour", "25"],
             ["--lat", "91"], ["--lon", "181"], ["--date", "abc"], ["--format", "xml"], ["--bogus"],
             ["--date", "2000-0-1"], ["--date", "2000-1-32"], ["--hour", "-1"], ["--hour", "abc"],
             ["--lat", "abc"], ["--lon", "-181"], ["--lat"], ["--date", "2000-1"], ["extra"],
             ["--hour=6.5", "--lat=-33.9", "--lon=18.4"], ["--hour", "1", "--hour", "2"],
             ["--date", "2000-1-1-1"], ["--date", "2000--1-1"], ["--date", ""], ["--hour", "0x10"],
             ["--lat", "1e1"], ["--lat", " 45"], ["--lat", "45 "], ["--format", "JSON"], ["--hour", "+3"],
             ["--date=2000-1-1", "--date=2001-6-1"], ["--date", "+2000-1-1"], ["--date", "2000-1-1.75"],
             ["--hour", "24.0000001"], ["--lat", "-90.0"], ["--lon", "-0"], ["--date", "-0-1-1"],
             ["--date", "2000-02-30"], ["--hour", ".5"], ["--hour", "5."], ["--lat", "--lon", "3"]]
    cases = []
    for i, a in enumerate(args):
        for fmt in ("json", "text"):
            cases.append({"kind": "ephemeris", "name": f"e{i:04d}-{fmt}", "args": a + ["--format", fmt]})
            cases.append({"kind": "ephemeris", "name": f"p{i:04d}-{fmt}",
                          "args": a + ["--format", fmt, "--theory", "precise"]})
    return cases + table_cases() + clock_cases() + events_cases()


# The clock options (opt-in): a moment and a table on Universal Time, a zone's
# civil time across its change days, and a place of the gazetteer; with both
# theories, as the moments above.
CLOCKS = [["--utc", "--date", "2000-1-1", "--hour", "12"],
          ["--tz", "Europe/Berlin", "--date", "2024-3-31", "--hour", "1.5", "--lat", "52.5", "--lon", "13.4"],
          ["--tz", "America/New_York", "--date", "2024-11-3", "--hour", "1.5", "--fold", "2"],
          ["--tz", "Europe/Berlin", "--date", "2024-3-31", "--hour", "2.5"],
          ["--place", "Berlin", "--date", "1987-4-10", "--hour", "20"],
          ["--tz", "Mars/Olympus"], ["--utc", "--tz", "UTC"],
          ["--tz", "Australia/Adelaide", "--from", "2024-4-5", "--to", "2024-4-8", "--step", "6h", "--lat", "-34.9",
           "--lon", "138.6", "--format", "csv"],
          ["--place", "Berlin", "--from", "2024-10-26", "--to", "2024-10-28", "--step", "1h", "--format", "jsonl"]]


def theory_pairs(kind, lines, faithful_letter, precise_letter):
    """Each command line run with both theories, named by its letter and place."""
    cases = []
    for i, a in enumerate(lines):
        for theory, letter in (("faithful", faithful_letter), ("precise", precise_letter)):
            cases.append({"kind": kind, "name": f"{letter}{i:02d}", "args": a + ["--theory", theory]})
    return cases


def clock_cases():
    return theory_pairs("ephemeris", CLOCKS, "k", "q")


# The almanac over spans with and without a place, both theories; the
# precise theory is its default.
EVENTS = [["--from", "2027-1-1", "--to", "2027-12-31", "--format", "jsonl"],
          ["--from", "1987-3-1", "--to", "1987-6-1", "--lat", "51.5", "--lon", "-0.1", "--kinds",
           "rise-set,twilight,phases", "--format", "csv"],
          ["--from", "2024-6-1", "--to", "2024-6-30", "--lat", "69.5", "--lon", "19", "--kinds", "rise-set",
           "--bodies", "sun,moon,venus", "--format", "jsonl"],
          ["--from", "2026-1-1", "--to", "2026-12-31", "--kinds", "lunar-eclipses,solar-eclipses", "--lat", "40.4",
           "--lon", "-3.7", "--format", "jsonl"],
          ["--from", "2024-3-1", "--to", "2024-4-30", "--tz", "Europe/Berlin", "--lat", "52.5", "--lon", "13.4",
           "--kinds", "rise-set,seasons", "--format", "ics"],
          ["--from", "2000-1-1", "--to", "1999-1-1"], ["--from", "2000-1-1", "--to", "2000-1-2", "--kinds", "bogus"],
          ["--from", "2000-1-1", "--to", "2000-1-2", "--kinds", "rise-set"]]


def events_cases():
    return theory_pairs("events", EVENTS, "v", "w")


# Tables: thousands of moments each, both theories, both formats, one job and
# several, across the precise theory's years and past them.
TABLES = [["--from", "1987-1-1", "--to", "1992-6-1", "--step", "1d", "--lat", "51.5", "--lon", "-0.1"],
          ["--from", "1999-12-30", "--to", "2000-1-31", "--step", "37m", "--lat", "89.9", "--lon", "120"],
          ["--from", "990-1-1", "--to", "1010-1-1", "--step", "5d", "--hour", "6.5", "--lat", "-45"],
          ["--from", "2990-1-1", "--to", "3010-1-1", "--step", "3d", "--lon", "-179.5", "--lat", "-89.9"],
          ["--from", "1600-1-1", "--to", "1610-1-1", "--step", "2d", "--bodies", "pluto,halley,moon",
           "--fields", "riseTime,setTime,riseFlag,constellation,declination"]]


def table_cases():
    cases = []
    for i, a in enumerate(TABLES):
        for theory in ("faithful", "precise"):
            for fmt, jobs in (("csv", "1"), ("jsonl", "3")):
                cases.append({"kind": "ephemeris", "name": f"t{i:02d}-{theory}-{fmt}",
                              "args": a + ["--theory", theory, "--format", fmt, "--jobs", jobs, "--yes"]})
    return cases


# The program's own command line: refusals and --version (never a window: every
# run is headless or ends before one would open).
CLI_ARGS = [["--version"], ["--headless", "--bogus"], ["--headless", "--scale", "0"],
            ["--headless", "--steps-per-second", "abc"], ["--headless", "--keys", "a", "--keys-file", "b"],
            ["--headless", "--keys-file", "/nonexistent/keys"], ["--headless", "--today"],
            ["--headless", "--today", "1-1-2000"], ["--headless", "--shot-dir"],
            ["--headless", "--keys", "{SHOT a", "--today", "01-01-2000"],
            ["--headless", "--keys", "{BOGUS}", "--today", "01-01-2000"],
            ["--headless", "--keys", "{IDLE x}", "--today", "01-01-2000"]]
CLI_ARGS += [["--headless", "--today", "01-01-2000", "--keys", k] for k in
             ["{F11}", "{F0}", "{SHOT}", "{SHOT a b}", "{SHOT a/b}", "{IDLE -1}", "{IDLE 99999999999}", "{", "}",
              "{enter}", "{ F1}", "{F1 }", "{IDLE}", "{{}", "4{ENTER}{F5}{SHOT .}"]]


def cli_cases():
    return [{"kind": "cli", "name": f"c{i:02d}", "args": a} for i, a in enumerate(CLI_ARGS)]


def run_cli(binary, case, folder):
    os.makedirs(folder)
    result = run([binary] + case["args"], folder)
    result["files"] = {}
    return result


# Hostile command lines: numbers out of every range (NaN, infinity, huge,
# denormal), reversed, empty and zero-step tables, unknown bodies, fields and
# theories, refused job counts, files that are missing, empty or foreign, and
# folders that do not exist. @DIR is the run's own folder, which holds a
# configuration file so that a headless run starts past the selection screen.
HOSTILE_LINES = r"""
ephemeris --lat nan
ephemeris --lat inf
ephemeris --hour nan
ephemeris --hour inf
ephemeris --date 99999999999-1-1
ephemeris --date 2000-1-1e300
ephemeris --date 2000-1-nan
ephemeris --lon 1e-400
ephemeris --from 2000-1-1 --to 1999-1-1 --step 1d
ephemeris --from 2000-1-1 --to 2000-1-3 --step 0d
ephemeris --from 2000-1-1 --to 2000-1-3 --step -1d
ephemeris --from 2000-1-1 --to 2000-1-3 --step nand
ephemeris --from 2000-1-1 --to 2000-1-3 --step 1x
ephemeris --from 2000-1-1 --to 2000-1-3 --step 6h
ephemeris --from 2000-1-1 --to 2000-1-3 --step 30m --format jsonl
ephemeris --from 2000-1-1 --to 2000-1-3 --step 1d --format text
ephemeris --from 2000-1-1 --to 2000-1-3 --step 1d --format json
ephemeris --from 2000-1-1 --to 2000-1-3 --step 1d --bodies mars,bogus
ephemeris --from 2000-1-1 --to 2000-1-3 --step 1d --bodies ""
ephemeris --from 2000-1-1 --to 2000-1-3 --step 1d --fields bogus
ephemeris --from 2000-1-1 --to 2000-1-3 --step 1d --fields rightAscension,rightAscension
ephemeris --from 2000-1-1 --to 2000-1-3 --step 1d --bodies MARS,sun --fields declination
ephemeris --from 2000-1-1 --to 2000-1-3 --step 1d --jobs 0
ephemeris --from 2000-1-1 --to 2000-1-3 --step 1d --jobs 1000
ephemeris --from 2000-1-1 --to 2000-1-3 --step 1d --jobs -1
ephemeris --from 2000-1-1 --step 1d
ephemeris --to 2000-1-1 --step 1d
ephemeris --from 2000-1-1 --to 2000-1-3
ephemeris --from 1900-1-1 --to 2100-1-1 --step 1m
ephemeris --from -4000-1-1 --to -3999-1-1 --step 30d
ephemeris --from 3999-1-1 --to 4000-12-31 --step 60d --fields riseTime
ephemeris --from 2000-1-1 --to 2000-1-2 --step 1d --output @DIR/out.csv
ephemeris --from 2000-1-1 --to 2000-1-2 --step 1d --output /nonexistent/x.csv
ephemeris --from 2000-1-1 --to 2000-1-2 --step 1d --yes --format csv --hour 12 --lat 90 --lon 180
ephemeris --date 2000-1-1 --format text --lat -0
ephemeris --date 1582-10-5
ephemeris --date 1582-10-14 --format text
ephemeris --date 0-1-1 --format text
ephemeris --date 2000-2-29.999999 --hour 24
ephemeris --help
ephemeris --version
ephemeris --theory faithful
ephemeris --theory precise --date 1000-1-1
ephemeris --theory bogus
ephemeris --theory FAITHFUL
--version
--headless --today 01-01-2000 --keys {F3}{SHOT a} --dir @DIR
--headless --today 01-01-2000 --keys {F3}{SHOT a} --dir @DIR --theory faithful
--headless --today 13-01-2000 --keys {F3}
--headless --today 02-30-2000 --keys {F3}
--headless --today 1-1-20000 --keys {F3}
--headless --keys {F3}{SHOT a} --dir @DIR --today 01-01-2000 --scale 3
--headless --keys {F3}{SHOT a} --dir @DIR --today 01-01-2000 --steps-per-second 0
--headless --keys {F3}{SHOT a} --dir @DIR --today 01-01-2000 --steps-per-second 1e9
--headless --keys {F5}T1{ENTER}0{ENTER}C{IDLE 3}x{SHOT a} --dir @DIR --today 01-01-2000 --steps-per-second 2
--headless --keys {F3}{SHOT a} --dir @DIR --today 01-01-2000 --catalogue /nonexistent
--headless --keys {F8}{ENTER}{SHOT a} --dir @DIR --today 01-01-2000 --catalogue /dev/null
--headless --keys {F8}{ENTER}{SHOT a} --dir @DIR --today 01-01-2000 --catalogue /etc/passwd
--headless --keys {F3}{SHOT a} --dir /nonexistent --today 01-01-2000
--headless --keys {F3}{SHOT a} --dir @DIR --today 01-01-2000 --shot-dir /nonexistent
--headless --keys-file /dev/null --dir @DIR --today 01-01-2000
--headless --keys {F3}{SHOT a} --dir @DIR --today 01-01-2000 INSTALL
--headless --keys 4{ENTER}{SHOT a} --dir @DIR --today 01-01-2000 install now
--bogus
--headless --keys {F3} --today 01-01-2000 --dir @DIR --bogus=1
"""


def hostile_cases():
    lines = [line for line in HOSTILE_LINES.splitlines() if line.strip()]
    return [{"kind": "hostile", "name": f"h{i:02d}", "args": shlex.split(line)} for i, line in enumerate(lines)]


def run_hostile(binary, case, folder):
    os.makedirs(folder)
    with open(os.path.join(folder, "ORRAMUND.CFG"), "wb") as f:
        f.write(b"4\r\n")
    result = run([binary] + [a.replace("@DIR", folder) for a in case["args"]], folder)
    result["files"] = files_of(folder)
    if case.get("set_aside"):
        result["stdout"] = without_added_output(result["stdout"])
        result["files"] = {name: without_added_output(data) for name, data in result["files"].items()}
    return result


# ---------------------------------------------------------------- differences meant

def sky_centre(text):
    """The centre right ascension label of a sky window's dump, or None."""
    lines = text.decode("utf-8", "replace").split("\n")
    if len(lines) < 2 or not lines[0].startswith("GEOCENTRIC VIEW OF"):
        return None
    try:
        return float(lines[1][20:25])
    except ValueError:
        return None


UNMOVED_SCREENS = ("SOLAR SYSTEM", "MOONS 0F JUPITER", "  \u2550")  # views and text screens


def intended(case, old, new):
    """Why a difference is one made on purpose, or None: a body at 23.5-24 h
    in the sky window is now centred on the grid point at or below it. Only
    when the first differing dump shows that, and no differing dump is a
    screen the sky window's centre cannot reach (solar, Jupiter, text)."""
    if old["status"] != new["status"] or old["stdout"] != new["stdout"] or old["stderr"] != new["stderr"]:
        return None
    differing = sorted({os.path.splitext(n)[0] for n in set(old["files"]) | set(new["files"])
                        if old["files"].get(n) != new["files"].get(n)} - {"QXSCREEN"})
    if not differing:
        return None
    for shot in differing:
        text = old["files"].get(shot + ".txt", b"").decode("utf-8", "replace")
        if not text or text.startswith(UNMOVED_SCREENS):
            return None
    a = sky_centre(old["files"].get(differing[0] + ".txt", b""))
    b = sky_centre(new["files"].get(differing[0] + ".txt", b""))
    if a is not None and b is not None and a != b and (23 <= b < 24 or 23 <= a < 24):
        return f"sky window centred at {b:.2f} h, was {a:.2f} h (the 23 h centring)"
    return None


# ---------------------------------------------------------------- how far numbers moved

# Angles whose values wrap: a move across 0 is measured the short way round.
WRAPPING = ((re.compile(r"(Longitude|Anomaly|Argument|Elongation|^u)$"), 360.0),
            (re.compile(r"^(rightAscension|localSiderealTime)$"), 24.0))


def is_precise(case):
    args = case.get("args") or []
    return any(a == "--theory" and b == "precise" for a, b in zip(args, args[1:]))


def flat(obj, path, where, out):
    """Every leaf of a JSON value by (field path, which record): a list's items
    are told apart by their name or place, so bodies meet their namesakes."""
    if isinstance(obj, dict):
        for key, value in obj.items():
            flat(value, f"{path}.{key}" if path else key, where, out)
    elif isinstance(obj, list):
        for i, value in enumerate(obj):
            tag = value.get("name", str(i)) if isinstance(value, dict) else str(i)
            flat(value, path, f"{where}/{tag}" if where else tag, out)
    else:
        out[(path, where)] = obj


def leaves(text):
    """The leaves of a command's output, whichever of JSON, JSON lines or CSV
    it is; None for text that is none of them."""
    out = {}
    try:
        if text.startswith((b"julianDay,", b"instantUT,")):
            rows = [r.split(b",") for r in text.split(b"\r\n") if r]
            names = [n.decode() for n in rows[0]]
            body = names.index("body") if "body" in names else None
            for i, row in enumerate(rows[1:]):
                tag = f"row{i}" + (f"/{row[body].decode()}" if body is not None and body < len(row) else "")
                for name, cell in zip(names, row):
                    out[(name, tag)] = number_or_text(cell.decode())
        elif text.startswith(b"{\n"):
            flat(json.loads(text), "", "", out)
        elif text.startswith(b"{"):
            for i, line in enumerate(text.splitlines()):
                flat(json.loads(line), "", f"line{i}", out)
        else:
            return None
    except (ValueError, UnicodeDecodeError):
        return None
    return out


def number_or_text(cell):
    try:
        return float(cell)
    except ValueError:
        return cell


def moved(field, a, b):
    d = abs(a - b)
    name = field.rsplit(".", 1)[-1]
    for pattern, turn in WRAPPING:
        if pattern.search(name) and d == d and d != float("inf"):
            d = d % turn
            d = min(d, turn - d)
    return d


def field_moves(case, old, new, summary):
    """Adds to summary, by field, the largest move of a number between the two
    runs (with the run and record that showed it) and how many texts changed."""
    a, b = leaves(old["stdout"]), leaves(new["stdout"])
    if a is None or b is None:
        entry = summary.setdefault("(whole output)", {"largest": None, "texts": 0})
        entry["texts"] += 1
        entry.setdefault("example", case["name"])
        return
    for key in set(a) | set(b):
        x, y = a.get(key), b.get(key)
        if x == y:
            continue
        entry = summary.setdefault(key[0], {"largest": None, "texts": 0})
        numbers = all(isinstance(v, (int, float)) and not isinstance(v, bool) for v in (x, y))
        if numbers:
            d = moved(key[0], x, y)
            if entry["largest"] is None or not d <= entry["largest"]:
                entry.update(largest=d, run=case["name"], record=key[1], old=x, new=y)
        else:
            entry["texts"] += 1
            entry.setdefault("example", f"{case['name']} {key[1]}: {x!r} -> {y!r}")


def merge_moves(summary, part):
    for field, e in part.items():
        into = summary.setdefault(field, {"largest": None, "texts": 0})
        if e["largest"] is not None and (into["largest"] is None or not e["largest"] <= into["largest"]):
            into.update({k: e[k] for k in ("largest", "run", "record", "old", "new")})
        into["texts"] += e["texts"]
        if "example" in e:
            into.setdefault("example", e["example"])


def print_moves(summary):
    print("largest precise moves by field (field: largest, run, record, old -> new; texts changed):")
    for field in sorted(summary):
        e = summary[field]
        line = f"  {field}: "
        if e["largest"] is not None:
            line += f"{e['largest']:.3g} ({e['run']} {e['record']}: {e['old']!r} -> {e['new']!r})"
        if e["texts"]:
            line += f"; {e['texts']} texts, e.g. {e['example']}"
        print(line)


# ---------------------------------------------------------------- main

def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("old", help="the binary to compare against (e.g. this morning's build)")
    ap.add_argument("new", help="the binary under test")
    ap.add_argument("--random", type=int, default=300, help="random key scripts (default 300)")
    ap.add_argument("--moments", type=int, default=300, help="random ephemeris moments (default 300)")
    ap.add_argument("--seed", type=int, default=1, help="seed of the random scripts and moments")
    ap.add_argument("--only", help="run only the cases whose name matches this regular expression")
    ap.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    ap.add_argument("--scratch", help="folder for the runs (default: a new temporary folder)")
    ap.add_argument("--keep", action="store_true", help="keep the runs that agree too")
    ap.add_argument("--list", action="store_true", help="print the cases and their scripts, run nothing")
    ap.add_argument("--verbose", action="store_true", help="also name the runs that differ as intended")
    ap.add_argument("--report", help="write the differences as JSON to this file")
    ap.add_argument("--set-aside-added", action="store_true",
                    help="against a reference older than julianDayUT, julianDayTT, theory and source: set "
                         "those fields aside and compare the values (JSON re-read), not the bytes")
    ap.add_argument("--precise-may-move", action="store_true",
                    help="runs of the precise theory that differ are measured, not failed: the largest move "
                         "of each field is printed")
    opts = ap.parse_args()
    for b in (opts.old, opts.new):
        if not os.access(b, os.X_OK):
            print(f"compare_builds: {b} is not an executable", file=sys.stderr)
            return 2
    cases = fixed_cases(TODAYS) + random_cases(opts.random, opts.seed, TODAYS) \
        + ephemeris_cases(opts.moments, opts.seed) + cli_cases() + hostile_cases()
    if opts.only:
        cases = [c for c in cases if re.search(opts.only, c["name"])]
    for c in cases:
        c["set_aside"] = opts.set_aside_added
    if opts.list:
        for c in cases:
            print(c["name"], json.dumps(c.get("keys", c.get("args"))))
        return 0
    scratch = opts.scratch or tempfile.mkdtemp(prefix="compare-builds-")
    os.makedirs(scratch, exist_ok=True)
    old_bin, new_bin = os.path.abspath(opts.old), os.path.abspath(opts.new)
    found, meant, moves = [], [], {}
    with concurrent.futures.ThreadPoolExecutor(opts.jobs) as pool:
        futures = [pool.submit(check_case, old_bin, new_bin, c, scratch, opts.keep) for c in cases]
        for fut in concurrent.futures.as_completed(futures):
            case, diffs, why, case_moves = fut.result()
            if diffs and not why and opts.precise_may_move and is_precise(case):
                merge_moves(moves, case_moves)
                why = "the precise theory's numbers moved"
            if why:
                meant.append((case, diffs, why))
                if opts.verbose:
                    print(f"intended {case['name']}: {why}")
            elif diffs:
                found.append((case, diffs, None))
                print(f"DIFFERS {case['name']}: {json.dumps(case.get('keys', case.get('args')))}")
                for d in diffs[:6]:
                    print(f"    {d}")
    kinds = [c["kind"] for c in cases]
    screens, ephemeris, events = kinds.count("screen"), kinds.count("ephemeris"), kinds.count("events")
    print(f"compared {len(cases)} runs ({screens} key scripts, {ephemeris} ephemeris runs, {events} events runs, "
          f"{len(cases) - screens - ephemeris - events} command lines): {len(found)} differ, "
          f"{len(meant)} differ as intended; runs in {scratch}")
    if moves:
        print_moves(moves)
    if opts.report:
        with open(opts.report, "w") as f:
            json.dump({"differences": [{"case": c, "differences": d, "intended": w} for c, d, w in found + meant],
                       "preciseMoves": moves}, f, indent=1)
    if not found and not opts.scratch and not opts.keep:
        shutil.rmtree(scratch, ignore_errors=True)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
