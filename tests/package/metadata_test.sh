#!/usr/bin/env bash
# The AppStream metainfo validates, the desktop entry and the metainfo agree with the build
# (the same id, the icon the build draws), the licence is the same wherever it is named,
# and the release version is the same in every place that shows it: CMakeLists.txt, the
# Debian changelog, NEWS.md, the metainfo and the header of a recording the built game makes.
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

# One licence, said alike wherever it is said: GPL-3.0-or-later for Finwater, CC0-1.0 for
# the metainfo itself.
[ "$(first 's|^ *<project_license>\(.*\)</project_license>|\1|p' "$metainfo")" = GPL-3.0-or-later ] ||
  fail "the metainfo's project_license is not GPL-3.0-or-later"
[ "$(first 's|^ *<metadata_license>\(.*\)</metadata_license>|\1|p' "$metainfo")" = CC0-1.0 ] ||
  fail "the metainfo's metadata_license is not CC0-1.0"
[ "$(sed -n '/^Files: \*$/,/^$/s/^License: //p' "$src/debian/copyright")" = GPL-3+ ] ||
  fail "debian/copyright's Files: * stanza is not GPL-3+"
if [ -f /usr/share/common-licenses/GPL-3 ]; then
  cmp -s "$src/LICENSE" /usr/share/common-licenses/GPL-3 || fail "LICENSE is not the GPL-3 text"
fi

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
