#!/usr/bin/env bash
# Without a display the game's own message is what the player reads first: nothing the
# video libraries print while they look for a display comes before it.
#   no_display_test.sh GAME WORK_DIR
set -euo pipefail
game=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work"
rc=0
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "$game" >out.txt 2>&1 ||
  rc=$?
expected="Cannot initialize graphics, error #-2
Graphics hardware not detected
Finwater requires an EGA or VGA system to run."
if [ "$rc" != 1 ] || [ "$(head -n 3 out.txt)" != "$expected" ]; then
  echo "FAIL: exit code $rc, the output began:" >&2
  cat out.txt >&2
  exit 1
fi
echo "no display: the game's message comes first, exit code 1"
