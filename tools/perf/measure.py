#!/usr/bin/env python3
"""Measures the SDL build of finwater under Xvfb: start-up, idle cost, key latency, memory;
with --record, the same while the session is recorded. When DOSBox is installed, its idle
cost at its own prompt is measured in the same run, for comparison.

Run through tools/perf/measure.sh, which starts the X server. The game writes a timing log
(FINWATER_LATENCY_LOG) with a line per key event as SDL queues it and per presented frame;
keys are typed with xdotool. Prints a Markdown report on standard output.
"""
import argparse
import os
import platform
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

SETUP_KEYS = ["1", "Return", "0", "Return", "A", "N", "N", "Return", "n", "Return"]
# Commands of the main loop that each change the screen at once and come back to it (or
# open a window that the next key closes). Left out: commands that end in a message box
# waiting for any key, which looks for a key only between its pauses of 200 ms.
LATENCY_KEYS = ["s", "Escape", "r", "Escape", "b", "Escape", "l", "Escape", "k", "k",
                "8", "2", "4", "6"]
LATENCY_ROUNDS = 5
KEY_GAP_S = 0.35
IDLE_S = 30.0
IDLE_RUNS = 3  # windows a prompt; the median is reported
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def machine():
    model, cores = "unknown", str(os.cpu_count())
    try:
        out = subprocess.run(["lscpu"], capture_output=True, text=True).stdout
        for line in out.splitlines():
            key, _, value = line.partition(":")
            if key.strip() == "Model name":
                model = value.strip()
    except OSError:
        pass
    return f"{model}, {cores} cores, {platform.system()} {platform.release()}"


class Log:
    """The game's timing log: (kind, steady_us, wall_us, detail) per line."""

    def __init__(self, path):
        self.path = path

    def lines(self):
        try:
            with open(self.path) as f:
                rows = [l.split() for l in f]
        except FileNotFoundError:
            return []
        return [(r[0], int(r[1]), int(r[2]), int(r[3])) for r in rows if len(r) == 4]

    def presents(self):
        return [l for l in self.lines() if l[0] == "present"]

    def wait_for(self, kind, count, timeout_s):
        deadline = time.monotonic() + timeout_s
        while time.monotonic() < deadline:
            if sum(1 for l in self.lines() if l[0] == kind) >= count:
                return True
            time.sleep(0.01)
        return False


class Process:
    """What a running process has cost so far."""

    def __init__(self, proc):
        self.proc = proc

    def cpu_s(self):
        """CPU time so far for each thread: the scheduler's own account in nanoseconds
        (schedstat), where the kernel keeps one; else user plus system time of the whole
        process, which the kernel counts in whole clock ticks (10 ms), coarse for an idle
        process. A thread that ends takes its time with it."""
        times, task_dir = {}, f"/proc/{self.proc.pid}/task"
        for task in os.listdir(task_dir):
            try:
                with open(os.path.join(task_dir, task, "schedstat")) as f:
                    times[task] = int(f.read().split()[0]) / 1e9
            except FileNotFoundError:  # a thread that has just ended, or no schedstat
                pass
        if times:
            return times
        with open(f"/proc/{self.proc.pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return {"process": (int(fields[11]) + int(fields[12])) / CLOCK_TICKS}

    def wakeups(self):
        """For each of the process's threads, the times it went to sleep of its own accord
        (and so woke again): its voluntary context switches, which the machine's load does
        not change. A thread that ends takes its count with it."""
        counts = {}
        task_dir = f"/proc/{self.proc.pid}/task"
        for task in os.listdir(task_dir):
            try:
                with open(os.path.join(task_dir, task, "status")) as f:
                    for line in f:
                        if line.startswith("voluntary_ctxt_switches:"):
                            counts[task] = int(line.split()[1])
            except FileNotFoundError:  # a thread that has just ended
                pass
        return counts

    def stop(self):
        self.proc.terminate()
        try:
            self.proc.wait(5)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


class Game(Process):
    def __init__(self, args, play_dir, log_path, recording=None):
        self.log = Log(log_path)
        # Every run opens the window as a first run does: the remembered place goes in a
        # configuration folder of the run's own.
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", FINWATER_LATENCY_LOG=log_path,
                   XDG_CONFIG_HOME=os.path.splitext(log_path)[0] + "-config")
        if recording:
            env["FINWATER_RECORD"] = recording  # the session recorded as it is played
        self.started_wall_us = time.time_ns() // 1000
        super().__init__(subprocess.Popen([args.game], cwd=play_dir, env=env,
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        self.window = None

    def focus(self):
        for _ in range(200):
            out = subprocess.run(["xdotool", "search", "--name", "^Finwater$"],
                                 capture_output=True, text=True).stdout.split()
            if out:
                self.window = out[0]
                subprocess.run(["xdotool", "windowfocus", "--sync", self.window])
                return
            time.sleep(0.02)
        raise RuntimeError("the game's window did not appear")

    def key(self, name, gap_s=0.2):
        subprocess.run(["xdotool", "key", "--clearmodifiers", name])
        time.sleep(gap_s)

    def memory_kb(self):
        values = {}
        with open(f"/proc/{self.proc.pid}/status") as f:
            for line in f:
                key, _, value = line.partition(":")
                if key in ("VmRSS", "VmHWM"):
                    values[key] = int(value.split()[0])
        return values


def percentile(values, p):
    ordered = sorted(values)
    if not ordered:
        return float("nan")
    k = max(0, min(len(ordered) - 1, round(p / 100 * (len(ordered) - 1))))
    return ordered[k]


def measure_startup(args, play_dir, work):
    """Process start to the first presented frame: the title, drawn before its delays."""
    times = []
    for i in range(args.startup_runs):
        log_path = os.path.join(work, f"startup{i}.log")
        game = Game(args, play_dir, log_path)
        try:
            if not game.log.wait_for("present", 1, 10):
                raise RuntimeError("no frame was presented")
            first = game.log.presents()[0]
            times.append((first[2] - game.started_wall_us) / 1000)
        finally:
            game.stop()
    return times


def idle_window(process, seconds, frames=lambda: 0):
    """CPU share of one core, wake-ups a second and frames presented over one window."""
    before_cpu, before_wakeups, before_frames = process.cpu_s(), process.wakeups(), frames()
    time.sleep(seconds)
    cpu, wakeups = since(before_cpu, process.cpu_s()), since(before_wakeups, process.wakeups())
    return 100 * cpu / seconds, wakeups / seconds, frames() - before_frames


def since(before, after):
    """What the threads counted between two readings (a thread started since counts whole)."""
    return sum(n - before.get(task, 0) for task, n in after.items())


def idle(game, args, reopen=None):
    """idle_window at a key prompt, args.idle_runs times: a list of (CPU, wake-ups, frames).
    reopen, for a prompt that ends by itself, closes it and opens it again between windows."""
    runs = []
    for run in range(args.idle_runs):
        if run and reopen:
            reopen()
        # Let the last command's frame and any tune settle, and the silent sound device close
        # (two seconds after the speaker's last change).
        time.sleep(3.0)
        shots = os.environ.get("FW_PERF_SHOTS")  # a directory: a picture of each prompt
        if shots and run == 0:
            idle.count = getattr(idle, "count", 0) + 1
            subprocess.run(["import", "-window", "root",
                            os.path.join(shots, f"idle{idle.count}.png")])
        runs.append(idle_window(game, args.idle, lambda: len(game.log.presents())))
    return runs


def dosbox_idle(args, work):
    """DOSBox waiting at its own prompt (Z:\\>), as idle() measures the game; None when it is
    not installed. It runs with SDL's dummy audio too, and its default configuration."""
    if not shutil.which("dosbox"):
        return None
    home = os.path.join(work, "dosbox-home")  # where it writes its configuration
    os.makedirs(home)
    env = dict(os.environ, HOME=home, SDL_AUDIODRIVER="dummy")
    dosbox = Process(subprocess.Popen(["dosbox"], cwd=home, env=env, stdin=subprocess.DEVNULL,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    try:
        time.sleep(5.0)
        return [idle_window(dosbox, args.idle) for _ in range(args.idle_runs)]
    finally:
        dosbox.stop()


def idle_row(name, runs, args, frames=True):
    """A table row: the medians of the windows, the CPU's range beside."""
    cpus = [r[0] for r in runs]
    cpu = (f"{statistics.median(cpus):.3f} % of one core" if len(runs) == 1 else
           f"{statistics.median(cpus):.3f} % of one core ({min(cpus):.3f} .. {max(cpus):.3f})")
    shown = f"{cpu}, {statistics.median(r[1] for r in runs):.1f} wake-ups a second"
    if frames:
        shown += f", {sum(r[2] for r in runs)} frames"
    what = "wake-ups, frames presented" if frames else "wake-ups"
    mark = "under 0.2 %, under 5 a second, 0 frames" if frames else ""
    return (f"| {name}: CPU, median of {len(runs)} x {args.idle:.0f} s (min .. max), {what} | "
            f"{shown} | {mark} |")


def latencies(game):
    """Key event to the first frame presented after it, for each key that changed the screen."""
    start = len(game.log.lines())
    for _ in range(LATENCY_ROUNDS):
        for k in LATENCY_KEYS:
            game.key(k, KEY_GAP_S)
    lines = game.log.lines()[start:]
    result, unchanged, by_key = [], 0, {}
    for i, (kind, steady, _, _) in enumerate(lines):
        if kind != "key":
            continue
        following = lines[i + 1:]
        frame = next((l for l in following if l[0] in ("present", "key")), None)
        if frame and frame[0] == "present":
            result.append((frame[1] - steady) / 1000)
            by_key.setdefault(lines[i][3], []).append(result[-1])
        else:
            unchanged += 1
    if os.environ.get("FW_PERF_DETAIL"):
        for sym, values in sorted(by_key.items()):
            print(f"key {sym}: {' '.join(f'{v:.1f}' for v in values)}", file=sys.stderr)
    return result, unchanged


def session(args, play_dir, work):
    recording = os.path.join(work, "session.rec") if args.record else None
    game = Game(args, play_dir, os.path.join(work, "session.log"), recording)
    report = {}
    try:
        game.focus()
        for k in SETUP_KEYS:
            game.key(k)
        time.sleep(1.5)
        report["idle main loop"] = idle(game, args)
        report["latency"] = latencies(game)
        # No motor running: a message box, which closes by itself after 40 s; each window
        # has a box of its own.
        game.key("w", 0.5)
        report["idle message box"] = idle(
            game, args, reopen=lambda: (game.key("Escape", 0.5), game.key("w", 0.5)))
        game.key("Escape", 0.5)
        game.key("h", 0.5)  # help menu; the first topic's first page
        game.key("Return", 0.5)
        report["idle help page"] = idle(game, args)
        for k in ["Escape", "Escape", "Escape"]:
            game.key(k, 0.4)
        # a rod, the first bait, cast mode, a cast: the retrieve waits for Space
        for k in ["r", "Down", "Return", "b", "Return", "Return", "Return", "F5", "Next",
                  "Next", "Next", "Next", "Left", "space"]:
            game.key(k, 0.4)
        report["idle cast-mode retrieve"] = idle(game, args)
        report["memory"] = game.memory_kb()
    finally:
        game.stop()
    if recording:
        # Stopped from outside: what was played is kept, cut short, under the recording's name.
        report["recording"] = os.path.getsize(recording) if os.path.exists(recording) else 0
    return report


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--play", required=True)
    parser.add_argument("--idle", type=float, default=IDLE_S, help="seconds of an idle window")
    parser.add_argument("--idle-runs", type=int, default=IDLE_RUNS,
                        help="idle windows at each prompt (the median is reported)")
    parser.add_argument("--startup-runs", type=int, default=7)
    parser.add_argument("--record", action="store_true",
                        help="play the session with FINWATER_RECORD, as a player sending a recording")
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="finwater-perf-")
    play_dir = os.path.join(work, "play")
    shutil.copytree(args.play, play_dir)
    try:
        startup = measure_startup(args, play_dir, work)
        report = session(args, play_dir, work)
        dosbox = dosbox_idle(args, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)

    print(f"Machine: {machine()}; {time.strftime('%Y-%m-%d %H:%M')}; load average "
          f"{' '.join(f'{l:.1f}' for l in os.getloadavg())} at the end"
          f"{'; the session recorded (FINWATER_RECORD)' if args.record else ''}\n")
    print("| figure | value | mark |")
    print("| --- | --- | --- |")
    print(f"| start-up to first frame, median of {len(startup)} (min .. max) | "
          f"{statistics.median(startup):.0f} ms ({min(startup):.0f} .. {max(startup):.0f}) "
          "| under 300 ms |")
    for name in ("idle main loop", "idle message box", "idle help page",
                 "idle cast-mode retrieve"):
        print(idle_row(name, report[name], args))
    if dosbox:
        print(idle_row("DOSBox at its prompt", dosbox, args, frames=False))
    lat, unchanged = report["latency"]
    print(f"| key to frame, {len(lat)} keys: median / p95 / max | "
          f"{statistics.median(lat):.1f} / {percentile(lat, 95):.1f} / {max(lat):.1f} ms "
          f"| p95 under 16.7 ms |")
    if unchanged:
        print(f"| keys without a new frame before the next key | {unchanged} | |")
    mem = report["memory"]
    print(f"| resident size while playing (peak) | {mem['VmRSS'] / 1024:.1f} MB "
          f"({mem['VmHWM'] / 1024:.1f} MB) | under 60 MB |")
    if "recording" in report:
        print(f"| the session's recording | {report['recording'] / 1024:.1f} KiB | |")


if __name__ == "__main__":
    sys.exit(main())
