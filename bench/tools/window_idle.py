#!/usr/bin/env python3
"""The window left alone under Xvfb: processor time, wake-ups and presented
frames over a few seconds, on the main menu and on a data page.

Usage: window_idle.py PROGRAM COUNTER_LIBRARY [SECONDS]
COUNTER_LIBRARY is bench/tools/window_counter.cpp built as a shared object.
Prints one JSON object: {"scene": {"cpu_percent", "wakeups_per_second",
"switches_per_second", "frames"}}: processor time of all threads, the
program's sleeps that ended (its waits for events), the context switches of
all its threads (a present waits once more for the X server), and frames.
"""
import glob, json, os, signal, subprocess, sys, tempfile, time

program, counter = sys.argv[1], sys.argv[2]
seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 5.0
settle = 2.0  # start-up, the first calculation and the script's keys

scenes = {"main_menu": "", "data_page": "{F3}"}


def start_xvfb():
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            raise SystemExit("Xvfb did not start")
        number += chunk
    os.close(read)
    return xvfb, ":" + number.decode().strip()


def sample(pid):
    """Processor nanoseconds and context switches over every thread."""
    cpu = switches = 0
    for task in glob.glob(f"/proc/{pid}/task/*"):
        try:
            cpu += int(open(task + "/schedstat").read().split()[0])
            for line in open(task + "/status"):
                if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                    switches += int(line.split()[1])
        except (FileNotFoundError, ProcessLookupError):
            pass
    return cpu, switches


def counts(path):
    """Frames presented and waits for events so far."""
    try:
        presents, waits = open(path).read().split()
        return int(presents), int(waits)
    except (FileNotFoundError, ValueError):
        return 0, 0


def measure(display, keys):
    with tempfile.TemporaryDirectory() as work:
        with open(os.path.join(work, "ORRAMUND.CFG"), "wb") as cfg:
            cfg.write(b"4\r\n")
        count = os.path.join(work, "counts")
        env = dict(os.environ, DISPLAY=display, LD_PRELOAD=counter, ORRAMUND_BENCH_WINDOW_COUNTS=count,
                   SDL_AUDIODRIVER="dummy")
        env.pop("WAYLAND_DISPLAY", None)
        run = subprocess.Popen([program, "--dir", work, "--today", "04-10-1987", "--keys", keys], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(settle)
            if run.poll() is not None:
                raise SystemExit(f"the program ended early with status {run.returncode}")
            cpu0, switches0, (frames0, waits0), t0 = *sample(run.pid), counts(count), time.monotonic()
            time.sleep(seconds)
            cpu1, switches1, (frames1, waits1), t1 = *sample(run.pid), counts(count), time.monotonic()
        finally:
            run.send_signal(signal.SIGTERM)
            try:
                run.wait(5)
            except subprocess.TimeoutExpired:
                run.kill()
                run.wait()
        span = t1 - t0
        return {"cpu_percent": 100.0 * (cpu1 - cpu0) / 1e9 / span,
                "wakeups_per_second": (waits1 - waits0) / span,
                "switches_per_second": (switches1 - switches0) / span,
                "frames": frames1 - frames0}


xvfb, display = start_xvfb()
try:
    print(json.dumps({scene: measure(display, keys) for scene, keys in scenes.items()}))
finally:
    xvfb.terminate()
    xvfb.wait()
