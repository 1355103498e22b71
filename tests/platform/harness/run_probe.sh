#!/usr/bin/env bash
# Runs the headless probe through the harness's command line and checks exit codes, shots
# and logs. Usage: run_probe.sh PROBE WORKDIR
set -u
probe=$1
work=$2
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
failed=0
fail() { echo "FAIL: $*"; failed=1; }

expect_code() {  # expected-code args...
  local want=$1; shift
  "$probe" "$@" >out.txt 2>err.txt
  local got=$?
  [ "$got" -eq "$want" ] || fail "$* exited $got, expected $want: $(cat err.txt)"
}

expect_code 0 --keys "{WAIT 500}{SHOT a}" --shots shots
[ -s shots/a.png ] || fail "no shots/a.png"
[ -s shots/final.png ] || fail "no shots/final.png"
# Width and height stand big-endian at bytes 16 to 23 of a PNG.
[ "$(od -An -tx1 -j16 -N8 shots/a.png | tr -d ' \n')" = 000002800000015e ] ||
  fail "shots/a.png is not 640 x 350"

expect_code 0 --keys "ab"
grep -qx "key 97 at 50" out.txt || fail "'a' not read at 50 ms: $(cat out.txt)"
grep -qx "key 98 at 100" out.txt || fail "'b' not read at 100 ms: $(cat out.txt)"

expect_code 3 --keys "q"  # the program's own exit code
expect_code 64 --keys "ab{FOO}"
grep -q -- "--keys:1:4: unknown name {FOO}" err.txt || fail "no position: $(cat err.txt)"
expect_code 64 --bogus
expect_code 74 --script no-such-script.txt
expect_code 70 --keys "d"
grep -q "watchdog" err.txt || fail "no watchdog message: $(cat err.txt)"

expect_code 0 --keys "s" --text-log text.log --sound-log sound.log
grep -qx "0 default 8 320 15 Finwater headless probe" text.log || fail "text log: $(cat text.log)"
grep -qx "50 440" sound.log || fail "sound log: $(cat sound.log)"

expect_code 0 --mouse --keys "{MOUSE 100 200}p"
grep -qx "mouse 100 200 0" out.txt || fail "mouse: $(cat out.txt)"
expect_code 0 --keys "{CLICK 1 1}"
grep -q "dropped" err.txt || fail "no warning for an unread click: $(cat err.txt)"

exit $failed
