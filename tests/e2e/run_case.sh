#!/usr/bin/env bash
# Runs one end-to-end case through the headless game and checks it.
#
#   run_case.sh GAME PLAY_DIR CASE_FILE GOLDEN_DIR WORK_DIR
#
# A case is a harness script (tests/e2e/cases/NAME.script; # starts a comment). Lines of
# the form "#! directive ..." say what else the case needs or checks:
#   #! args OPTIONS...     more options for the game (--mouse, --seed N, --date ...)
#   #! dir empty           run in an empty directory instead of a copy of the play directory
#   #! exit N              the exit code the run must end with (default 0)
#   #! stdout-has TEXT     standard output must hold this line exactly (blanks count)
#   #! same-shot A B       shots A and B of the run must be identical pictures
#   #! golden-shot A       shot A must equal golden/NAME.A.png
#   #! remove FILE         delete FILE from the copy of the play directory before the run
#   #! put FILE            copy tests/e2e/fixtures/FILE into the run directory first
#   #! golden-file FILE    the run directory's FILE afterwards must equal golden/NAME.FILE
# Every case compares its text log, sound log and standard output with golden/NAME.text,
# golden/NAME.sound and golden/NAME.stdout. On a difference the new output is written
# beside the golden as NAME-actual.text (and so on). With FW_REFRESH_GOLDENS=1 the goldens
# are rewritten instead (tools/refresh-goldens.sh does that for every case).
set -u
game=$(realpath -m "$1") play=$(realpath -m "$2") case_file=$(realpath -m "$3")
golden=$(realpath -m "$4") work=$(realpath -m "$5")
name=$(basename "$case_file" .script)
run="$work/$name"
failed=0

fail() {
  echo "FAIL $name: $*" >&2
  failed=1
}

directive() {  # prints the arguments of every "#! $1" line
  sed -n "s/^#! $1 \{0,1\}//p" "$case_file"
}

rm -rf "$run"
mkdir -p "$run/dir" "$run/shots"
if [ "$(directive dir)" != "empty" ]; then
  if [ ! -d "$play" ]; then
    echo "FAIL $name: no play directory at $play (build the play_dir target)" >&2
    exit 1
  fi
  cp -r "$play/." "$run/dir/"
fi
while read -r file; do
  [ -n "$file" ] || continue
  [ -e "$run/dir/$file" ] || fail "no $file in the play directory to remove"
  rm -f "$run/dir/$file"
done < <(directive remove)
fixtures="$(dirname "$case_file")/../fixtures"
while read -r file; do
  [ -n "$file" ] || continue
  cp "$fixtures/$file" "$run/dir/" || fail "no fixture $fixtures/$file"
done < <(directive put)

read -r -a extra <<<"$(directive args | tr '\n' ' ')"
(cd "$run/dir" && "$game" --script "$case_file" --shots "$run/shots" \
  --text-log "$run/text" --sound-log "$run/sound" "${extra[@]}" >"$run/stdout" 2>"$run/stderr")
code=$?

want_exit=$(directive exit)
want_exit=${want_exit:-0}
[ "$code" = "$want_exit" ] || fail "exit code $code, expected $want_exit"

while IFS= read -r line; do
  grep -qxF -- "$line" "$run/stdout" || fail "standard output lacks the line \"$line\""
done < <(directive stdout-has)

while read -r a b; do
  [ -n "$a" ] || continue
  for shot in "$a" "$b"; do
    [ -f "$run/shots/$shot.png" ] || fail "shot $shot was not taken"
  done
  cmp -s "$run/shots/$a.png" "$run/shots/$b.png" || fail "shots $a and $b differ"
done < <(directive same-shot)

compare() {  # compare ACTUAL GOLDEN
  local actual=$1 expected=$2
  local beside="${expected%.*}-actual.${expected##*.}"  # golden/NAME-actual.text
  if [ "${FW_REFRESH_GOLDENS:-0}" = 1 ]; then
    cp "$actual" "$expected"
    rm -f "$beside"
    return
  fi
  if [ ! -f "$expected" ]; then
    cp "$actual" "$beside"
    fail "no golden $expected (run tools/refresh-goldens.sh)"
  elif cmp -s "$actual" "$expected"; then
    rm -f "$beside"
  else
    cp "$actual" "$beside"
    case "$expected" in
      *.png) ;;
      *) diff -u "$expected" "$actual" | head -40 >&2 ;;
    esac
    fail "differs from $expected (new output in $beside)"
  fi
}

for log in text sound stdout; do compare "$run/$log" "$golden/$name.$log"; done
while read -r file; do
  [ -n "$file" ] || continue
  if [ -f "$run/dir/$file" ]; then
    compare "$run/dir/$file" "$golden/$name.$file"
  else
    fail "the run left no file $file"
  fi
done < <(directive golden-file)
while read -r shot; do
  [ -n "$shot" ] || continue
  if [ -f "$run/shots/$shot.png" ]; then
    compare "$run/shots/$shot.png" "$golden/$name.$shot.png"
  else
    fail "shot $shot was not taken"
  fi
done < <(directive golden-shot)

if [ $failed -ne 0 ]; then
  echo "--- standard error of the run:" >&2
  head -20 "$run/stderr" >&2
  echo "--- the run's files are in $run" >&2
  exit 1
fi
echo "ok $name"
