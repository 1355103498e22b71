#!/usr/bin/env python3
"""Recordings of headless runs, replayed: an end-to-end case replays to the same files and
screens; a game with one random draw moved is caught where the move first shows; a
recording cut short or damaged ends with a clear word and code, never a crash.

    replay_test.py case GAME PLAY_DIR CASE_FILE FIXTURES WORK
    replay_test.py changed GAME SHIFTED_GAME PLAY_DIR CASE_FILE WORK
    replay_test.py damaged GAME PLAY_DIR CASE_FILE WORK
    replay_test.py guarded GAME PLAY_DIR CASE_FILE FIXTURES WORK
    replay_test.py limits GAME PLAY_DIR WORK

A scripted run is recorded with FINWATER_RECORD, as the window records a player."""

import filecmp
import os
import random
import re
import shutil
import subprocess
import sys

DIVERGED, DAMAGED = 66, 65


def fail(text):
    print("FAIL: " + text)
    sys.exit(1)


def check(condition, text):
    if not condition:
        fail(text)
    print("ok: " + text)


def directives(case_file, name):
    prefix = "#! " + name
    with open(case_file) as f:
        return [l[len(prefix):].strip() for l in f if l.startswith(prefix + " ") or l.strip() == prefix]


def fresh_dir(path, play, case_file=None, fixtures=None):
    """A copy of the play directory as the case wants it; its fixtures only when given."""
    shutil.rmtree(path, ignore_errors=True)
    if case_file and directives(case_file, "dir") == ["empty"]:
        os.makedirs(path)
    else:
        shutil.copytree(play, path)
    if case_file:
        for name in directives(case_file, "put") if fixtures else []:
            shutil.copy(os.path.join(fixtures, name), path)
        for name in directives(case_file, "remove"):
            os.remove(os.path.join(path, name))


def record(game, case_file, run_dir, recording, shots):
    args = " ".join(directives(case_file, "args")).split()
    env = dict(os.environ, FINWATER_RECORD=recording)
    done = subprocess.run([game, *args, "--script", case_file, "--shots", shots], cwd=run_dir,
                          env=env, capture_output=True, text=True)
    if done.returncode >= 64 or not os.path.exists(recording):
        fail("the scripted run ended with %d: %s" % (done.returncode, done.stderr))
    return done


def replay(game, run_dir, recording, *options, env=None):
    return subprocess.run([game, "--replay", recording, *options], cwd=run_dir,
                          capture_output=True, text=True, errors="replace", env=env, timeout=120)


def case(game, play, case_file, fixtures, work):
    """The case run as a script and recorded, then replayed in a fresh play directory."""
    played, replayed = os.path.join(work, "played"), os.path.join(work, "replayed")
    recording = os.path.join(work, "session.rec")
    fresh_dir(played, play, case_file, fixtures)
    fresh_dir(replayed, play, case_file)  # the player's own files come from the recording
    put = set(directives(case_file, "put"))
    record(game, case_file, played, recording, os.path.join(work, "shots-played"))
    done = replay(game, replayed, recording, "--shots", os.path.join(work, "shots-replayed"))
    check(done.returncode == 0, "the replay matches the recording: " + done.stderr.strip())
    # The files the game wrote, byte for byte; the case's own fixtures come from the recording.
    names = set(os.listdir(played)) - put
    check(names == set(os.listdir(replayed)) - put, "the replay leaves the same files")
    differing = [n for n in sorted(names)
                 if not filecmp.cmp(os.path.join(played, n), os.path.join(replayed, n), shallow=False)]
    check(not differing, "every file is the same byte for byte %s" % differing)
    # The run's last screen, when the script ran out (a game that quits leaves no final shot).
    final = os.path.join(work, "shots-played", "final.png")
    if os.path.exists(final):
        check(filecmp.cmp(final, os.path.join(work, "shots-replayed", "final.png"), shallow=False),
              "the replay ends on the same screen")


def line_of(text, what):
    found = re.search(what + r" line (\d+)", text)
    return int(found.group(1)) if found else None


def changed(game, shifted, play, case_file, work):
    """Random draws moved one at a time: the replay never stops before the move, stops right
    there for a draw the screen shows at once, and goes on for a draw nothing ever shows (the
    game draws many it forgets when it seeds its generator again)."""
    played = os.path.join(work, "played")
    recording = os.path.join(work, "session.rec")
    fresh_dir(played, play, case_file)
    record(game, case_file, played, recording, os.path.join(work, "shots"))
    run_dir = os.path.join(work, "run")
    fresh_dir(run_dir, play)
    done = replay(shifted, run_dir, recording)
    wrapped = re.search(r"draws (\d+)", done.stderr)
    check(wrapped is not None, "the shifted game draws through its wrap of Random(int)")
    draws = int(wrapped.group(1))
    check(done.returncode == 0, "the game as it was replays the recording (%d draws)" % draws)
    at_once = stopped = 0
    for draw in [1, 50, draws // 2] + list(range(max(1, draws - 15), draws + 2)):
        fresh_dir(run_dir, play)
        done = replay(shifted, run_dir, recording, env=dict(os.environ, FW_SHIFT_DRAW=str(draw)))
        shifted_at = line_of(done.stderr, "shifted draw %d at" % draw)
        stopped_at = line_of(done.stderr, "the game differs from the recording at")
        if shifted_at is None:
            check(draw > draws and done.returncode == 0, "draw %d never comes: the replay matches" % draw)
            continue
        if done.returncode == 0:
            continue  # nothing of this draw was ever seen
        if done.returncode != DIVERGED or stopped_at is None or stopped_at < shifted_at:
            fail("draw %d moved at line %d: exit %d: %s" % (draw, shifted_at, done.returncode, done.stderr))
        stopped += 1
        at_once += stopped_at == shifted_at
    check(stopped > 0, "%d moved draws stopped the replay, none before the move" % stopped)
    check(at_once > 0, "%d draws drawn at once were caught at the very line they were moved at" % at_once)


def damaged(game, play, case_file, work):
    """Cut short anywhere, or with a byte changed anywhere: a clear word and a replay's code."""
    played = os.path.join(work, "played")
    recording = os.path.join(work, "session.rec")
    fresh_dir(played, play, case_file)
    record(game, case_file, played, recording, os.path.join(work, "shots"))
    data = open(recording, "rb").read()
    run_dir = os.path.join(work, "run")
    fresh_dir(run_dir, play)
    trial = os.path.join(work, "trial.rec")

    def replay_again():
        # Each try starts without the log the one before added to: a log already there is
        # the player's, which a replay refuses to add to.
        log = os.path.join(run_dir, "ANGLER.LOG")
        if os.path.exists(log):
            os.remove(log)
        return replay(game, run_dir, trial)

    header = data.index(b"\n", data.index(b"ticks-origin")) + 1
    for cut in sorted(set(range(header, len(data) - 1, max(1, len(data) // 40)))):
        open(trial, "wb").write(data[:cut])
        done = replay_again()
        if done.returncode != DAMAGED or "cut short" not in done.stderr:
            fail("cut at byte %d: exit %d: %s" % (cut, done.returncode, done.stderr))
    print("ok: a recording cut at any of 40 places replays to the cut and says it was cut short")
    for cut in (0, 5, header - 1):
        open(trial, "wb").write(data[:cut])
        done = replay_again()
        check(done.returncode == DAMAGED and "a damaged recording" in done.stderr,
              "cut in its header at byte %d: %s" % (cut, done.stderr.strip()))
    rng = random.Random(26)
    codes = {}
    for _ in range(60):
        spoilt = bytearray(data)
        spoilt[rng.randrange(header, len(data))] = rng.choice(b"x(#)*@+=\"\\ 7\n\x00\xff")
        open(trial, "wb").write(bytes(spoilt))
        done = replay_again()
        if done.returncode not in (0, DAMAGED, DIVERGED) or not done.stderr.strip():
            fail("a damaged byte gave exit %d: %s" % (done.returncode, done.stderr))
        codes[done.returncode] = codes.get(done.returncode, 0) + 1
    print("ok: 60 recordings with a byte spoilt end with a word and the codes %s" % codes)
    open(trial, "w").write(open(recording).read().replace("=", "=zz", 1))
    done = replay_again()
    check(done.returncode == DAMAGED and re.search(r"trial\.rec:\d+: a damaged recording: bad screen",
                                                   done.stderr), "the damage is named with its line")


GUARDED = ("FINWTR.SAV", "BigFish.txt", "BigStr.txt", "ANGLER.LOG")
APPENDED = ("ANGLER.LOG",)


def guarded(game, play, case_file, fixtures, work):
    """A replay writes the recording's save and rolls: where the directory holds its own
    (a maintainer's), it refuses to start and names them, unless told --overwrite."""
    played = os.path.join(work, "played")
    recording = os.path.join(work, "session.rec")
    fresh_dir(played, play, case_file, fixtures)
    before = {n: open(os.path.join(played, n), "rb").read() for n in GUARDED
              if os.path.exists(os.path.join(played, n))}
    record(game, case_file, played, recording, os.path.join(work, "shots"))
    written = [n for n in GUARDED if os.path.exists(os.path.join(played, n))
               and open(os.path.join(played, n), "rb").read() != before.get(n)]
    check(written, "the session writes %s" % written)
    own = os.path.join(work, "own")
    fresh_dir(own, play, case_file)
    # The maintainer's own of each file the session writes, and of the others the play
    # directory does not ship (a shipped one the session reads must be as shipped).
    mine = {n: ("the maintainer's own %s\r\n" % n).encode() for n in GUARDED
            if n in written or not os.path.exists(os.path.join(play, n))}
    for n, data in mine.items():
        open(os.path.join(own, n), "wb").write(data)
    done = replay(game, own, recording)
    check(done.returncode == 64, "the replay refuses to start: %d %s" % (done.returncode, done.stderr))
    named = [n for n in GUARDED if "directory's %s is not" % n in done.stderr]
    check(named == written, "it names the files it would write over, and only those: %s" % named)
    check("--overwrite" in done.stderr, "and says how to let it")
    check(all(open(os.path.join(own, n), "rb").read() == mine[n] for n in mine),
          "every file of the directory keeps its bytes")
    done = replay(game, own, recording, "--overwrite")
    check(done.returncode == 0, "--overwrite lets it replay: " + done.stderr.strip())
    check(all(filecmp.cmp(os.path.join(played, n), os.path.join(own, n), shallow=False)
              for n in written if n not in APPENDED), "and the files are the recording's")
    for n in APPENDED:
        if n not in written:
            continue
        # A log is added to, not written over: the maintainer's lines, then the session's
        # (a log that holds lines already gets no second header).
        session_lines = open(os.path.join(played, n), "rb").read().split(b"\n", 1)[1]
        check(open(os.path.join(own, n), "rb").read() == mine[n] + session_lines,
              "and %s holds the maintainer's lines, then the recording's" % n)
    check(all(open(os.path.join(own, n), "rb").read() == mine[n] for n in mine
              if n not in written), "a file it does not write is left as it was")


HEADER = b"finwater-recording 1\nprogram finwater 1.3\nticks-origin 0\n"


def run_measured(args, cwd):
    """Runs a program to its end: its exit code, its output and its peak memory in MiB."""
    out, err = os.path.join(cwd, "out.txt"), os.path.join(cwd, "err.txt")
    # The checked build keeps freed memory aside (ASan's quarantine, 256 MB) to catch late
    # uses: a small one measures the replay, not the checker.
    asan = os.environ.get("ASAN_OPTIONS", "")
    env = dict(os.environ, ASAN_OPTIONS=(asan + ":" if asan else "") + "quarantine_size_mb=16")
    with open(out, "wb") as o, open(err, "wb") as e:
        child = subprocess.Popen(args, cwd=cwd, stdout=o, stderr=e, env=env)
        _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    return (child.returncode, open(out, "rb").read(), open(err, "rb").read(),
            usage.ru_maxrss / 1024)


def limits(game, play, work):
    """Recordings no session makes replay in bounded memory, and turn into scripts of bounded
    length that the harness takes; what they hold is never sent raw to a terminal."""
    run_dir = os.path.join(work, "run")
    fresh_dir(run_dir, play)
    trial = os.path.join(work, "trial.rec")
    # 40 MB of key tests, as the writer's lines: some 20 million calls.
    line = b" ".join([b"k"] * 49) + b"\n"
    with open(trial, "wb") as f:
        f.write(HEADER)
        f.write(line * (40 * 1024 * 1024 // len(line)))
    code, _, err, mib = run_measured([game, "--replay", trial], run_dir)
    check(code == DIVERGED and mib < 512,
          "40 MB of calls replay in %.0f MiB to exit %d: %s" % (mib, code, err.strip()[-200:]))
    code, out, err, mib = run_measured([game, "--replay", trial, "--to-script"], run_dir)
    check(code == 0 and mib < 512, "and turn into a script in %.0f MiB" % mib)
    # The same on one line: no line of a recording is that long.
    with open(trial, "wb") as f:
        f.write(HEADER + line[:-1] * (40 * 1024 * 1024 // len(line)) + b"\n")
    code, _, err, mib = run_measured([game, "--replay", trial], run_dir)
    check(code == DAMAGED and b"a line longer than any recording writes" in err and mib < 512,
          "40 MB on one line is damage (%.0f MiB): %s" % (mib, err.strip()))
    # A short line that says a hundred million keys: the script would be gigabytes.
    open(trial, "wb").write(HEADER + b"(k+ r65)*100000000\n")
    code, out, err, mib = run_measured([game, "--replay", trial, "--to-script"], run_dir)
    check(code == DAMAGED and not out and b"longer than any session's" in err and mib < 512,
          "a script of 10^8 keys is refused in %.0f MiB: %s" % (mib, err.strip()))
    # A key after 27 hours of waiting: the script says it in waits the harness takes.
    open(trial, "wb").write(HEADER + b"k@0 r65@100000000\n")
    code, out, err, _ = run_measured([game, "--replay", trial, "--to-script"], run_dir)
    waits = [int(w) for w in re.findall(rb"\{WAIT (\d+)\}", out)]
    check(code == 0 and sum(waits) == 100000000 and max(waits) <= 24 * 3600 * 1000,
          "a wait of 27 hours is written as waits of a day at most: %s" % waits)
    # Control characters from the recording are shown escaped.
    evil = b"program \x1b]0;owned\x07\x1b[2Jfinwater 9\n"
    open(trial, "wb").write(HEADER.replace(b"program finwater 1.3\n", evil) + b"adapter 9\n")
    for args in ([], ["--to-script"]):
        code, out, err, _ = run_measured([game, "--replay", trial, *args], run_dir)
        shown = out + err
        check(b"\x1b" not in shown and b"\x07" not in shown and b"\\x1b]0;owned" in shown,
              "the program line is shown escaped %s: %s" % (args, shown.strip()[:120]))


def main():
    kind, rest = sys.argv[1], sys.argv[2:]
    work = rest[-1]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    if kind == "case":
        case(*rest)
    elif kind == "changed":
        changed(*rest)
    elif kind == "damaged":
        damaged(*rest)
    elif kind == "guarded":
        guarded(*rest)
    elif kind == "limits":
        limits(*rest)
    else:
        fail("no test " + kind)


if __name__ == "__main__":
    main()
