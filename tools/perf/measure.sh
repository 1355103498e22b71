#!/usr/bin/env bash
# Measures the SDL build under a private Xvfb with SDL's dummy audio driver: start-up,
# idle cost (CPU and wake-ups a second) at four key prompts, key-to-frame latency and
# memory; and DOSBox idling at its own prompt, when it is installed. Prints a Markdown table.
#
#   tools/perf/measure.sh [BUILD_DIR] [--record] [--idle SECONDS] [--idle-runs N]
#       (default: build, three windows of 30 s at each prompt; about nine minutes)
#
# --record plays the session recorded (FINWATER_RECORD), for the cost of recording.
#
# Needs xvfb, xdotool and python3 (./dev installs them; ./dev bench also DOSBox).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-${FW_BUILD_DIR:-build}}")
[ -x "$build/finwater" ] || { echo "no $build/finwater: build first" >&2; exit 1; }
[ -d "$build/play" ] || { echo "no $build/play: build first" >&2; exit 1; }

# Xvfb picks a free display and writes its number to the descriptor it is given.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
read -r -t 10 display <&"$fd" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"

python3 "$here/measure.py" --game "$build/finwater" --play "$build/play" "${@:2}"
