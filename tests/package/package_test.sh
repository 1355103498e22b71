#!/usr/bin/env bash
# Builds the Debian package from the build's install rules and checks what a player installs:
# the package holds exactly what the install rules install (in Debian's places), the game
# plays from the unpacked package and writes only into the player's directory, and lintian
# finds nothing to complain of.
#   package_test.sh CMAKE CPACK BUILD_DIR VERSION SCRIPT WORK_DIR
# Exit code 77 (skipped) when the Debian tools that make a package are not installed.
set -euo pipefail
cmake=$1 cpack=$2 build=$3 version=$4 script=$5 work=$6

for tool in dpkg-deb dpkg-shlibdeps dpkg file; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool not installed"; exit 77; }
done

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

root=$work/root
[ -d "$root" ] && chmod -R u+w "$root"  # left read-only by an interrupted run
rm -rf "$work"
mkdir -p "$work"

# --- the package ------------------------------------------------------------------------
"$cpack" --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack could not make the package" >&2
  exit 1
}
deb=$work/cpack/finwater_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "FAIL: no $(basename "$deb"): $(ls "$work/cpack")" >&2; exit 1; }

dpkg-deb -f "$deb" Section | grep -qx games || fail "the package is not in section games"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libsdl2-2.0-0 libpng16-16 libcups2; do  # found by dpkg-shlibdeps in the programs
  grep -qwF "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done

dpkg-deb -x "$deb" "$root"
usr=$root/usr

# --- the package against the install rules ----------------------------------------------
# The package holds what `cmake --install` installs, with Debian's changes: the programs in
# games/ instead of bin/, the manual pages compressed, and the files of share/doc and
# lintian's overrides added.
installed=$work/installed
DESTDIR=$installed "$cmake" --install "$build" --prefix /usr >"$work/install.log"
{ cat "$build/install_manifest.txt" && echo; } | grep -v '^$' | sed -e "s|^$installed||" \
  -e 's|^/usr/bin/|/usr/games/|' -e 's|^\(/usr/share/man/.*\)$|\1.gz|' >"$work/expected"
printf '%s\n' /usr/share/doc/finwater/copyright /usr/share/doc/finwater/changelog.gz \
  /usr/share/lintian/overrides/finwater >>"$work/expected"
sort -o "$work/expected" "$work/expected"
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -n 's|^\./\(.*[^/]\)$|/\1|p' | sort >"$work/packaged"
diff -u "$work/expected" "$work/packaged" || fail "the package's files differ from the install manifest"

# The data files and the launcher come as installed; every manual page unpacks to its source.
for f in "$installed"/usr/share/finwater/* "$installed/usr/bin/finwater"; do
  packaged=$root${f#"$installed"}
  packaged=${packaged/\/usr\/bin\//\/usr\/games\/}
  cmp -s "$f" "$packaged" || fail "${f#"$installed"} differs in the package"
done
for page in "$installed"/usr/share/man/*/*; do
  gzip -dc "$root${page#"$installed"}.gz" | cmp -s - "$page" ||
    fail "${page#"$installed"}.gz does not unpack to the installed page"
done

# --- a game played from the unpacked package --------------------------------------------
# The tree is made read-only, as /usr is to a player, and its every file is noted, so that
# a write anywhere inside it shows.
snapshot() {
  (cd "$root" && find . -printf '%p %y %m %s %T@\n' | sort && find . -type f -exec sha256sum {} + | sort)
}
chmod -R a-w "$root"
trap 'chmod -R u+w "$root"' EXIT
snapshot >"$work/before"
home=$work/home
play=$home/play
mkdir -p "$home"
rc=0
env -u FINWATER_DATA_DIR -u XDG_DATA_HOME HOME="$home" FINWATER_HOME="$play" \
  FINWATER_PROGRAM="$usr/games/finwater-headless" "$usr/games/finwater" --seed 7 \
  --script "$script" --text-log "$work/text" --shots "$work/shots" \
  >"$work/stdout" 2>"$work/stderr" || rc=$?
[ "$rc" = 0 ] || fail "the game ended with $rc: $(head -n 5 "$work/stderr")"
grep -q "The game has been saved" "$work/text" || fail "the game did not say it saved"
[ -s "$play/FINWTR.SAV" ] || fail "no save file in the player's directory"
for f in BigFish.txt BigStr.txt; do
  cmp -s "$usr/share/finwater/$f" "$play/$f" || fail "the player's directory has no $f"
done
snapshot >"$work/after"
diff -u "$work/before" "$work/after" || fail "the game wrote inside the unpacked package"

# --- lintian ----------------------------------------------------------------------------
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning --info "$deb" >"$work/lintian" 2>&1 ||
    fail "lintian: $(grep -v -e '^N:' -e 'root privileges' "$work/lintian")"
  cat "$work/lintian"
else
  echo "note: lintian not installed, the package not checked by it"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed; the run's files are in $work" >&2
  exit 1
fi
echo "package: all checks passed"
