#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and checks what a player gets: the layout, the
# desktop entry, and the launcher's play directory on a first run and after an upgrade.
#   install_test.sh CMAKE BUILD_DIR PLAY_DIR WORK_DIR APP_ID
set -euo pipefail
cmake=$1 build=$2 play=$3 work=$4 id=$5
desktop=share/applications/$id.desktop

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

rm -rf "$work"
mkdir -p "$work"
root=$work/root
DESTDIR=$root "$cmake" --install "$build" --prefix /usr >"$work/install.log"
usr=$root/usr

# --- layout -----------------------------------------------------------------------------
# path, then x (an executable) or f (a plain file)
layout=(
  "games/finwater x" "games/finwater-headless x" "games/fwdoc x" "games/fwdoc-headless x"
  "games/fwlake x" "games/fwlog x"
  "lib/games/finwater/finwater x"
  "$desktop f" "share/metainfo/$id.metainfo.xml f"
  "share/icons/hicolor/16x16/apps/finwater.png f"
  "share/icons/hicolor/64x64/apps/finwater.png f"
  "share/icons/hicolor/128x128/apps/finwater.png f"
  "share/man/man6/finwater.6 f" "share/man/man6/fwdoc.6 f"
  "share/man/man6/finwater-headless.6 f" "share/man/man6/fwdoc-headless.6 f"
  "share/man/man6/fwlake.6 f" "share/man/man6/fwlog.6 f"
  "share/doc/finwater/README.md f" "share/doc/finwater/examples/mypond.map f"
)
for entry in "${layout[@]}"; do
  read -r path kind <<<"$entry"
  if [ ! -f "$usr/$path" ]; then
    fail "$path is not installed"
  elif [ "$kind" = x ] && [ ! -x "$usr/$path" ]; then
    fail "$path is not executable"
  fi
done
head -c 2 "$usr/games/finwater" | grep -q '#!' || fail "games/finwater is not the launcher script"
head -c 4 "$usr/lib/games/finwater/finwater" | grep -q ELF || fail "lib/games game is not a program"

# Every data file the build makes from data/, as made, and nothing else: not what else lies
# in the play directory.
(cd "$usr/share/games/finwater" && ls | LC_ALL=C sort) >"$work/share.list"
LC_ALL=C sort "$build/shipped-data.txt" >"$work/shipped.list"
diff -u "$work/shipped.list" "$work/share.list" || fail "share/games/finwater is not the build's data"
while read -r name; do
  cmp -s "$play/$name" "$usr/share/games/finwater/$name" || fail "$name installed changed"
done <"$work/shipped.list"

# The installed tree names no place on the building machine.
for f in "$usr/games/finwater" "$usr/$desktop"; do
  if grep -qF -e "$build" -e "$root" "$f"; then fail "$f names an absolute build path"; fi
done

# fwlake draws a lake kept anywhere with the installed game's tiles, found beside itself.
mkdir -p "$work/lakes" "$work/nohome"
cp "$(ls "$usr/share/games/finwater"/*.map | head -n 1)" "$work/lakes/"
env -u FINWATER_HOME -u XDG_DATA_HOME HOME="$work/nohome" "$usr/games/fwlake" preview \
  "$(ls "$work/lakes"/*.map)" "$work/lake.png" >"$work/fwlake.log" 2>&1 ||
  fail "the installed fwlake could not draw a lake: $(cat "$work/fwlake.log")"

# fwlog reports a log kept beside a lake, drawing it with the installed game's tiles.
"$build/tests/fwlog/make_year_log" "$work/lakes/ANGLER.LOG" 20 >/dev/null
env -u FINWATER_HOME -u XDG_DATA_HOME HOME="$work/nohome" "$usr/games/fwlog" report \
  "$work/lakes/ANGLER.LOG" "$work/report.html" >"$work/fwlog.log" 2>&1 ||
  fail "the installed fwlog could not write a report: $(cat "$work/fwlog.log")"
grep -q 'data:image/png;base64,' "$work/report.html" 2>/dev/null ||
  fail "the installed fwlog drew no lake: $(cat "$work/fwlog.log")"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$usr/$desktop" || fail "desktop entry invalid"
else
  echo "note: desktop-file-validate not installed, entry not validated"
fi

# --- the launcher -----------------------------------------------------------------------
# The game is replaced by a stub that reports where and with what it was started.
cat >"$usr/lib/games/finwater/finwater" <<'STUB'
#!/bin/sh
pwd >"$STUB_LOG"
echo "$@" >>"$STUB_LOG"
exit "${STUB_EXIT:-0}"
STUB
export STUB_LOG=$work/stub.log
home=$work/home
xdg=$work/xdg
mkdir -p "$home" "$xdg"

launch() {  # runs the launcher with a scratch HOME and XDG_DATA_HOME; extra env as arguments
  rm -f "$STUB_LOG"
  env -u FINWATER_HOME -u FINWATER_DATA_DIR -u FINWATER_PROGRAM HOME="$home" \
    XDG_DATA_HOME="$xdg" "$@" "$usr/games/finwater" one two
}
same_tree() {  # every file of $1 is in $2, byte for byte
  local f
  for f in "$1"/*; do cmp -s "$f" "$2/$(basename "$f")" || return 1; done
}

# First run: the data is copied and the game starts in the play directory.
launch || fail "first run failed"
dir=$xdg/finwater
same_tree "$usr/share/games/finwater" "$dir" || fail "first run did not copy every data file"
for f in BigFish.txt BigStr.txt; do  # a new player starts with the supplied rolls
  [ -s "$usr/share/games/finwater/$f" ] || fail "no supplied $f is installed"
  cmp -s "$usr/share/games/finwater/$f" "$dir/$f" || fail "first run did not supply $f"
done
[ "$(sed -n 1p "$STUB_LOG")" = "$dir" ] || fail "game not started in $dir"
[ "$(sed -n 2p "$STUB_LOG")" = "one two" ] || fail "arguments not passed on"

# The player's files, one of them in another case, as the game finds them without case.
printf 'SAVE\0\1\2' >"$dir/FINWTR.SAV"
rm "$dir/BigFish.txt"
printf 'MY FISH\r\n' >"$dir/bigfish.txt"
printf 'MY STRINGER\r\n' >"$dir/BigStr.txt"
printf 'PRINTED\r\n' >"$dir/PRINTER.TXT"
mkdir "$work/kept"
cp -p "$dir/FINWTR.SAV" "$dir/bigfish.txt" "$dir/BigStr.txt" "$dir/PRINTER.TXT" "$work/kept/"

# An upgrade: a changed lake, a new lake, and shipped files with the player's names.
share=$usr/share/games/finwater
lake=$(basename "$(ls "$share"/*.map | head -n 1)")
printf 'changed\r\n' >>"$share/$lake"
printf 'new lake\r\n' >"$share/zzupgrade.map"
for f in FINWTR.SAV BigFish.txt BigStr.txt PRINTER.TXT; do printf 'SHIPPED\r\n' >"$share/$f"; done

launch || fail "run after the upgrade failed"
cmp -s "$share/$lake" "$dir/$lake" || fail "changed data file $lake not brought in"
cmp -s "$share/zzupgrade.map" "$dir/zzupgrade.map" || fail "new data file not brought in"
for f in "$work/kept"/*; do
  cmp -s "$f" "$dir/$(basename "$f")" || fail "player's $(basename "$f") was not kept"
done
[ ! -e "$dir/BigFish.txt" ] || fail "a second Big Fish roll appeared beside bigfish.txt"
hidden() {  # the hidden entries of the play directory but the launcher's list: leftovers
  find "$dir" -mindepth 1 -maxdepth 1 -name '.*' ! -name .launcher-copies
}
[ -z "$(hidden)" ] || fail "temporary copies were left behind: $(hidden)"

# --- what stands where a data file belongs ----------------------------------------------
# A link planted where the copy might go must not lead it outside the play directory: here
# at the name a launcher could be expected to use, ".NAME.new.PID", with PID the launcher's
# own (the shell that plants it becomes the launcher).
outside=$work/outside.txt
printf 'OUTSIDE\n' >"$outside"
cp "$outside" "$work/outside.kept"
printf 'changed again\r\n' >>"$share/$lake"
rm -f "$STUB_LOG"
env -u FINWATER_HOME -u FINWATER_DATA_DIR -u FINWATER_PROGRAM HOME="$home" XDG_DATA_HOME="$xdg" \
  sh -c 'ln -s "$1" "$2/.$3.new.$$" && exec "$4"' sh "$outside" "$dir" "$lake" "$usr/games/finwater" ||
  fail "run with a link planted at a temporary name failed"
cmp -s "$outside" "$work/outside.kept" || fail "a file outside the play directory was overwritten"
[ -f "$dir/$lake" ] && [ ! -L "$dir/$lake" ] && cmp -s "$share/$lake" "$dir/$lake" ||
  fail "$lake is not the new data file after a link was planted"
find "$dir" -maxdepth 1 -name ".$lake.new.*" -type l -delete

# A data file that is a link, and one that is a directory: each is left as it is and named,
# the game still starts, and a changed data file beside them is still brought in.
linked=$(basename "$(ls "$share"/*.ran | sed -n 1p)")
blocked=$(basename "$(ls "$share"/*.ran | sed -n 2p)")
rm "$dir/$linked" "$dir/$blocked"
ln -s "$outside" "$dir/$linked"
mkdir "$dir/$blocked"
for run in 1 2; do
  printf 'changed on run %s\r\n' "$run" >>"$share/$lake"
  launch 2>"$work/err" || fail "run $run with a link and a directory in the way failed"
  [ -s "$STUB_LOG" ] || fail "run $run: the game was not started"
  grep -qF "$dir/$linked is a symbolic link" "$work/err" || fail "run $run: the link not named"
  grep -qF "$dir/$blocked is a directory" "$work/err" || fail "run $run: the directory not named"
  if grep -q cmp "$work/err"; then fail "run $run: cmp spoke: $(cat "$work/err")"; fi
  cmp -s "$share/$lake" "$dir/$lake" || fail "run $run: $lake not brought in beside them"
done
cmp -s "$outside" "$work/outside.kept" || fail "a data file's link was written through"
[ -L "$dir/$linked" ] || fail "the link $linked was replaced"
[ -d "$dir/$blocked" ] && [ -z "$(ls -A "$dir/$blocked")" ] ||
  fail "the directory $blocked was changed: $(ls -A "$dir/$blocked")"
[ -z "$(hidden)" ] || fail "temporary copies were left behind: $(hidden)"
rm "$dir/$linked"
rmdir "$dir/$blocked"

# A player file that is missing is supplied from the data.
rm "$dir/BigStr.txt"
launch || fail "run without BigStr.txt failed"
cmp -s "$share/BigStr.txt" "$dir/BigStr.txt" || fail "missing BigStr.txt not supplied"

# Where the play directory is: XDG_DATA_HOME when absolute, else ~/.local/share.
for value in "" "relative/path"; do
  launch XDG_DATA_HOME="$value" || fail "run with XDG_DATA_HOME='$value' failed"
  [ "$(sed -n 1p "$STUB_LOG")" = "$home/.local/share/finwater" ] ||
    fail "XDG_DATA_HOME='$value' did not fall back to ~/.local/share/finwater"
done

# The game's exit code is the launcher's.
rc=0
launch STUB_EXIT=3 || rc=$?
[ "$rc" = 3 ] || fail "exit code 3 of the game came back as $rc"

# The installed tree still works when moved, and through a link to the launcher.
mv "$root/usr" "$root/opt"
ln -s "$root/opt/games/finwater" "$work/finwater-link"
rm -f "$STUB_LOG"
env HOME="$home" XDG_DATA_HOME="$work/moved" "$work/finwater-link" ||
  fail "moved installation failed"
[ "$(sed -n 1p "$STUB_LOG" 2>/dev/null)" = "$work/moved/finwater" ] ||
  fail "moved installation did not start the game"

# Without its data the launcher refuses to start the game.
mv "$root/opt/share/games/finwater" "$root/opt/share/games/finwater.away"
rm -f "$STUB_LOG"
rc=0
env HOME="$home" XDG_DATA_HOME="$work/nodata" "$root/opt/games/finwater" 2>"$work/err" || rc=$?
[ "$rc" = 1 ] && [ ! -e "$STUB_LOG" ] && grep -q "no game data" "$work/err" ||
  fail "missing data: exit code $rc, game started: $([ -e "$STUB_LOG" ] && echo yes || echo no)"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "install layout and launcher: all checks passed"
