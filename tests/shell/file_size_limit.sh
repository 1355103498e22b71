#!/usr/bin/env bash
# A file-size limit (ulimit -f) makes a write fail as a full disk does, instead of killing
# the game: the save is refused with its message and leaves no temporary file, a recording
# stops with a word and is still renamed at the end.
#
#   file_size_limit.sh GAME PLAY_DIR SCRIPT WORK_DIR
set -u
game=$(realpath -m "$1") play=$(realpath -m "$2") script=$(realpath -m "$3")
work=$(realpath -m "$4")
failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

rm -rf "$work"
mkdir -p "$work/dir"
cp -r "$play/." "$work/dir/"
cd "$work/dir" || exit 1

# run LIMIT_KIB NAME ENV [OPTION...]: the script under a file-size limit, in a subshell of
# its own.
run() {
  local limit=$1 name=$2 env=$3
  shift 3
  (ulimit -f "$limit" && exec env "$env" "$game" --seed 3 --script "$script" "$@") \
    >"$work/$name.out" 2>"$work/$name.err"
  echo $?
}

# The save (58723 bytes) passes 40 KiB.
code=$(run 40 save FW_NONE=1 --text-log "$work/save.text")
[ "$code" = 0 ] || fail "the game ended with $code under the limit: $(head -3 "$work/save.err")"
grep -q "The game could not be saved:" "$work/save.text" || fail "no word of the failed save"
grep -q "File too large" "$work/save.text" || fail "the reason is not given"
[ ! -e FINWTR.SAV ] || fail "a save was left"
leftover=$(ls -A | grep -E '^\.FINWTR\.SAV\.tmp' || true)
[ -z "$leftover" ] || fail "temporary files left: $leftover"
[ $failed = 0 ] && echo "ok: a save past the limit is refused with its message and leaves nothing"

# A recording passes 1 KiB early on: it stops with a word, the game plays on, and the
# recording is renamed at the end, cut short.
code=$(run 1 record FINWATER_RECORD="$work/session.rec")
[ "$code" = 0 ] || fail "the recorded game ended with $code: $(head -3 "$work/record.err")"
grep -q "the recording $work/session.rec stops here: File too large" "$work/record.err" ||
  fail "no word of the recording stopping: $(head -3 "$work/record.err")"
[ -f "$work/session.rec" ] || fail "the recording was not renamed"
leftover=$(ls "$work" | grep -E '\.part$' || true)
[ -z "$leftover" ] || fail "the recording stayed under its temporary name: $leftover"
[ $failed = 0 ] && echo "ok: a recording past the limit stops with a word and is kept"

exit $failed
