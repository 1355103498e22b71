#!/usr/bin/env bash
# Draws a lake of the play directory with `fwlake preview`, as a player would, and compares
# both pictures with their goldens.
#
#   preview_golden.sh FWLAKE PLAY_DIR GOLDEN_DIR WORK_DIR LAKE...
#
# LAKE is a lake's name without ".map"; its goldens are GOLDEN_DIR/LAKE.png and
# GOLDEN_DIR/LAKE-depths.png. On a difference the new picture is left beside the golden as
# LAKE-actual.png (LAKE-depths-actual.png). With FW_REFRESH_GOLDENS=1 the goldens are
# rewritten instead (tools/refresh-goldens.sh does that).
set -u
fwlake=$(realpath -m "$1") play=$(realpath -m "$2") golden=$(realpath -m "$3")
work=$(realpath -m "$4")
shift 4
failed=0
mkdir -p "$work"
for lake in "$@"; do
  rm -f "$work/$lake.png" "$work/$lake-depths.png"
  # No play directory of the player's own: the tiles come from beside the lake.
  if ! env -u FINWATER_HOME -u XDG_DATA_HOME HOME="$work" \
      "$fwlake" preview "$play/$lake.map" "$work/$lake.png" >"$work/$lake.out" 2>&1; then
    echo "FAIL $lake: fwlake preview failed:" >&2
    cat "$work/$lake.out" >&2
    failed=1
    continue
  fi
  for picture in "$lake" "$lake-depths"; do
    expected=$golden/$picture.png beside=$golden/$picture-actual.png
    if [ "${FW_REFRESH_GOLDENS:-0}" = 1 ]; then
      cp "$work/$picture.png" "$expected"
      rm -f "$beside"
    elif cmp -s "$work/$picture.png" "$expected"; then
      rm -f "$beside"
    else
      cp "$work/$picture.png" "$beside"
      echo "FAIL $lake: $work/$picture.png differs from $expected (new picture in $beside)" >&2
      failed=1
    fi
  done
done
[ $failed -eq 0 ] && echo "ok $*"
exit $failed
