#!/usr/bin/env python3
"""Recordings of headless runs, replayed: an end-to-end case replays to the same files and
screens; a game with one random draw moved is caught where the move first shows; a
recording cut short or damaged ends with a clear word and code, never a crash.

    replay_test.py case GAME PLAY_DIR CASE_FILE FIXTURES WORK
    replay_test.py changed GAME SHIFTED_GAME PLAY_DIR CASE_FILE WORK
    replay_test.py damaged GAME PLAY_DIR CASE_FILE WORK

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
    header = data.index(b"\n", data.index(b"ticks-origin")) + 1
    for cut in sorted(set(range(header, len(data) - 1, max(1, len(data) // 40)))):
        open(trial, "wb").write(data[:cut])
        done = replay(game, run_dir, trial)
        if done.returncode != DAMAGED or "cut short" not in done.stderr:
            fail("cut at byte %d: exit %d: %s" % (cut, done.returncode, done.stderr))
    print("ok: a recording cut at any of 40 places replays to the cut and says it was cut short")
    for cut in (0, 5, header - 1):
        open(trial, "wb").write(data[:cut])
        done = replay(game, run_dir, trial)
        check(done.returncode == DAMAGED and "a damaged recording" in done.stderr,
              "cut in its header at byte %d: %s" % (cut, done.stderr.strip()))
    rng = random.Random(26)
    codes = {}
    for _ in range(60):
        spoilt = bytearray(data)
        spoilt[rng.randrange(header, len(data))] = rng.choice(b"x(#)*@+=\"\\ 7\n\x00\xff")
        open(trial, "wb").write(bytes(spoilt))
        done = replay(game, run_dir, trial)
        if done.returncode not in (0, DAMAGED, DIVERGED) or not done.stderr.strip():
            fail("a damaged byte gave exit %d: %s" % (done.returncode, done.stderr))
        codes[done.returncode] = codes.get(done.returncode, 0) + 1
    print("ok: 60 recordings with a byte spoilt end with a word and the codes %s" % codes)
    open(trial, "w").write(open(recording).read().replace("=", "=zz", 1))
    done = replay(game, run_dir, trial)
    check(done.returncode == DAMAGED and re.search(r"trial\.rec:\d+: a damaged recording: bad screen",
                                                   done.stderr), "the damage is named with its line")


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
    else:
        fail("no test " + kind)


if __name__ == "__main__":
    main()
