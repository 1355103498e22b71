#!/usr/bin/env bash
# One fuzz target on its seeds and its regression inputs:
#   run_fuzz.sh BINARY SECONDS MAX_LEN SEEDS_DIR REGRESSIONS_DIR WORK_DIR [replay]
# With "replay" (a build without libFuzzer) the inputs are only run; otherwise libFuzzer
# runs them and then fuzzes for SECONDS, keeping what it finds in WORK_DIR.
set -euo pipefail
binary=$1 seconds=$2 max_len=$3 seeds=$4 regressions=$5 work=$6 mode=${7:-fuzz}
inputs=("$seeds")
if [ -d "$regressions" ] && [ -n "$(ls -A "$regressions")" ]; then inputs+=("$regressions"); fi
if [ "$mode" = replay ]; then
  exec "$binary" "${inputs[@]}"
fi
mkdir -p "$work/corpus"
exec "$binary" -max_total_time="$seconds" -max_len="$max_len" -timeout=20 -rss_limit_mb=4096 \
  -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" "${inputs[@]}"
