#!/usr/bin/env bash
# Starts the SDL game under a virtual X server and checks that its window's class is the
# desktop entry's StartupWMClass, so desktops match the window to the entry and its icon.
# The program is copied under another name first: the class must not hang on the file name.
#   window_class_test.sh GAME PLAY_DIR DESKTOP_ENTRY WORK_DIR
# Exit code 77 (skipped) when Xvfb or the X11 utilities are not installed.
set -euo pipefail
game=$1 play=$2 entry=$3 work=$4

for tool in Xvfb xwininfo xprop; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool not installed"; exit 77; }
done
rm -rf "$work"
mkdir -p "$work/play"
cp "$play"/* "$work/play/"
cp "$game" "$work/game-under-test"

# Xvfb picks a free display itself and writes its number to the descriptor it is given (a
# number chosen beforehand can be taken by another server starting at the same moment).
# -noreset: by default the server resets when its last client leaves, and hangs up on a
# client connecting meanwhile; the first look for the window is such a client, and the game,
# connecting just then, found no display about once in a hundred runs.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 800x600x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
pid=""
trap 'kill $pid "$xvfb" 2>/dev/null || true' EXIT
read -r -t 10 display <&"$fd" || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=":$display"

wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$wanted" ] || { echo "FAIL: $entry has no StartupWMClass"; exit 1; }

cd "$work/play"
# The window remembers its place in the configuration folder: the test's own, not the tester's.
SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$work/config" "$work/game-under-test" >"$work/game.log" 2>&1 &
pid=$!

# The window appears once the title screen is drawn; look again every 200 ms for 15 s.
window=""
for _ in $(seq 75); do
  window=$(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Finwater".*/\1/p' | head -n 1)
  [ -n "$window" ] && break
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the game ended before opening its window:"
    cat "$work/game.log"
    exit 1
  fi
  sleep 0.2
done
[ -n "$window" ] || { echo "FAIL: no window titled Finwater"; exit 1; }

class=$(xprop -id "$window" WM_CLASS)
echo "$class"
expected="WM_CLASS(STRING) = \"$wanted\", \"$wanted\""
[ "$class" = "$expected" ] || { echo "FAIL: expected $expected"; exit 1; }
echo "window class matches the desktop entry"
