#!/usr/bin/env bash
# The AppStream metainfo validates, and it, the desktop entry and the changelog agree with
# the build: the same id, the icon the build draws, this version as the newest release.
#   metadata_test.sh PACKAGING_DIR APP_ID VERSION
# Exit code 77 (skipped) when appstreamcli is not installed and everything else passed.
set -euo pipefail
dir=$1 id=$2 version=$3
metainfo=$dir/$id.metainfo.xml
entry=$dir/$id.desktop

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
first() {  # first() SED_EXPRESSION FILE: the first line the expression prints
  sed -n "$1" "$2" | head -n 1
}

[ -f "$metainfo" ] || fail "no metainfo $metainfo"
[ -f "$entry" ] || fail "no desktop entry $entry"
if [ "$failures" -eq 0 ]; then
  [ "$(first 's|^ *<id>\(.*\)</id>|\1|p' "$metainfo")" = "$id" ] || fail "the metainfo's id is not $id"
  [ "$(first 's|^ *<launchable type="desktop-id">\(.*\)</launchable>|\1|p' "$metainfo")" = "$id.desktop" ] ||
    fail "the metainfo does not launch $id.desktop"
  release=$(first 's|^ *<release version="\([^"]*\)".*|\1|p' "$metainfo")
  [ "$release" = "$version" ] || fail "the newest release in the metainfo is '$release', not $version"
  [ "$(first 's/^Icon=//p' "$entry")" = finwater ] || fail "the desktop entry's icon is not finwater"
fi

top=$(first 's/^finwater (\([^)]*\)).*/\1/p' "$dir/changelog")
[ "$top" = "$version" ] || fail "the changelog's newest entry is '$top', not $version"
if command -v dpkg-parsechangelog >/dev/null; then  # a warning is a malformed changelog
  complaints=$(dpkg-parsechangelog -l "$dir/changelog" 2>&1 >/dev/null) ||
    complaints="${complaints:-refused}"
  [ -z "$complaints" ] || fail "dpkg-parsechangelog: $complaints"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
command -v appstreamcli >/dev/null || { echo "skipped: appstreamcli not installed"; exit 77; }
appstreamcli validate --no-net --pedantic "$metainfo"
