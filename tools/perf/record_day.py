#!/usr/bin/env python3
"""Plays the benchmark's tournament day (bench/day.script) in the real window at a player's
pace with the session recorded (FINWATER_RECORD), waits at the lake for a while as a player
thinking does, then replays the recording headless: prints how large the recording is, how
long the day took and whether the replay matched.

    tools/perf/record_day.py [BUILD_DIR] [--idle SECONDS]   (default: build, 300 s of idle)

Needs Xvfb, openbox, xdotool, wmctrl and xprop (./dev installs them)."""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tests", "platform", "sdl"))
from desktop import Desktop, run  # noqa: E402

# The script's key names as xdotool names them; a letter or digit stands for itself.
KEYS = {"ENTER": "Return", "ESC": "Escape", "SPACE": "space", "DOWN": "Down", "UP": "Up",
        "LEFT": "Left", "RIGHT": "Right", "PGDN": "Next", "PGUP": "Prior", "F5": "F5",
        "ALT-C": "alt+c", "ALT-F4": "alt+F4", "ALT-Q": "alt+q", "ALT-W": "alt+w"}
KEY_GAP_S = 0.6     # between two keys of a run typed together
THINK_S = 2.0       # where the script waits, a player looks at the screen a little longer


def steps(script):
    """(xdotool key, seconds to wait after it) for each key of the script, in order."""
    text = "".join(line for line in script.splitlines(True) if not line.startswith("#"))
    out = []
    for brace, char in re.findall(r"\{([^}]*)\}|([^\s{}])", text):
        if brace.startswith("WAIT"):
            if out:
                out[-1] = (out[-1][0], THINK_S + int(brace.split()[1]) / 1000)
        elif brace.startswith("SHOT"):
            continue
        elif brace:
            out.append((KEYS[brace], KEY_GAP_S))
        else:
            out.append((char, KEY_GAP_S))
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default=os.environ.get("FW_BUILD_DIR", "build"))
    parser.add_argument("--idle", type=float, default=300)
    args = parser.parse_args()
    build = os.path.realpath(args.build)
    work = tempfile.mkdtemp(prefix="finwater-day-")
    d = Desktop(work)
    recording = os.path.join(work, "day.rec")
    os.environ["FINWATER_RECORD"] = recording
    script = steps(open(os.path.join(ROOT, "bench", "day.script")).read())
    started = time.monotonic()
    try:
        d.start_game(os.path.join(build, "finwater"), os.path.join(build, "play"))
        # The lake and the player's name come first; the idle wait is spent at the lake.
        first = next(i for i, (key, _) in enumerate(script) if key == "r")
        for key, pause in script[:first]:
            d.keys(key)
            time.sleep(pause)
        time.sleep(args.idle)
        for key, pause in script[first:-1]:
            d.keys(key)
            time.sleep(pause)
        # The window goes with the last key press: the release may find it gone.
        run("xdotool", "key", "--window", d.window, script[-1][0], check=False)
        d.game.wait(timeout=30)
    finally:
        os.environ.pop("FINWATER_RECORD")
        d.close()
    took = time.monotonic() - started
    size = os.path.getsize(recording)
    replayed = os.path.join(work, "replayed")
    shutil.copytree(os.path.join(build, "play"), replayed)
    done = subprocess.run([os.path.join(build, "finwater-headless"), "--replay", recording],
                          cwd=replayed, capture_output=True, text=True, timeout=300)
    print(f"keys typed: {len(script)}; the day took {took:.0f} s, {args.idle:.0f} s of it idle "
          f"at the lake; exit code {d.game.returncode}")
    print(f"recording: {size} bytes ({size / 1024:.1f} KiB)")
    print(f"replay: exit code {done.returncode} {done.stderr.strip()}")
    shutil.rmtree(work, ignore_errors=True)
    sys.exit(0 if done.returncode == 0 and d.game.returncode == 0 else 1)


if __name__ == "__main__":
    main()
