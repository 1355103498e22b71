#!/usr/bin/env python3
"""The window's own comforts, in the real window on a private X desktop with a window
manager: its icon, its remembered place, full screen, Print Screen and the mouse wheel.

    window_test.py CASE GAME PLAY_DIR WORK_DIR [ICON_PNG]

Exit code 77 (skipped) when Xvfb, openbox, xdotool, wmctrl or xprop is not installed."""

import glob
import os
import shutil
import subprocess
import sys
import time

from desktop import (SCREEN_H, SCREEN_W, Desktop, fail, read_png, run, wait_for)

FULL = "_NET_WM_STATE_FULLSCREEN"
MAX = {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}


def check(condition, text):
    if not condition:
        fail(text)
    print("ok: " + text)


def window_file(d):
    return os.path.join(d.config, "finwater", "window")


def wait_state(d, what, wanted):
    """Waits until the window manager's state of the window satisfies wanted(state)."""
    wait_for(what, lambda: wanted(d.state()), timeout=10)


def maximise(d):
    run("wmctrl", "-i", "-r", d.window, "-b", "add,maximized_vert,maximized_horz")
    wait_state(d, "maximised", lambda s: MAX <= s)
    d.wait_quiet()


def alt_enter(d):
    d.keys("alt+Return")
    d.wait_quiet()


def case_icon(d, game, play, icon_png):
    """The window carries the desktop entry's icon, drawn at build time."""
    d.start_game(game, play)
    out = run("xprop", "-id", d.window, "-notype", "-f", "_NET_WM_ICON", "32c", "_NET_WM_ICON")
    if "=" not in out:
        fail("the window has no _NET_WM_ICON: " + out.strip())
    values = [int(v) for v in out.split("=", 1)[1].split(",")]
    width, height, argb = values[0], values[1], values[2:]
    png_w, png_h, rgba = read_png(icon_png)
    check((width, height) == (png_w, png_h), "the icon is %dx%d, as the desktop's" % (width, height))
    check(len(argb) == width * height, "the icon holds all its pixels")
    wanted = [a << 24 | r << 16 | g << 8 | b for r, g, b, a in rgba]
    # A transparent pixel's colour means nothing; compare what can be seen.
    seen = [p if p >> 24 else 0 for p in argb]
    wanted = [p if p >> 24 else 0 for p in wanted]
    check(seen == wanted, "the icon is the leaping bass of the desktop entry")


def case_place(d, game, play):
    """Size, place, maximised and full screen come back in the next run; a damaged file is
    passed over."""
    d.start_game(game, play)
    check(d.geometry()[2:] == (1280, 960), "a first run opens at 1280 x 960")
    run("xdotool", "windowsize", d.window, "900", "700")
    run("xdotool", "windowmove", d.window, "140", "90")
    d.wait_quiet()
    moved = d.geometry()
    check(moved[2:] == (900, 700), "the window was resized to 900 x 700")
    d.stop_game()
    text = open(window_file(d)).read()
    print(text, end="")
    leftovers = [f for f in os.listdir(os.path.dirname(window_file(d))) if f != "window"]
    check(not leftovers, "the place is written whole, no temporary file left")

    d.start_game(game, play)
    check(d.geometry() == moved, "the next run opens at the same size and place %s" % (moved,))
    maximise(d)
    d.stop_game()

    d.start_game(game, play)
    wait_state(d, "maximised at start", lambda s: MAX <= s)
    print("ok: a window closed maximised opens maximised")
    run("wmctrl", "-i", "-r", d.window, "-b", "remove,maximized_vert,maximized_horz")
    wait_state(d, "restored", lambda s: not (MAX & s))
    d.wait_quiet()
    check(d.geometry() == moved, "and goes back to its own size and place when restored")
    alt_enter(d)
    wait_state(d, "full screen", lambda s: FULL in s)
    d.stop_game()

    d.start_game(game, play)
    wait_state(d, "full screen at start", lambda s: FULL in s)
    check(d.geometry()[2:] == (SCREEN_W, SCREEN_H), "a window closed full screen opens so")
    alt_enter(d)
    wait_state(d, "a window again", lambda s: FULL not in s)
    d.wait_quiet()
    check(d.geometry() == moved, "ALT+ENTER brings back its own size and place")
    d.stop_game()

    # What a damaged file holds is judged in the unit tests; here, that the window then
    # opens as on a first run and the next end writes a sound file.
    with open(window_file(d), "w") as f:
        f.write(text.replace("width 900", "width 90"))
    d.start_game(game, play)
    x, y, w, h = d.geometry()
    check((w, h) == (1280, 960) and abs(x + w / 2 - SCREEN_W / 2) < 40,
          "a damaged file is passed over: the window opens as on a first run")
    d.stop_game()
    check(open(window_file(d)).read().startswith("# Finwater"),
          "and the damaged file is replaced by a sound one")


def case_full_screen(d, game, play):
    """ALT+ENTER follows what the player sees, whoever made the window so."""
    d.start_game(game, play)
    maximise(d)
    alt_enter(d)
    wait_state(d, "full screen", lambda s: FULL in s)
    alt_enter(d)
    wait_state(d, "back from full screen", lambda s: FULL not in s)
    d.wait_quiet()
    check(MAX <= d.state(), "maximised, ALT+ENTER twice comes back maximised")

    run("wmctrl", "-i", "-r", d.window, "-b", "remove,maximized_vert,maximized_horz")
    wait_state(d, "restored", lambda s: not (MAX & s))
    run("wmctrl", "-i", "-r", d.window, "-b", "add,fullscreen")
    wait_state(d, "full screen by the window manager", lambda s: FULL in s)
    d.wait_quiet()
    alt_enter(d)
    wait_state(d, "out of full screen", lambda s: FULL not in s)
    print("ok: after the window manager made it full screen, one ALT+ENTER leaves it")

    alt_enter(d)
    wait_state(d, "full screen", lambda s: FULL in s)
    run("wmctrl", "-i", "-r", d.window, "-b", "remove,fullscreen")
    wait_state(d, "out of full screen by the window manager", lambda s: FULL not in s)
    d.wait_quiet()
    alt_enter(d)
    wait_state(d, "full screen again", lambda s: FULL in s)
    print("ok: after the window manager left full screen, one ALT+ENTER enters it")


class Shots:
    """Print Screen's pictures as they appear in a folder."""

    def __init__(self, d, folder):
        self.d, self.folder = d, folder
        self.known = set(self.names())

    def names(self):
        return glob.glob(os.path.join(self.folder, "Finwater-*.png"))

    def take(self):
        self.d.keys("Print")
        new = wait_for("a screenshot in " + self.folder,
                       lambda: sorted(set(self.names()) - self.known), timeout=10)
        if len(new) != 1:
            fail("one Print Screen wrote %s" % new)
        self.known.add(new[0])
        return new[0]


def picture(path):
    return read_png(path)[2]


def start_playing(d, game, play):
    """A new game on the third lake: novice, no mouse."""
    d.start_game(game, play)
    d.type("3\r0\rTester\rn\r")
    time.sleep(2)


def case_print_screen(d, game, play, headless):
    """Print Screen writes the screen into the pictures folder, 640 x 350, named by the time;
    the game is told nothing."""
    pictures = os.path.join(d.work, "My Pictures")
    os.makedirs(pictures)
    with open(os.path.join(d.config, "user-dirs.dirs"), "w") as f:
        f.write('XDG_PICTURES_DIR="%s"\n' % pictures)
    d.start_game(game, play)
    shots = Shots(d, pictures)
    first = shots.take()
    name = os.path.basename(first)
    check(len(name) == len("Finwater-20240101-120000.png") and name[9:17].isdigit()
          and name[18:24].isdigit(), "the picture is named by the time: " + name)
    width, height, pixels = read_png(first)
    check((width, height) == (640, 350), "the picture is 640 x 350")

    # The same screen from the headless game: the picture is the game's screen, pixel for pixel.
    shot_dir = os.path.join(d.work, "headless")
    subprocess.run([headless, "--keys", "{WAIT 500}{SHOT title}", "--shots", shot_dir],
                   cwd=d.play, capture_output=True, check=True)
    check(pixels == picture(os.path.join(shot_dir, "title.png")),
          "the picture is the title screen as the game drew it")

    second = shots.take()
    check(second != first and picture(second) == pixels,
          "a second picture in the same second keeps the first: " + os.path.basename(second))
    d.type("3\r0\rTester\rn\r")
    time.sleep(2)
    third = shots.take()
    check(picture(third) != pixels, "the game went on from the title screen")
    d.stop_game()

    # No pictures folder that exists: the play directory.
    with open(os.path.join(d.config, "user-dirs.dirs"), "w") as f:
        f.write('XDG_PICTURES_DIR="%s"\n' % os.path.join(d.work, "gone"))
    d.start_game(game, play, cwd=d.play)
    in_play = Shots(d, d.play)
    check(read_png(in_play.take())[:2] == (640, 350),
          "without a pictures folder the picture goes to the play directory")


def case_print_screen_name_taken(d, game, play):
    """A name already taken by something that is no picture (a directory) is passed over as
    a picture's is: the shot takes the next free name and the directory stays."""
    # The play directory is the pictures folder too, so the shot lands there either way.
    pictures = os.path.join(d.work, "play")
    shutil.copytree(play, pictures)
    with open(os.path.join(d.config, "user-dirs.dirs"), "w") as f:
        f.write('XDG_PICTURES_DIR="%s"\n' % pictures)
    d.start_game(game, play, cwd=pictures)
    shots = Shots(d, pictures)
    now = time.time()
    taken = [os.path.join(pictures, time.strftime("Finwater-%Y%m%d-%H%M%S.png",
                                                  time.localtime(now + s)))
             for s in range(0, 15)]
    for path in taken:
        os.makedirs(path)
    shots.known.update(taken)
    shot = shots.take()
    check(shot in [t[:-len(".png")] + "-2.png" for t in taken],
          "the shot takes the next free name: " + os.path.basename(shot))
    check(os.path.isfile(shot) and read_png(shot)[:2] == (640, 350), "and is a whole picture")
    check(all(os.path.isdir(t) and not os.listdir(t) for t in taken), "the directories stay as they were")


def case_wheel(d, game, play):
    """The wheel moves as Up and Down: the highlight of the help menu, the aim of a cast."""
    pictures = os.path.join(d.work, "pictures")
    os.makedirs(pictures)
    with open(os.path.join(d.config, "user-dirs.dirs"), "w") as f:
        f.write('XDG_PICTURES_DIR="%s"\n' % pictures)
    start_playing(d, game, play)
    shots = Shots(d, pictures)
    x, y, w, h = d.geometry()
    run("xdotool", "mousemove", str(x + w // 2), str(y + h // 2))
    main_screen = picture(shots.take())
    # The help menu closes only on a pick: Up twice from the top wraps round to the free
    # "Command Reference", which any key closes.
    for opening, what, closing in (("h", "the help menu's highlight", ["Up", "Up", "Return", "x"]),
                                   ("F5", "the cast's aim", ["Escape"])):
        d.keys(opening)
        time.sleep(1)
        before = picture(shots.take())
        check(before != main_screen, "%s opened" % opening)
        for button, step, back in (("5", "down", "Up"), ("4", "up", "Down")):
            run("xdotool", "click", button)
            time.sleep(0.5)
            check(picture(shots.take()) != before, "a wheel step %s moves %s" % (step, what))
            d.keys(back)
            time.sleep(0.5)
            check(picture(shots.take()) == before, "and the %s key takes it back" % back)
        for key in closing:
            d.keys(key)
            time.sleep(0.7)
        check(picture(shots.take()) == main_screen, "%s closed again" % opening)


def main():
    case, game, play, work = sys.argv[1:5]
    extra = sys.argv[5] if len(sys.argv) > 5 else None
    d = Desktop(work)
    try:
        if case == "icon":
            case_icon(d, game, play, extra)
        elif case == "place":
            case_place(d, game, play)
        elif case == "full_screen":
            case_full_screen(d, game, play)
        elif case == "print_screen":
            case_print_screen(d, game, play, extra)
        elif case == "print_screen_name_taken":
            case_print_screen_name_taken(d, game, play)
        elif case == "wheel":
            case_wheel(d, game, play)
        else:
            fail("no case " + case)
    finally:
        d.close()


if __name__ == "__main__":
    main()
