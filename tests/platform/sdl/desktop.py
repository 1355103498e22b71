"""A private desktop for the window's tests: Xvfb on a display of its own, openbox as the
window manager, and the game started in a scratch play directory with a scratch home and
configuration, driven by xdotool and wmctrl as a player drives it."""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

SKIP = 77
SCREEN_W, SCREEN_H = 1600, 1200
TOOLS = ["Xvfb", "openbox", "xdotool", "wmctrl", "xprop"]


def fail(text):
    print("FAIL: " + text)
    sys.exit(1)


def wait_for(what, probe, timeout=15.0, every=0.1):
    """probe() until it returns something true; fails the test after timeout seconds."""
    end = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            fail("timed out waiting for " + what)
        time.sleep(every)


def read_png(path):
    """(width, height, pixels): pixels as (r, g, b, a) tuples, row by row. Only what the
    game's writers make: 8 bits a channel, palette or RGBA, not interlaced."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail(path + " is no PNG")
    pos, chunks = 8, {}
    idat = b""
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IDAT":
            idat += body
        else:
            chunks[kind] = body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"])
    if depth != 8 or colour not in (3, 6) or interlace:
        fail(path + ": an unexpected kind of PNG")
    bpp = 1 if colour == 3 else 4
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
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
        rows.append(bytes(line))
        prev = line
    pixels = []
    if colour == 3:
        plte = chunks[b"PLTE"]
        palette = [tuple(plte[i:i + 3]) + (255,) for i in range(0, len(plte), 3)]
        for row in rows:
            pixels.extend(palette[i] for i in row)
    else:
        for row in rows:
            pixels.extend(tuple(row[i:i + 4]) for i in range(0, len(row), 4))
    return width, height, pixels


def run(*command, check=True):
    result = subprocess.run(command, capture_output=True, text=True)
    if check and result.returncode != 0:
        fail(" ".join(command) + ": " + result.stderr.strip())
    return result.stdout


class Desktop:
    """Xvfb and openbox for one test; the scratch folders go with it."""

    def __init__(self, work):
        for tool in TOOLS:
            if not shutil.which(tool):
                print("skipped: " + tool + " is not installed")
                sys.exit(SKIP)
        shutil.rmtree(work, ignore_errors=True)
        os.makedirs(work)
        self.work = work
        self.home = os.path.join(work, "home")
        self.config = os.path.join(work, "config")
        os.makedirs(self.home)
        os.makedirs(self.config)
        read_fd, write_fd = os.pipe()
        # Xvfb picks a free display and writes its number to the descriptor it is given;
        # -noreset keeps it from hanging up on a client that connects just as the last one
        # leaves.
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0",
             "%dx%dx24" % (SCREEN_W, SCREEN_H), "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as answer:
            display = answer.readline().strip()
        if not display:
            fail("Xvfb did not start")
        os.environ["DISPLAY"] = ":" + display
        # A window manager of no key bindings: Debian's own openbox takes Print for scrot, as
        # many desktops keep Print Screen for their own screenshots.
        rc = os.path.join(work, "openbox.xml")
        with open(rc, "w") as f:
            f.write('<?xml version="1.0"?>\n<openbox_config xmlns="http://openbox.org/3.4/rc">'
                    "<keyboard/><mouse/></openbox_config>\n")
        self.openbox_log = open(os.path.join(work, "openbox.log"), "w")
        self.openbox = subprocess.Popen(["openbox", "--sm-disable", "--config-file", rc],
                                        stdout=self.openbox_log, stderr=self.openbox_log)

        def managing():
            if self.openbox.poll() is not None:
                fail("openbox ended: " + open(self.openbox_log.name).read())
            return subprocess.run(["wmctrl", "-m"], capture_output=True).returncode == 0
        wait_for("openbox", managing, timeout=30)
        self.game = None

    def close(self):
        self.stop_game()
        for process in (self.openbox, self.xvfb):
            process.terminate()
            process.wait()

    def env(self):
        # SDL's D-Bus use leaves an allocation of libdbus at exit, which the checked build
        # would report as the game's leak.
        suppressions = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lsan.supp")
        env = dict(os.environ, HOME=self.home, XDG_CONFIG_HOME=self.config,
                   SDL_AUDIODRIVER="dummy",
                   LSAN_OPTIONS="suppressions=%s:print_suppressions=0"
                   % os.path.realpath(suppressions))
        env.pop("SDL_VIDEODRIVER", None)
        return env

    def start_game(self, program, play, cwd=None):
        """Starts the game and waits for its window; returns the window's id."""
        self.play = cwd or os.path.join(self.work, "play")
        if not cwd:
            shutil.rmtree(self.play, ignore_errors=True)
            shutil.copytree(play, self.play)
        self.log = open(os.path.join(self.work, "game.log"), "a")
        self.game = subprocess.Popen([program], cwd=self.play, env=self.env(),
                                     stdout=self.log, stderr=self.log)

        def window():
            if self.game.poll() is not None:
                fail("the game ended before opening its window")
            found = run("xdotool", "search", "--onlyvisible", "--pid", str(self.game.pid),
                        "--name", "^Finwater$", check=False).split()
            return found[0] if found else None
        self.window = wait_for("the game's window", window)
        self.wait_quiet()
        return self.window

    def stop_game(self):
        """Closes the window twice, as a player who wants out at once; the game saves its
        window's place on the way."""
        if not self.game or self.game.poll() is not None:
            return
        for _ in range(2):
            run("wmctrl", "-i", "-c", self.window, check=False)
            time.sleep(0.3)
        try:
            self.game.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.game.kill()
            self.game.wait()
            fail("the game did not end when its window was closed twice")
        self.log.close()

    def wait_quiet(self, seconds=0.6):
        """Lets the window manager and the game settle."""
        time.sleep(seconds)

    def keys(self, *keys):
        run("xdotool", "key", "--window", self.window, "--delay", "80", *keys)

    def type(self, text):
        run("xdotool", "type", "--window", self.window, "--delay", "80", text)

    def state(self):
        """The window manager's _NET_WM_STATE atoms of the window."""
        out = run("xprop", "-id", self.window, "_NET_WM_STATE")
        return set(a.strip() for a in out.split("=", 1)[-1].split(",") if a.strip())

    def geometry(self):
        """(x, y, width, height) of the window's inside on the screen."""
        out = run("xdotool", "getwindowgeometry", "--shell", self.window)
        values = dict(line.split("=", 1) for line in out.split())
        return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
