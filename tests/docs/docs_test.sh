#!/usr/bin/env bash
# What the player reads agrees with what the game does: every exit code the game ends with
# is explained in the README and in finwater(6), and both give the longest lake file name
# the title lists.
#   docs_test.sh SOURCE_DIR
set -euo pipefail
src=$1
readme=$src/README.md
man=$src/docs/man/finwater.6

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The codes: named constants (kFileErrorExitCode = 2) and plain program::Exit(N) calls.
codes=$({
  grep -rhoE 'ExitCode = [0-9]+' "$src/shell" || true
  grep -rhoE 'program::Exit\([0-9]+\)' "$src/shell" || true
} | grep -oE '[0-9]+' | sort -un)
[ -n "$codes" ] || fail "no exit codes found in shell/"

exit_status=$(sed -n '/^\.SH EXIT STATUS/,/^\.SH /p' "$man")
readme_codes=$(sed -n '/^Exit codes of the game:/,/^$/p' "$readme")
[ -n "$readme_codes" ] || fail "the README has no paragraph \"Exit codes of the game:\""
for code in $codes; do
  grep -qx "\.B $code" <<<"$exit_status" || fail "finwater(6) does not explain exit code $code"
  grep -qF "\`$code\`" <<<"$readme_codes" || fail "the README does not explain exit code $code"
done

longest=$(grep -oE 'kMaxNameLength = [0-9]+' "$src/lake/lake_list.cpp" | grep -oE '[0-9]+$')
[ -n "$longest" ] || fail "no kMaxNameLength in lake/lake_list.cpp"
for doc in "$readme" "$man"; do
  tr '\n' ' ' <"$doc" | grep -qE "at most $longest characters long" ||
    fail "$(basename "$doc") does not say a lake file's name is at most $longest characters"
done

# Every field of the angler's log is named in finwater(6), and the count it gives is right.
fields=$(sed -n '/kLogFieldNames = {/,/};/p' "$src/boat/angler_log_format.cpp" | grep -oE '"[a-z_]+"' |
  tr -d '"')
log_section=$(sed -n "/^\.SH THE ANGLER'S LOG/,/^\.SH /p" "$man")
[ -n "$fields" ] || fail "no log fields found in boat/angler_log_format.cpp"
for field in $fields; do
  grep -qE "^\.BR? .*\b$field\b" <<<"$log_section" || fail "finwater(6) does not describe the log's $field"
done
grep -qF "all $(wc -w <<<"$fields") fields" <<<"$log_section" ||
  fail "finwater(6) does not give the log's $(wc -w <<<"$fields") fields"

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "documents: exit codes $(tr "\n" " " <<<"$codes")and the $longest-character lake names explained"
