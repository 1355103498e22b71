#!/usr/bin/env bash
# Rewrites the end-to-end goldens (tests/e2e/golden) from the game as it is now, and the
# goldens of fwlake's lake pictures (tests/fwlake/golden).
#
#   tools/refresh-goldens.sh [BUILD_DIR] [CASE...]
#
# BUILD_DIR defaults to ./build; without CASE names every case of tests/e2e/cases is run and
# every lake picture redrawn. Look at the diff (git diff tests/e2e/golden tests/fwlake/golden)
# and at every changed picture before committing it.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-build}")
shift $(($# > 0 ? 1 : 0))
game="$build/finwater-headless"
[ -x "$game" ] || { echo "no $game: build the project first" >&2; exit 1; }
cases=()
if [ $# -eq 0 ]; then
  cases=("$root"/tests/e2e/cases/*.script)
else
  for name in "$@"; do cases+=("$root/tests/e2e/cases/$name.script"); done
fi
status=0
if [ $# -eq 0 ]; then
  lakes=()
  for picture in "$root"/tests/fwlake/golden/*-depths.png; do
    [ -e "$picture" ] && lakes+=("$(basename "$picture" -depths.png)")
  done
  FW_REFRESH_GOLDENS=1 "$root/tests/fwlake/preview_golden.sh" "$build/tools/fwlake/fwlake" \
    "$build/play" "$root/tests/fwlake/golden" "$build/tests/fwlake/work" "${lakes[@]}" || status=1
fi
for case_file in "${cases[@]}"; do
  FW_REFRESH_GOLDENS=1 "$root/tests/e2e/run_case.sh" "$game" "$build/play" "$case_file" \
    "$root/tests/e2e/golden" "$build/tests/e2e/work" || status=1
done
exit $status
