#!/usr/bin/env bash
# The include check's floors, on a scratch copy of the game's folders: clean it passes; an
# include up, sideways, into a backend, from a file placed on a lower floor, or across the
# line between the game and fwdoc, planted in a game file, fails it; what goes down passes.
#   check_floors_test.sh CHECKER SOURCE_DIR
set -u
checker=$1 src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for dir in base ui lake tackle help boat fishing shell fwdoc; do cp -r "$src/$dir" "$work/"; done
failures=0

# plant EXPECTED FILE LINE: the checker's answer (pass or fail) with LINE added to FILE.
plant() {
  local expected=$1 file=$2 line=$3 got=pass
  cp "$work/$file" "$work/original"
  printf '%s\n' "$line" >>"$work/$file"
  "$checker" "$work" >/dev/null 2>&1 || got=fail
  mv "$work/original" "$work/$file"
  if [ "$got" != "$expected" ]; then
    echo "expected $expected, got $got, with $file: $line" >&2
    failures=$((failures + 1))
  fi
}

cases=(
  # Up a floor, from every floor.
  'fail base/random.cpp #include "ui/draw.h"'
  'fail base/random.cpp #include "shell/game_state.h"'
  'fail ui/draw.cpp #include "lake/map_window.h"'
  'fail ui/draw.cpp #include "boat/day_clock.h"'
  'fail lake/fish.cpp #include "help/lcd.h"'
  'fail help/lcd.cpp #include "boat/movement.h"'
  'fail boat/motors.cpp #include "fishing/aerator.h"'
  'fail fishing/cast_mode.cpp #include "shell/dispatch.h"'
  # Sideways, between the two folders of one floor.
  'fail lake/fish.cpp #include "tackle/catalogue.h"'
  'fail tackle/catalogue.cpp #include "lake/fish.h"'
  # The files placed below their folder include only what stands below them.
  'fail shell/game_state.h #include "shell/commands.h"'
  'fail shell/game_state.cpp #include "ui/draw.h"'
  'fail boat/day_clock.cpp #include "boat/movement.h"'
  'fail boat/day_clock.h #include "lake/map_window.h"'
  # A backend, fwdoc and the game, a header of no game folder, the other spellings.
  'fail boat/anchor.cpp #include "platform/sdl/sdl_internal.h"'
  'fail shell/boss.cpp #include "fwdoc/menu.h"'
  'fail fwdoc/menu.cpp #include "base/format.h"'
  'fail lake/fish.cpp #include "tests/common/open_water.h"'
  'fail lake/fish.cpp #include <shell/commands.h>'
  'fail lake/fish.cpp #  include "help/lcd.h"'
  # Down, within a folder, the placed files from above, a service header.
  'pass shell/boss.cpp #include "fishing/aerator.h"'
  'pass boat/anchor.cpp #include "boat/day_clock.h"'
  'pass lake/fish.cpp #include "boat/day_clock.h"'
  'pass ui/draw.cpp #include "shell/game_state.h"'
  'pass help/lcd.cpp #include "help/topic_file.h"'
  'pass fwdoc/menu.cpp #include "fwdoc/render.h"'
  'pass base/random.cpp #include "platform/clock.h"'
)
"$checker" "$work" >/dev/null 2>&1 || { echo "the clean copy fails the check" >&2; exit 1; }
for entry in "${cases[@]}"; do
  read -r expected file line <<<"$entry"
  plant "$expected" "$file" "$line"
done

if [ $failures -ne 0 ]; then exit 1; fi
echo "the include check refuses every include against the floors and passes those down them"
