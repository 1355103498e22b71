#!/usr/bin/env bash
# Fails when a game folder (or fwdoc) reaches past platform/: backend headers, the system
# clock or a hardware random source; or when a game file includes one that stands above
# it in the order of the floors (the second section below).
set -u
root=${1:-.}
pattern='#include[[:space:]]*[<"](SDL|ncurses|curses|chrono|ctime|time\.h|sys/time\.h|png\.h|unistd\.h|dirent\.h|sys/)|random_device|std::chrono|gettimeofday|clock_gettime'
# Threads, the standard random engines, files, the browser, the environment and the shell
# are the machine's too: game code asks platform/ (and base/random) for them. <cstdio> stays
# allowed for snprintf, but not its fopen.
pattern+='|#include[[:space:]]*[<"](thread|mutex|future|random|filesystem|fstream|emscripten)'
pattern+='|(^|[^[:alnum:]_.>])(fopen|getenv|system|rand|time)\('
found=0
for dir in base shell lake ui boat fishing tackle help fwdoc; do
  [ -d "$root/$dir" ] || continue
  if grep -rnE "$pattern" "$root/$dir" --include='*.cpp' --include='*.h'; then found=1; fi
done
if [ $found -ne 0 ]; then
  echo "game code must reach the machine only through platform/" >&2
  exit 1
fi

# ---- The floors ----
# The game's folders stand in one order, and a file includes only its own folder's headers,
# those of the floors below it and platform/'s service headers (never a backend's):
#   base < the state record < ui < the day clock < lake, tackle < help < boat < fishing < shell
# lake/ and tackle/ stand side by side and include neither of the other. fwdoc/ stands
# apart: it shares only platform/ with the game.
floor_rank=(base:0 ui:20 lake:40 tackle:40 help:50 boat:60 fishing:70 shell:80 fwdoc:0)
# Files that stand on a lower floor than their folder: kept where the game's layout puts
# them, they include only what stands below them. The state record, which every folder
# reads (shell/game_state.*); the day clock, which the lake, the tackle and the instruments
# charge their time with (boat/day_clock.*).
floor_placed=(shell/game_state:10 boat/day_clock:30)
# Includes against the order that remain, "FILE HEADER", each with the reason: none.
floor_exceptions=()

# floor_of PATH: sets floor and unit to the rank and unit of a game file or header, floor
# to nothing for one of no game folder; a file placed on a floor of its own is its own unit.
floor_of() {
  local entry stem=${1%.*} folder=${1%%/*}
  floor="" unit=""
  for entry in "${floor_placed[@]}"; do
    if [ "$stem" = "${entry%%:*}" ]; then
      floor=${entry##*:} unit=${entry%%:*}
      return
    fi
  done
  for entry in "${floor_rank[@]}"; do
    if [ "$folder" = "${entry%%:*}" ]; then
      floor=${entry##*:} unit=$folder
      return
    fi
  done
}

# floor_allows FILE HEADER: true when FILE may include HEADER.
floor_allows() {
  local file=$1 header=$2 exception from_floor from_unit
  case $header in
    platform/*/*) return 1 ;;
    platform/*) return 0 ;;
  esac
  for exception in "${floor_exceptions[@]}"; do
    [ "$exception" = "$file $header" ] && return 0
  done
  floor_of "$file"
  from_floor=$floor from_unit=$unit
  floor_of "$header"
  [ -n "$floor" ] || return 1
  [ "$unit" = "$from_unit" ] && return 0
  # Nothing stands on fwdoc/, and it on nothing of the game.
  [ "$unit" != fwdoc ] && [ "$floor" -lt "$from_floor" ]
}

check_floors() {
  local bad=0 entry dir file line header
  for entry in "${floor_rank[@]}"; do
    dir=${entry%%:*}
    [ -d "$root/$dir" ] || continue
    while IFS=: read -r file line header; do
      file=${file#"$root"/}
      header=${header#*[\"<]}
      header=${header%%[\">]*}
      if ! floor_allows "$file" "$header"; then
        echo "$file:$line: includes \"$header\", which does not stand below it" >&2
        bad=1
      fi
    done < <(grep -rnE '^#[[:space:]]*include[[:space:]]*("|<(base|ui|lake|tackle|help|boat|fishing|shell|fwdoc|platform)/)' \
      "$root/$dir" --include='*.cpp' --include='*.h')
  done
  return $bad
}

if ! check_floors; then
  echo "an include goes down the floors, never up or sideways (tests/check_game_includes.sh)" >&2
  exit 1
fi
echo "game folders use platform/ only, and every include goes down the floors"
