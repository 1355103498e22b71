#!/usr/bin/env python3
"""A session played in the real window and recorded (FINWATER_RECORD), then replayed headless:
the replay writes the same save file byte for byte, its screenshot taken where the player
pressed Print Screen is the window's picture pixel for pixel, and the session turned into a
harness script plays through.

    window_test.py GAME HEADLESS PLAY_DIR WORK_DIR

Exit code 77 (skipped) when Xvfb, openbox, xdotool, wmctrl or xprop is not installed."""

import filecmp
import glob
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sdl"))
from desktop import Desktop, fail, read_png, run, wait_for  # noqa: E402


def check(condition, text):
    if not condition:
        fail(text)
    print("ok: " + text)


def click(d, x, y, button="1"):
    """A click on the pixel (x, y) of the game's 640 x 350 screen, as the window shows it."""
    w, h = d.geometry()[2:]
    pw, ph = (h * 4 // 3, h) if w * 3 > h * 4 else (w, w * 3 // 4)
    run("xdotool", "mousemove", "--window", d.window, str((w - pw) // 2 + (2 * x + 1) * pw // 1280),
        str((h - ph) // 2 + (2 * y + 1) * ph // 700), "click", button)
    time.sleep(0.8)


def play(d, game, play_dir, pictures):
    """A novice on the third lake with the mouse: a few cells under the paddle, the command
    reference opened by a click and closed by the right button, a save, Print Screen, quit."""
    d.start_game(game, play_dir)
    d.type("3\r0\rTester\ry\r")
    time.sleep(2.5)
    d.keys("Right", "Right", "Down")
    time.sleep(1)
    click(d, 50, 190)              # HELP ME! on the command panel
    click(d, 400, 280)             # the free Command Reference
    click(d, 400, 250, button="3")
    d.keys("alt+s")
    time.sleep(5)                  # the save's messages
    d.keys("Escape")
    time.sleep(1)
    before = set(glob.glob(os.path.join(pictures, "Finwater-*.png")))
    d.keys("Print")
    picture = wait_for("the screenshot", lambda: sorted(
        set(glob.glob(os.path.join(pictures, "Finwater-*.png"))) - before), timeout=10)[0]
    d.keys("alt+q")
    time.sleep(1)
    # The window goes with the key press: the release may find it gone.
    run("xdotool", "type", "--window", d.window, "y", check=False)
    try:
        d.game.wait(timeout=15)
    except subprocess.TimeoutExpired:
        fail("the game did not quit")
    return picture


def main():
    game, headless, play_dir, work = sys.argv[1:5]
    d = Desktop(work)
    recording = os.path.join(work, "session.rec")
    pictures = os.path.join(work, "pictures")
    os.makedirs(pictures)
    with open(os.path.join(d.config, "user-dirs.dirs"), "w") as f:
        f.write('XDG_PICTURES_DIR="%s"\n' % pictures)
    os.environ["FINWATER_RECORD"] = recording
    try:
        picture = play(d, game, play_dir, pictures)
    finally:
        os.environ.pop("FINWATER_RECORD")
        d.close()
    check(d.game.returncode == 0, "the game quit with exit code 0")
    text = open(recording).read()
    check(text.startswith("finwater-recording 1\nprogram finwater ") and "\nend 0 " in text,
          "the window wrote the recording whole (%d bytes)" % len(text))
    check(not glob.glob(recording + ".*.part"), "and left no temporary file")

    replayed = os.path.join(work, "replayed")
    shutil.copytree(play_dir, replayed)
    shots = os.path.join(work, "shots")
    done = subprocess.run([headless, "--replay", recording, "--shots", shots], cwd=replayed,
                          capture_output=True, text=True, timeout=120)
    check(done.returncode == 0, "the replay matches the recording: " + done.stderr.strip())
    check(filecmp.cmp(os.path.join(d.play, "FINWTR.SAV"), os.path.join(replayed, "FINWTR.SAV"),
                      shallow=False), "the replay's save file is the window's, byte for byte")
    shot = os.path.join(shots, os.path.basename(picture))
    check(os.path.exists(shot), "the replay takes the screenshot where the player took it")
    check(read_png(shot)[2] == read_png(picture)[2],
          "and it is the window's last frame, pixel for pixel")

    script = subprocess.run([headless, "--replay", recording, "--to-script"], cwd=replayed,
                            capture_output=True, text=True).stdout
    print(script, end="")
    for piece in ("3{ENTER}", "Tester{ENTER}", "{RIGHT}", "{PRESS ", "{RELEASE}", "{RPRESS ",
                  "{ALT-S}", "{ALT-Q}"):
        check(piece in script, "the script has " + piece)
    script_file = os.path.join(work, "session.script")
    open(script_file, "w").write(script)
    scripted = os.path.join(work, "scripted")
    shutil.copytree(play_dir, scripted)
    done = subprocess.run([headless, "--mouse", "--script", script_file], cwd=scripted,
                          capture_output=True, text=True, timeout=120)
    check(done.returncode == 0 and "Be a sport!" in done.stdout,
          "the script plays the session through to its quit: " + done.stderr.strip())
    check(os.path.exists(os.path.join(scripted, "FINWTR.SAV")), "and saves on the way")


if __name__ == "__main__":
    main()
