#!/usr/bin/env bash
# Rebuilds the README's screenshots: every docs/screenshots/NAME.script runs through
# finwater-headless in a scratch copy of BUILD/play, and the shots it takes are copied
# into docs/screenshots/ as SHOT.png.
#
#   tools/screenshots.sh [BUILD]      BUILD is the build directory (default: build)
#
# A script may start with directives, as the end-to-end cases do:
#   #! args --seed 163     more options for the harness
#   #! put BigFish.txt     copy docs/screenshots/BigFish.txt into the run directory first
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build}")
harness="$build/finwater-headless"
shots_dir="$root/docs/screenshots"

if [ ! -x "$harness" ] || [ ! -d "$build/play" ]; then
  echo "screenshots: no $harness or $build/play; build first (./dev build)" >&2
  exit 2
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The options of a script's "#! args" lines, one word a line.
script_args() {
  sed -n 's/^#! *args //p' "$1" | tr -s ' \t' '\n' | sed '/^$/d'
}

# The files of a script's "#! put" lines.
script_puts() {
  sed -n 's/^#! *put *//p' "$1" | sed 's/[[:space:]]*$//'
}

# The shot names a script asks for, so a shot that was never taken is caught.
script_shots() {
  sed 's/#.*//' "$1" | grep -o '{SHOT [^}]*}' | sed 's/{SHOT \(.*\)}/\1/'
}

run_script() {
  local script=$1 name
  name=$(basename "$script" .script)
  local run="$scratch/$name/run" out="$scratch/$name/shots"
  mkdir -p "$run" "$out"
  cp -r "$build/play/." "$run/"
  local file
  while IFS= read -r file; do
    [ -n "$file" ] || continue
    if [ ! -f "$shots_dir/$file" ]; then
      echo "screenshots: $name: no $shots_dir/$file to put" >&2
      return 1
    fi
    cp "$shots_dir/$file" "$run/"
  done < <(script_puts "$script")

  local args=()
  mapfile -t args < <(script_args "$script")
  local rc=0
  (cd "$run" && "$harness" "${args[@]}" --script "$script" --shots "$out" >/dev/null) || rc=$?
  if [ "$rc" -ne 0 ]; then
    echo "screenshots: $name: finwater-headless ended with exit code $rc" >&2
    return 1
  fi

  local shot
  while IFS= read -r shot; do
    if [ ! -f "$out/$shot.png" ]; then
      echo "screenshots: $name: the shot $shot was not taken" >&2
      return 1
    fi
    cp "$out/$shot.png" "$shots_dir/$shot.png"
    echo "docs/screenshots/$shot.png"
  done < <(script_shots "$script")
}

found=0
for script in "$shots_dir"/*.script; do
  [ -e "$script" ] || continue
  found=1
  run_script "$script"
done
if [ "$found" -eq 0 ]; then
  echo "screenshots: no scripts in $shots_dir" >&2
  exit 1
fi
