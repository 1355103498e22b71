#!/usr/bin/env bash
# Seeds for the fuzz targets, made from the supplied play directory:
#   make_seeds.sh PLAY_DIR FINWATER_HEADLESS E2E_CASES_DIR OUT_DIR
# lake: each lake file with "map.trn"; pictures: the tile file and the pictures; topics:
# the topic files; honor: small rolls; restore: save files written by the game itself;
# script: the end-to-end scripts; recording: a few of them recorded as they run; angler_log:
# the logs of the scripted days.
set -euo pipefail
play=$1 headless=$2 cases=$3 out=$4
rm -rf "$out"
mkdir -p "$out"/{lake,pictures,topics,honor,restore,script,recording,angler_log}

for map in "$play"/*.map; do
  { cat "$map"; printf '@@map.trn@@\n'; cat "$play/map.trn"; } >"$out/lake/$(basename "$map")"
done
cp "$play"/*.pic "$out/pictures/"
cp "$play"/*.ran "$out/topics/"

roll() {  # roll LAKE WEIGHT...: one entry per weight, four CR LF lines each
  local lake=$1 w
  shift
  for w in "$@"; do printf '%s\r\n%s\r\n%s\r\n%s\r\n' "$lake" "$w" "ANGLER" "3/7/92"; done
}
{ roll "GRANITE LAKE" 9.12 8.50 7.25 6.00 5.43 4.10 3.30 2.75 2.01 1.00; printf '@@BigStr.txt@@\n'
  roll "FARM POND" 20.10 18.00 15.55 12.07 10.00 9.99 8.00 6.66 5.00 3.30; } >"$out/honor/full"
{ roll "HOLLOW" 3.5; printf '@@BigStr.txt@@\n'; } >"$out/honor/short"
printf '@@BigStr.txt@@\n' >"$out/honor/empty"

# Save files: a game saved at once, one after some moves with the mouse at PRO level, one
# saved in cast mode with a bait tied on.
saves=("1{ENTER}0{ENTER}ANN{ENTER}N{ENTER}{WAIT 500}{ALT-S}{ENTER}{ENTER}"
       "2{ENTER}2{ENTER}BOB{ENTER}Y{ENTER}{WAIT 500}XXDD6{ALT-S}{ENTER}{ENTER}"
       "1{ENTER}1{ENTER}CY{ENTER}N{ENTER}{WAIT 500}XXR{DOWN}{DOWN}{ENTER}B{ENTER}{ENTER}{ENTER}{ALT-C}{SPACE}{SPACE}{ALT-S}{ENTER}{ENTER}{ESC}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for i in "${!saves[@]}"; do
  rm -rf "$work/play" && cp -r "$play" "$work/play"
  (cd "$work/play" && "$headless" --mouse --keys "${saves[$i]}" >/dev/null 2>&1) || true
  if [ -f "$work/play/FINWTR.SAV" ]; then cp "$work/play/FINWTR.SAV" "$out/restore/save$i"; fi
done
if [ -z "$(ls "$out/restore")" ]; then echo "no save file was written" >&2; exit 1; fi

cp "$cases"/*.script "$out/script/" 2>/dev/null || true
printf '1{ENTER}0{ENTER}ANN{ENTER}N{ENTER}{WAIT 500}{SHOT lake}{CLICK 5 40}{PACE 10}' >"$out/script/keys"

# Logs: the goldens of the scripted days, one cut in the middle of its last line.
cp "$cases"/../golden/*.ANGLER.LOG "$out/angler_log/"
first=$(ls "$out/angler_log" | head -1)
head -c -40 "$out/angler_log/$first" >"$out/angler_log/cut"

for name in title boat_mouse lake_change fishing_first_catch; do
  rm -rf "$work/play" && cp -r "$play" "$work/play"
  args=$(sed -n 's/^#! args //p' "$cases/$name.script")
  # shellcheck disable=SC2086  # the case's options, one word each
  (cd "$work/play" && FINWATER_RECORD="$out/recording/$name" "$headless" $args \
    --script "$cases/$name.script" >/dev/null 2>&1) || true
done
if [ -z "$(ls "$out/recording")" ]; then echo "no recording was written" >&2; exit 1; fi
