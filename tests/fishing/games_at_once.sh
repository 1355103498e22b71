#!/usr/bin/env bash
# Games played at once in one play directory keep each other's records: eight games start
# together with no roll files, each lands a fish worth a certificate under a name of its
# own, and the Big Fish roll ends with every one of them.
#
#   games_at_once.sh GAME PLAY_DIR DAY_SCRIPT WORK_DIR
set -u
game=$(realpath -m "$1") play=$(realpath -m "$2") day=$(realpath -m "$3")
work=$(realpath -m "$4")
games=8
failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

for round in 1 2 3; do
  rm -rf "$work"
  mkdir -p "$work/dir"
  cp -r "$play/." "$work/dir/"
  rm -f "$work/dir/BigFish.txt" "$work/dir/BigStr.txt"
  pids=()
  for n in $(seq $games); do
    sed -e 's/{SHOT [^}]*}//g' -e "s/Tester{ENTER}/Test0$n{ENTER}/" "$day" >"$work/game$n.script"
    (cd "$work/dir" && exec "$game" --seed 6 --script "$work/game$n.script" \
       >"$work/game$n.out" 2>"$work/game$n.err") &
    pids+=($!)
  done
  for n in $(seq $games); do
    wait "${pids[$((n - 1))]}" || fail "round $round: game $n ended with $?"
  done
  for n in $(seq $games); do
    grep -qx $'TEST0'"$n"$'\r' "$work/dir/BigFish.txt" ||
      fail "round $round: the record of game $n is lost: $(tr -d '\r' <"$work/dir/BigFish.txt" | grep TEST0 | tr '\n' ' ')"
  done
done
[ $failed = 0 ] && echo "ok: $games games at once, three times: every record kept"
exit $failed
