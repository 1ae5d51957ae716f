#!/usr/bin/env python3
"""Times the game's start-up: launch to first frame on screen, and launch to exit.

Runs `turf --scene SCENE --frames 1 --report-first-frame` several times (headless, or in a
window on the display in DISPLAY) and prints, per run and as medians:
  first frame  monotonic clock from just before the game is started to its first present
  processor    processor time of the game (all its threads) by then
  exit         launch to the end of the process, so exit - first frame is the quit
  total cpu    processor time of the whole run

Usage:
  first_frame.py TURF [--runs N] [--scene NAME] [--window] [-- MORE_GAME_OPTIONS]
  # in a window, on a virtual display with the software driver on two threads:
  LP_NUM_THREADS=2 xvfb-run -a -s "-screen 0 1280x720x24" first_frame.py build/dev/src/app/turf --window
The first run is a warm-up (files in the page cache, the driver's shader cache) and is
left out of the medians.
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

REPORT = re.compile(r"first frame: (\d+) ns monotonic, ([\d.]+) ms processor")


def one_run(command, data_dir):
    launched = time.monotonic_ns()
    child = subprocess.Popen(command + ["--data-dir", data_dir], stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, text=True)
    out = child.stdout.read()
    _, status, usage = os.wait4(child.pid, 0)
    ended = time.monotonic_ns()
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        sys.exit(f"error: {' '.join(command)} exited with {child.returncode}")
    found = REPORT.search(out)
    if not found:
        sys.exit("error: the game printed no first-frame report (is it older than --report-first-frame?)")
    return {
        "first frame": (int(found.group(1)) - launched) / 1e6,
        "processor": float(found.group(2)),
        "exit": (ended - launched) / 1e6,
        "total cpu": (usage.ru_utime + usage.ru_stime) * 1e3,
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("turf")
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--scene", default="Play")
    parser.add_argument("--window", action="store_true")
    parser.add_argument("extra", nargs="*")
    args = parser.parse_args()
    if args.window and not os.environ.get("DISPLAY"):
        sys.exit("error: --window needs a display (run under xvfb-run)")
    command = [args.turf, "--scene", args.scene, "--frames", "1", "--report-first-frame"]
    if not args.window:
        command.append("--headless")
    command += args.extra

    with tempfile.TemporaryDirectory() as data_dir:
        one_run(command, data_dir)
        runs = [one_run(command, data_dir) for _ in range(args.runs)]
    names = list(runs[0])
    print("run  " + "".join(f"{n:>13}" for n in names) + "   (ms)")
    for i, r in enumerate(runs, 1):
        print(f"{i:<5}" + "".join(f"{r[n]:13.1f}" for n in names))
    print("med  " + "".join(f"{statistics.median(r[n] for r in runs):13.1f}" for n in names))
    print("min  " + "".join(f"{min(r[n] for r in runs):13.1f}" for n in names))


if __name__ == "__main__":
    main()
