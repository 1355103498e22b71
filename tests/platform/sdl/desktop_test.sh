#!/usr/bin/env bash
# The real window under a virtual X server with a window manager (openbox, which binds
# ALT-F4 to closing a window and ALT+TAB to switching windows), played with xdotool and
# closed with wmctrl as a player closes it.
#   desktop_test.sh GAME PLAY_DIR WORK_DIR CASE
# CASE: close-at-name, close-at-message, close-while-reeling, alt-f4-is-the-games.
# Exit code 77 (skipped) when Xvfb, openbox or the X tools are not installed.
set -euo pipefail
game=$(realpath -m "$1") play=$(realpath -m "$2") work=$(realpath -m "$3") case=$4

for tool in Xvfb openbox xdotool wmctrl xprop import; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool not installed"; exit 77; }
done
rm -rf "$work"
mkdir -p "$work/play"
cp "$play"/* "$work/play/"

fail() {
  echo "FAIL: $*"
  echo "--- the game's output:"
  cat "$work/game.log" 2>/dev/null || true
  exit 1
}

# Xvfb picks a free display and writes its number to the descriptor it is given; -noreset
# keeps it from hanging up on a client that connects while the last one leaves.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
wm="" pid=""
trap 'kill $pid $wm "$xvfb" 2>/dev/null || true' EXIT
read -r -t 10 display <&"$fd" || fail "Xvfb did not start"
export DISPLAY=":$display"

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
for _ in $(seq 50); do
  wmctrl -m >/dev/null 2>&1 && break
  sleep 0.2
done
wmctrl -m >/dev/null 2>&1 || fail "openbox did not start"

# In the checked build the game's end is checked for leaks: D-Bus's own are not the game's.
export LSAN_OPTIONS="suppressions=$(dirname "$(realpath "$0")")/lsan.supp:print_suppressions=0"
cd "$work/play"
SDL_AUDIODRIVER=dummy "$game" >"$work/game.log" 2>&1 &
pid=$!

running() { kill -0 "$pid" 2>/dev/null; }

# The window is the game's once it is there and has the focus (and with it the keyboard).
window=""
for _ in $(seq 75); do
  window=$(xdotool search --name '^Finwater$' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && [ "$(xdotool getactivewindow 2>/dev/null || true)" = "$window" ] && break
  running || fail "the game ended before its window had the focus"
  sleep 0.2
done
[ -n "$window" ] || fail "no window titled Finwater"
sleep 1  # the title screen

type_keys() {  # xdotool key names, one key each, as a player types them
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.15
  done
}

close_window() {
  wmctrl -c Finwater
  sleep 1
}

# Waits up to 10 s for the game to end; it must end with exit code 0.
ends_with_code_zero() {
  for _ in $(seq 50); do
    running || break
    sleep 0.2
  done
  running && fail "$1: the game is still running"
  local code=0
  wait "$pid" || code=$?
  pid=""
  [ "$code" = 0 ] || fail "$1: exit code $code"
}

closing_line() { grep -qF "Be a sport! Support CATCH & RELEASE!" "$work/game.log"; }

# The start-up questions, a novice without a mouse; then the first day is under way (the
# day start throws away what was typed before it).
start_day() {
  type_keys 1 Return 0 Return T E S T Return n Return
  sleep 1.5
}

# The screen, as the X server shows it.
screen() { import -window root -depth 8 rgb:- | md5sum; }

case $case in
close-at-name)
  # Nothing can be lost yet: the game ends at once, and nothing of the close is typed.
  type_keys 1 Return 0 Return A B
  close_window
  ends_with_code_zero "a close at the name prompt"
  closing_line && fail "a close at start-up wrote the quit screen's closing line"
  ;;
close-at-message)
  # ALT-S: the save, then "The game has been saved. Press any key" until a key, a movement
  # or 40 s. The close ends that message and the game asks whether to quit.
  start_day
  for _ in 1 2 3; do
    type_keys alt+s
    for _ in $(seq 40); do
      [ -e FINWTR.SAV ] && break 2
      sleep 0.2
    done
  done
  [ -e FINWTR.SAV ] || fail "the game was not saved"
  sleep 1
  close_window
  type_keys y
  ends_with_code_zero "Y to the question after a close at a message"
  closing_line || fail "no closing line: the quit question was not asked"
  ;;
close-while-reeling)
  # Rod 1, the tackle box's first bait, cast mode, a cast to the south-east; the retrieve
  # then waits for Space. The close asks at once; a second close while it asks is its yes.
  start_day
  type_keys r Down Return
  sleep 0.5
  type_keys b Return Return Return
  sleep 0.5
  type_keys F5 Next Next Next Next Right space
  sleep 1
  close_window
  close_window
  ends_with_code_zero "two closes while reeling"
  closing_line || fail "no closing line: the quit question was not asked"
  ;;
alt-f4-is-the-games)
  # With the keyboard taken, ALT-F4 reaches the game: the weather report, which any key
  # closes. ALT+TAB gives the keyboard back and minimises the window; with the focus back,
  # ALT-F4 is the game's again.
  start_day
  before=$(screen)
  type_keys alt+F4
  sleep 1
  running || fail "ALT-F4 ended the game"
  [ "$(screen)" != "$before" ] || fail "ALT-F4 showed nothing"
  type_keys y
  sleep 1
  running || fail "the key after ALT-F4 ended the game: ALT-F4 had asked to quit"
  [ "$(screen)" = "$before" ] || fail "the key after ALT-F4 did not close the weather report"
  type_keys alt+Tab
  sleep 1
  xprop -id "$window" WM_STATE | grep -q Iconic || fail "ALT+TAB did not minimise the window"
  wmctrl -i -a "$window"
  sleep 1
  type_keys alt+F4
  sleep 1
  running || fail "ALT-F4 ended the game after the window came back"
  [ "$(screen)" != "$before" ] || fail "ALT-F4 showed nothing after the window came back"
  type_keys y
  sleep 1
  running || fail "ALT-F4 had asked to quit after the window came back"
  close_window
  type_keys y
  ends_with_code_zero "Y to the question after a close"
  ;;
*)
  fail "unknown case $case"
  ;;
esac
echo "$case: as it should be"
