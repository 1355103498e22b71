#!/usr/bin/env bash
# An upgrade between two installed versions, staged as two trees under DESTDIR, both ways:
# the launcher replaces only the copies it made itself, never a player's own file of a
# shipped file's name (passed over with a word naming both), removes its unchanged copy of
# a file no longer shipped, and in a directory an earlier launcher filled without its list
# tells its copies by the shipped digests, this version's and the earlier ones'.
#   upgrade_test.sh CMAKE BUILD_DIR SOURCE_DIR WORK_DIR
set -euo pipefail
cmake=$1 build=$2 source=$3 work=$4

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
ok() {  # a section passed, when nothing failed so far
  [ $failures != 0 ] || echo "ok: $*"
}

rm -rf "$work"
mkdir -p "$work/xdg" "$work/home"
for tree in old new; do
  DESTDIR=$work/$tree "$cmake" --install "$build" --prefix /usr >"$work/$tree.log"
  printf '#!/bin/sh\nexit 0\n' >"$work/$tree/usr/lib/games/finwater/finwater"
done
old=$work/old/usr/share/games/finwater
new=$work/new/usr/share/games/finwater
# The new version changes a lake, ships a new one under the name of the player's own, and
# no longer ships another.
printf 'changed in the new version\r\n' >>"$new/farmpond.map"
printf 'Shipped Pond\r\n' >"$new/tpond.map"
rm "$new/whitmore.map"

launch() {  # launch TREE [DIR]: that version's launcher, on the play directory DIR
  env -u FINWATER_HOME -u FINWATER_DATA_DIR -u FINWATER_PROGRAM HOME="$work/home" \
    XDG_DATA_HOME="${2:-$work/xdg}" "$work/$1/usr/games/finwater" 2>"$work/err"
}
same() {  # same FILE FILE
  cmp -s "$1" "$2"
}

dir=$work/xdg/finwater
launch old || fail "the first run failed"
same "$old/farmpond.map" "$dir/farmpond.map" || fail "the first run copied no lakes"
[ -f "$dir/.launcher-copies" ] || fail "the first run kept no list of its copies"
# The player's own: a lake of their making, and a shipped lake they changed.
printf 'Tester Pond\r\n' >"$dir/tpond.map"
printf 'my own change\r\n' >>"$dir/hollow.map"
cp "$dir/tpond.map" "$dir/hollow.map" "$work/"

launch new || fail "the upgrade's run failed"
same "$new/farmpond.map" "$dir/farmpond.map" || fail "the launcher's copy of farmpond.map was not upgraded"
same "$work/tpond.map" "$dir/tpond.map" || fail "the player's tpond.map was replaced"
grep -qF "$dir/tpond.map is your own" "$work/err" && grep -qF "$new/tpond.map" "$work/err" ||
  fail "no word naming the player's tpond.map and the shipped one: $(cat "$work/err")"
same "$work/hollow.map" "$dir/hollow.map" || fail "the player's changed hollow.map was replaced"
grep -qF "$dir/hollow.map is your own (changed since it was copied)" "$work/err" ||
  fail "no word on the changed hollow.map: $(cat "$work/err")"
[ ! -e "$dir/whitmore.map" ] || fail "the copy of whitmore.map, no longer shipped, was kept"
[ "$(grep -c 'is your own' "$work/err")" = 2 ] || fail "more words than two: $(cat "$work/err")"
ok "an upgrade replaces the launcher's copies only, and removes one no longer shipped"

launch old || fail "the downgrade's run failed"
same "$old/farmpond.map" "$dir/farmpond.map" || fail "farmpond.map did not go back"
same "$old/whitmore.map" "$dir/whitmore.map" || fail "whitmore.map did not come back"
same "$work/tpond.map" "$dir/tpond.map" || fail "the downgrade touched the player's tpond.map"
same "$work/hollow.map" "$dir/hollow.map" || fail "the downgrade touched the player's hollow.map"
ok "and back again the same way"

# A directory an earlier launcher filled: no list, its copies as they were shipped then (an
# earlier granite.map, from the history), and the player's changed hollow.map.
earlier=$work/earlier/finwater
mkdir -p "$earlier"
cp "$old"/* "$earlier/"
cp "$work/hollow.map" "$earlier/hollow.map"
if git -C "$source" show 731593f^:data/lakes/granite.map 2>/dev/null | sed 's/\r*$/\r/' \
    >"$earlier/granite.map" && [ -s "$earlier/granite.map" ]; then
  have_earlier=yes
else
  cp "$old/granite.map" "$earlier/granite.map"
  echo "note: no history of data/ here: an earlier shipped granite.map is not tried"
  have_earlier=
fi
launch new "$work/earlier" || fail "the run in a directory without a list failed"
same "$new/farmpond.map" "$earlier/farmpond.map" || fail "a copy equal to the shipped one was not taken for the launcher's"
same "$new/granite.map" "$earlier/granite.map" ||
  fail "the granite.map an earlier version shipped was not replaced"
same "$work/hollow.map" "$earlier/hollow.map" || fail "the player's hollow.map was replaced"
same "$new/tpond.map" "$earlier/tpond.map" || fail "the new tpond.map was not brought in"
grep -q "granite.map" "$earlier/.launcher-copies" || fail "the list does not name granite.map"
if grep -q "hollow.map" "$earlier/.launcher-copies"; then fail "the list names the player's hollow.map"; fi
ok "a directory without a list: its copies${have_earlier:+ (an earlier granite.map too)} taken for the launcher's"

[ $failures = 0 ] || exit 1
