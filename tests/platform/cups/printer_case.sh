#!/usr/bin/env bash
# One printer test against a real CUPS scheduler of its own (see spooler.sh).
#
#   printer_case.sh CASE GAME FWDOC PROGRAM PLAY_DIR FIXTURES WINDOW HEADLESS
#
# GAME is the headless game linked with the spooler, FWDOC the manual viewer, PROGRAM the
# printer service's own tests (the case "api"), WINDOW the window game and HEADLESS the
# plain headless game (the case "recorded"); PLAY_DIR the play directory to copy, FIXTURES
# tests/e2e/fixtures. Needs root, for the scheduler runs its jobs as lp:
# skipped (exit 77) otherwise.
set -u
[ "$(id -u)" -eq 0 ] || { echo "skipped: the printer tests start a CUPS scheduler, as root"; exit 77; }
case_name=$1 game=$(realpath "$2") fwdoc=$(realpath "$3") program=$(realpath "$4")
play=$(realpath "$5") fixtures=$(realpath "$6") window=$(realpath "$7") headless=$(realpath "$8")
scripts=$(dirname "$(realpath "$0")")/scripts
. "$(dirname "$(realpath "$0")")/spooler.sh"
failed=0
fail() {
  echo "FAIL $case_name: $*" >&2
  failed=1
}

# run_game NAME SCRIPT [ARGS...]: the game in a fresh copy of the play directory
# $top/NAME, its text log beside it; the run's seconds of real time in $elapsed.
run_game() {
  local name=$1 script=$2
  shift 2
  mkdir -p "$top/$name"
  cp -r "$play/." "$top/$name/"
  cp "$fixtures/BigFish.txt" "$fixtures/BigStr.txt" "$top/$name/"
  local start=$SECONDS
  (cd "$top/$name" && "$game" --script "$scripts/$script" --text-log "$top/$name.text" "$@" \
    >"$top/$name.stdout" 2>"$top/$name.stderr")
  local code=$?
  elapsed=$((SECONDS - start))
  [ $code -eq 0 ] || fail "the game in $name ended with exit code $code"
}

not_ready_shown() {  # not_ready_shown NAME: the game told the player in run NAME
  grep -q 'Printer is not ready\.\.\.\.\.' "$top/$1.text"
}

# The game goes on after the message: the live well is shown again later in the run.
played_on() {
  [ "$(grep -c 'The Livewell Contains:$' "$top/$1.text")" -ge 2 ]
}

expect_not_ready() {  # expect_not_ready NAME LIMIT: told within LIMIT seconds, played on
  not_ready_shown "$1" || fail "$1: no \"Printer is not ready\" message"
  played_on "$1" || fail "$1: the game did not go on after the message"
  [ "$elapsed" -le "$2" ] || fail "$1: the run took $elapsed s (at most $2 s expected)"
}

# The four printouts of a day reach the printer as four jobs, each as the file would hold
# it and titled by what it is; FINWATER_PRINTER=file with the same spooler writes the file.
case_day() {
  start_printer
  start_scheduler
  FINWATER_PRINTER=file run_game file day.script --seed 1 --date 2026-12-20
  unset FINWATER_PRINTER
  run_game spooled day.script --seed 1 --date 2026-12-20
  [ -f "$top/file/PRINTER.TXT" ] || fail "FINWATER_PRINTER=file wrote no PRINTER.TXT"
  [ ! -e "$top/spooled/PRINTER.TXT" ] || fail "the spooled run wrote PRINTER.TXT"
  wait_for "four jobs at the printer" has_jobs 4
  sleep 1  # a fifth would be one too many
  [ "$(jobs_received)" -eq 4 ] || fail "$(jobs_received) jobs reached the printer, 4 expected"
  cat "$top/printer/job."{1,2,3,4} | cmp -s - "$top/file/PRINTER.TXT" ||
    fail "the jobs differ from the file's printouts"
  tail -c 6 "$top/printer/job.1" | cmp -s - <(printf ' \r\n \r\n') ||
    fail "the first job is not the live well ending in two blank lines"
  local n
  for n in 2 3 4; do
    [ "$(grep -c $'^\f\r$' "$top/printer/job.$n")" -eq 1 ] && tail -c 3 "$top/printer/job.$n" |
      cmp -s - <(printf '\f\r\n') || fail "job $n does not end in its one form feed"
  done
  wait_for "the page log" sh -c "[ \$(wc -l <'$top/log/page_log') -ge 4 ]"
  local titles
  titles=$(sed 's/.* localhost \(Finwater: [A-Za-z ]*\) - -$/\1/' "$top/log/page_log")
  [ "$titles" = $'Finwater: live well\nFinwater: day results\nFinwater: Big Fish\nFinwater: Heavy Stringers' ] ||
    fail "job titles: $titles"
  # A printout the game quits right after is still sent, as the program ends.
  run_game quit live_well.script
  wait_for "the live well printed before quitting" has_jobs 5
  grep -q '^The Livewell Contains: 0 Fish' "$top/printer/job.5" || fail "job 5 is not the live well"
}

# A stopped printer: not ready, and no job is made.
case_disabled() {
  start_printer
  start_scheduler
  cupsdisable q
  FINWATER_PRINTER=q run_game disabled live_well.script
  expect_not_ready disabled 10
  sleep 1.5  # time for a job to reach the spooler, if one had been sent
  [ -z "$(lpstat -o q)" ] || fail "a job was queued: $(lpstat -o q)"
  [ "$(jobs_received)" -eq 0 ] || fail "the printer received a job"
}

# The printer stops answering. The spooler's socket backend goes on trying to reach it;
# told to give up after a second (contimeout), the backend fails and the spooler stops the
# printer, as it does with a printer that does not answer for its (long) default time.
case_printer_gone() {
  start_printer
  start_scheduler
  lpadmin -p q -v "socket://127.0.0.1:$(cat "$top/printer/port")/?contimeout=1" \
    -o printer-error-policy=stop-printer
  kill "$printer_pid"
  wait "$printer_pid" 2>/dev/null
  echo "an earlier job" | lp -d q >/dev/null
  wait_for "the spooler to stop the printer" sh -c 'lpstat -p q | grep -q "^printer q disabled"'
  FINWATER_PRINTER=q run_game gone live_well.script
  expect_not_ready gone 10
}

# No scheduler at all: a destination asked for is off line; without one asked for, the
# printouts go to the file, as on a machine without CUPS.
case_no_scheduler() {
  FINWATER_PRINTER=q run_game named live_well.script
  expect_not_ready named 10
  unset FINWATER_PRINTER
  run_game unnamed live_well.script
  grep -q 'The Livewell Contains: 0 Fish' "$top/unnamed/PRINTER.TXT" 2>/dev/null ||
    fail "without a scheduler the live well did not reach PRINTER.TXT"
}

# The scheduler killed mid-game: the live well printed once reaches the printer; the
# scheduler dies as the game connects for the second printout's test (the game's third
# connection, after the first test and the first job), which then says not ready, and the
# game plays on.
case_killed_scheduler() {
  start_printer
  start_scheduler
  local real=$top/cups.sock
  export CUPS_SERVER=$top/game.sock
  python3 "$here/appsocket_printer.py" --killer "$CUPS_SERVER" "$real" "$scheduler_pid" 3 &
  pids+=($!)
  wait_for "the killer" test -S "$CUPS_SERVER"
  unset FINWATER_PRINTER
  run_game killed live_well_twice.script
  expect_not_ready killed 10
  [ "$(grep -c 'Printer is not ready\.\.\.\.\.' "$top/killed.text")" -eq 1 ] ||
    fail "the first printout was not printed"
  wait_for "the first printout at the printer" has_jobs 1
  grep -q '^The Livewell Contains: 0 Fish' "$top/printer/job.1" || fail "job 1 is not the live well"
  ! kill -0 "$scheduler_pid" 2>/dev/null || [ "$(awk '{print $3}' "/proc/$scheduler_pid/stat")" = Z ] ||
    fail "the scheduler still runs"
  [ ! -e "$top/killed/PRINTER.TXT" ] || fail "the game fell back on PRINTER.TXT"
}

# A scheduler that takes the connection and never answers: the test gives up within its
# bound (about two seconds) and the game plays on.
case_hung_scheduler() {
  python3 "$here/appsocket_printer.py" --silent-spooler "$CUPS_SERVER" &
  pids+=($!)
  wait_for "the silent spooler" test -S "$CUPS_SERVER"
  FINWATER_PRINTER=q run_game hung live_well.script
  expect_not_ready hung 8
}

# PRINTER.TXT made a link by the player wins over the spooler's default destination.
case_link() {
  start_printer
  start_scheduler
  mkdir -p "$top/link"
  ln -s ../kept.txt "$top/link/PRINTER.TXT"
  unset FINWATER_PRINTER
  run_game link live_well.script
  grep -q 'The Livewell Contains: 0 Fish' "$top/kept.txt" 2>/dev/null ||
    fail "the printout did not go through the link"
  sleep 1.5
  [ "$(jobs_received)" -eq 0 ] || fail "the printer received a job"
}

# The service's own tests (a killed scheduler, a refused job, the quiet second), with q as
# the default destination.
case_api() {
  start_printer
  start_scheduler
  unset FINWATER_PRINTER
  mkdir -p "$top/api"
  (cd "$top/api" && FW_TEST_SCHEDULER_PID=$scheduler_pid FW_TEST_PRINTER_DIR=$top/printer \
    FW_TEST_ACCESS_LOG=$top/log/access_log \
    "$program") || fail "the printer service's tests failed"
}

# fwdoc in a terminal prints the manual and the form as two jobs, as the file holds them.
case_fwdoc() {
  start_printer
  start_scheduler
  mkdir -p "$top/fwdoc-file" "$top/fwdoc-spooled"
  (cd "$top/fwdoc-file" && FINWATER_PRINTER=file python3 "$here/fwdoc_terminal.py" "$fwdoc") ||
    fail "fwdoc printing to the file failed"
  (cd "$top/fwdoc-spooled" && unset FINWATER_PRINTER &&
    python3 "$here/fwdoc_terminal.py" "$fwdoc") || fail "fwdoc printing through CUPS failed"
  [ ! -e "$top/fwdoc-spooled/PRINTER.TXT" ] || fail "fwdoc wrote PRINTER.TXT"
  wait_for "two jobs at the printer" has_jobs 2
  cat "$top/printer/job.1" "$top/printer/job.2" | cmp -s - "$top/fwdoc-file/PRINTER.TXT" ||
    fail "the jobs differ from the file's printouts"
  grep -q 'Finwater Registration Form' "$top/printer/job.2" ||
    fail "the second job is not the form"
  wait_for "the page log" sh -c "[ \$(wc -l <'$top/log/page_log') -ge 2 ]"
  grep -q 'Finwater: manual' "$top/log/page_log" && grep -q 'Finwater: registration form' \
    "$top/log/page_log" || fail "job titles: $(cat "$top/log/page_log")"
}

# What a failed case shows: the game's messages about the printer, its errors, the
# scheduler's log.
diagnose() {
  grep -H 'Printer is not ready' "$top"/*.text >&2
  for f in "$top"/*.stderr; do [ -s "$f" ] && { echo "--- $f" >&2; head -20 "$f" >&2; }; done
  [ -f "$top/log/error_log" ] && { echo "--- error_log" >&2; grep -v '^[DW] ' \
    "$top/log/error_log" | tail -30 >&2; }
  [ -f "$top/log/access_log" ] && { echo "--- access_log" >&2; tail -30 "$top/log/access_log" >&2; }
}

# The window game prints the live well through CUPS while it records the session; the
# replay, in the plain headless game, needs no spooler: it has the printer's answers from the
# recording and writes the same lines to PRINTER.TXT.
case_recorded() {
  start_printer
  start_scheduler
  Xvfb -displayfd 9 -noreset -screen 0 1024x768x24 9>"$top/display" 2>/dev/null &
  pids+=($!)
  wait_for "the X server" test -s "$top/display"
  export DISPLAY=:$(head -1 "$top/display")
  mkdir -p "$top/window" "$top/replay"
  cp -r "$play/." "$top/window/"
  cp -r "$play/." "$top/replay/"
  unset FINWATER_PRINTER
  # The window's own file goes to the test's home; what D-Bus keeps to the end (SDL's) is no
  # leak of the game's (tests/platform/sdl/lsan.supp, for the checked build).
  (cd "$top/window" && FINWATER_RECORD=$top/session.rec SDL_AUDIODRIVER=dummy \
    XDG_CONFIG_HOME=$top/home/.config \
    LSAN_OPTIONS="suppressions=$here/../sdl/lsan.supp:print_suppressions=0" exec "$window" \
    >"$top/window.stdout" 2>"$top/window.stderr") &
  local game=$!
  pids+=($game)
  wait_for "the window" xdotool search --onlyvisible --name Finwater
  local keys
  for keys in 1 Return 1 Return T e s t e r Return n Return F3 p; do
    xdotool key "$keys"
    sleep 0.3
  done
  wait_for "the live well at the printer" has_jobs 1
  for keys in Escape alt+q y; do
    xdotool key "$keys"
    sleep 0.3
  done
  wait "$game" || fail "the window game ended with exit code $?"
  grep -q '^The Livewell Contains: 0 Fish' "$top/printer/job.1" || fail "job 1 is not the live well"
  (cd "$top/replay" && env -u CUPS_SERVER "$headless" --replay "$top/session.rec" \
    >"$top/replay.stdout" 2>"$top/replay.stderr") || fail "the replay did not match"
  cmp -s "$top/replay/PRINTER.TXT" "$top/printer/job.1" ||
    fail "the replay's PRINTER.TXT differs from the job printed"
}

make_top
type "case_$case_name" >/dev/null 2>&1 || { echo "no case $case_name" >&2; exit 2; }
"case_$case_name"
[ $failed -eq 0 ] || exit 1
echo "ok $case_name"
