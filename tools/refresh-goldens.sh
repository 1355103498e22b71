#!/usr/bin/env bash
# Rewrites the end-to-end goldens (tests/e2e/golden) from the game as it is now.
#
#   tools/refresh-goldens.sh [BUILD_DIR] [CASE...]
#
# BUILD_DIR defaults to ./build; without CASE names every case of tests/e2e/cases is run.
# Look at the diff (git diff tests/e2e/golden) before committing it.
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
for case_file in "${cases[@]}"; do
  FW_REFRESH_GOLDENS=1 "$root/tests/e2e/run_case.sh" "$game" "$build/play" "$case_file" \
    "$root/tests/e2e/golden" "$build/tests/e2e/work" || status=1
done
exit $status
