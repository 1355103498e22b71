#!/usr/bin/env python3
"""The window's own comforts, in the real window on a private X desktop with a window
manager.

    window_test.py CASE GAME PLAY_DIR WORK_DIR [EXTRA]

Exit code 77 (skipped) when Xvfb, openbox, xdotool, wmctrl or xprop is not installed."""

import sys

from desktop import Desktop, fail, read_png, run


def check(condition, text):
    if not condition:
        fail(text)
    print("ok: " + text)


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


def main():
    case, game, play, work = sys.argv[1:5]
    extra = sys.argv[5] if len(sys.argv) > 5 else None
    d = Desktop(work)
    try:
        if case == "icon":
            case_icon(d, game, play, extra)
        else:
            fail("no case " + case)
    finally:
        d.close()


if __name__ == "__main__":
    main()
