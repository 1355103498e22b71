#!/usr/bin/env bash
# A game saved in one run of the headless game comes back whole in the next.
#
#   two_runs.sh GAME PLAY_DIR CASE_DIR WORK_DIR SAVE_IMAGE_DIFF
#
# Run 1 plays a little, saves and quits. Run 2 restores it at the lake prompt, shows it,
# saves again and quits: the two save files must differ only in the fields that are the
# run's own (the depths are made anew, the keys typed at the prompt, the pointers).
# Run 3 finds the save file damaged: the restore is refused with a message, the prompt
# comes again and the file is left exactly as it was.
set -u
game=$(realpath -m "$1") play=$(realpath -m "$2") cases=$(realpath -m "$3")
work=$(realpath -m "$4") diff_tool=$(realpath -m "$5")
failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

rm -rf "$work"
mkdir -p "$work/dir" "$work/shots1" "$work/shots2" "$work/shots3"
cp -r "$play/." "$work/dir/"
cd "$work/dir" || exit 1

run() {  # run N: the script two_runs_N.script, its shots and logs
  "$game" --seed 7 --script "$cases/two_runs_$1.script" --shots "$work/shots$1" \
    --text-log "$work/text$1" >"$work/stdout$1" 2>"$work/stderr$1"
  local code=$?
  [ $code -eq 0 ] || fail "run $1 ended with $code: $(head -3 "$work/stderr$1")"
}

run 1
[ -f FINWTR.SAV ] || fail "run 1 left no FINWTR.SAV"
size=$(stat -c %s FINWTR.SAV 2>/dev/null || echo 0)
[ "$size" = 58723 ] || fail "the save file has $size bytes"
cp FINWTR.SAV "$work/first.sav"

run 2
grep -q "The game has been saved" "$work/text2" || fail "run 2 did not save again"
cp FINWTR.SAV "$work/second.sav"
"$diff_tool" "$work/first.sav" "$work/second.sav" >"$work/differing" || fail "cannot compare"
# The run's own: depths made anew, the answer typed at the lake prompt, the restore mark.
allowed="depth inputText choiceText"
while read -r field; do
  case " $allowed " in
    *" $field "*) ;;
    *) fail "the restored game differs in $field" ;;
  esac
done <"$work/differing"
grep -qx depth "$work/differing" || echo "note: the new depths happen to equal the old" >&2

head -c 58000 "$work/first.sav" >FINWTR.SAV
cp FINWTR.SAV "$work/damaged.sav"
run 3
grep -q "The saved game file is damaged and cannot be restored." "$work/text3" ||
  fail "run 3 did not refuse the damaged file"
[ "$(grep -c "Enter the number of the area to fish: " "$work/text3")" -ge 2 ] ||
  fail "run 3 did not ask for the lake again"
cmp -s FINWTR.SAV "$work/damaged.sav" || fail "run 3 changed the damaged file"

[ $failed -eq 0 ] && echo "ok save_restore_two_runs"
exit $failed
