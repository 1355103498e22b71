#!/usr/bin/env bash
# A log that cannot be written (a directory stands under its name, or the play directory is
# read-only) costs one line on standard error for the whole run, and nothing else: the
# game draws, sounds and prints the same as with its log.
#
#   log_unwritable.sh GAME PLAY_DIR WORK_DIR
set -u
game=$(realpath -m "$1") play=$(realpath -m "$2") work=$(realpath -m "$3")/log_unwritable
# Two days end (a lake change, a quit), so two lines fail to be written.
script='1{ENTER}1{ENTER}Tester{ENTER}n{ENTER}{WAIT 500}{ALT-L}{WAIT 300}2{ENTER}{WAIT 500}{ALT-Q}{WAIT 300}y'
failed=0
fail() {
  echo "FAIL log_unwritable: $*" >&2
  failed=1
}

run() {  # run NAME: plays the script in $work/NAME/dir
  local dir="$work/$1/dir"
  (cd "$dir" && "$game" --keys "$script" --text-log "$work/$1/text" --sound-log "$work/$1/sound" \
    >"$work/$1/stdout" 2>"$work/$1/stderr")
  echo $? >"$work/$1/code"
}

# Root writes into a read-only directory all the same: that case needs another user.
cases="blocked"
[ "$(id -u)" = 0 ] || cases="blocked readonly"
rm -rf "$work"
for name in logged $cases; do
  mkdir -p "$work/$name/dir"
  cp -r "$play/." "$work/$name/dir/"
done
mkdir "$work/blocked/dir/ANGLER.LOG"
[ -d "$work/readonly" ] && chmod a-w "$work/readonly/dir"
for name in logged $cases; do run "$name"; done
[ -d "$work/readonly" ] && chmod u+w "$work/readonly/dir"

[ "$(grep -c '^day,' "$work/logged/dir/ANGLER.LOG")" = 2 ] || fail "the logged run has not two day lines"
for name in $cases; do
  [ "$(cat "$work/$name/code")" = 0 ] || fail "$name: exit code $(cat "$work/$name/code")"
  for log in text sound stdout; do
    cmp -s "$work/logged/$log" "$work/$name/$log" || fail "$name: the $log differs from the logged run"
  done
  lines=$(wc -l <"$work/$name/stderr")
  [ "$lines" = 1 ] || fail "$name: $lines lines on standard error, not one"
  grep -q '^finwater: cannot write ANGLER.LOG: .* (the game goes on without its log)$' \
    "$work/$name/stderr" || fail "$name: standard error says: $(cat "$work/$name/stderr")"
done
[ -d "$work/blocked/dir/ANGLER.LOG" ] || fail "the directory in the log's place was touched"
[ ! -e "$work/readonly/dir/ANGLER.LOG" ] || fail "a log appeared in the read-only directory"

if [ $failed -ne 0 ]; then
  echo "--- the runs are in $work" >&2
  exit 1
fi
echo "ok log_unwritable"
