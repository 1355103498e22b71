#!/usr/bin/env bash
# The AppStream metainfo validates, the desktop entry and the metainfo agree with the build
# (the same id, the icon the build draws), and the release version is the same in every
# place that shows it: CMakeLists.txt, the Debian changelog, NEWS.md, the metainfo and the
# header of a recording the built game makes.
#   metadata_test.sh SOURCE_DIR APP_ID GAME PLAY_DIR SCRIPT WORK_DIR
# Exit code 77 (skipped) when appstreamcli is not installed and everything else passed.
set -euo pipefail
src=$1 id=$2 game=$3 play=$4 script=$5 work=$6
metainfo=$src/packaging/$id.metainfo.xml
entry=$src/packaging/$id.desktop

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
first() {  # first() SED_EXPRESSION FILE: the first line the expression prints
  sed -n "$1" "$2" | head -n 1
}

[ "$(first 's|^ *<id>\(.*\)</id>|\1|p' "$metainfo")" = "$id" ] || fail "the metainfo's id is not $id"
[ "$(first 's|^ *<launchable type="desktop-id">\(.*\)</launchable>|\1|p' "$metainfo")" = "$id.desktop" ] ||
  fail "the metainfo does not launch $id.desktop"
[ "$(first 's/^Icon=//p' "$entry")" = finwater ] || fail "the desktop entry's icon is not finwater"

rm -rf "$work"
mkdir -p "$work"
cp -r "$play" "$work/play"
(cd "$work/play" && FINWATER_RECORD="$work/day.rec" "$game" --seed 7 --script "$script") \
  >"$work/game.log" 2>&1 || fail "the game did not play the script: $(head -n 5 "$work/game.log")"
python3 "$src/tools/release/release.py" check "$src" --recording "$work/day.rec" ||
  fail "the version is not the same everywhere"

complaints=$(dpkg-parsechangelog -l "$src/debian/changelog" 2>&1 >/dev/null) ||
  complaints="${complaints:-refused}"
[ -z "$complaints" ] || fail "dpkg-parsechangelog: $complaints"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
command -v appstreamcli >/dev/null || { echo "skipped: appstreamcli not installed"; exit 77; }
appstreamcli validate --no-net --pedantic "$metainfo"
