#!/usr/bin/env bash
# Runs the monkey over a range of seeds, each in its own copy of the play directory:
#   run_monkey.sh FW_MONKEY PLAY_DIR WORK_DIR FIRST_SEED RUNS COMMANDS [JOBS]
# Prints one line per run and the totals; fails when any run ends other than cleanly.
set -euo pipefail
monkey=$1 play=$2 work=$3 first=$4 runs=$5 commands=$6 jobs=${7:-$(nproc)}
rm -rf "$work"
mkdir -p "$work"

one() {  # one SEED
  local dir="$work/seed$1"
  cp -r "$play" "$dir"
  local code=0
  (cd "$dir" && "$monkey" "$1" "$commands" >"$dir/out.txt" 2>"$dir/err.txt") || code=$?
  if [ "$code" -ne 0 ]; then
    echo "seed $1: exit $code" >&2
    cat "$dir/out.txt" "$dir/err.txt" >&2
    return 1
  fi
  cat "$dir/out.txt"
  rm -rf "$dir"
}
export -f one
export work monkey commands play

status=0
seq "$first" $((first + runs - 1)) | xargs -P "$jobs" -I{} bash -c 'one {}' >"$work/runs.txt" || status=1
cat "$work/runs.txt"
awk '/^monkey seed/ { n += $4; c += $6; d += $8; r += $12 }
     END { printf "total: %d commands, %d checks, %d days, %d saves restorable\n", n, c, d, r }' \
  "$work/runs.txt"
exit $status
