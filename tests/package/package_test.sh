#!/usr/bin/env bash
# What a player installs, checked in the package the reproducibility test built: it holds
# exactly what the install rules install (in Debian's places), its programs are hardened,
# the autopkgtest plays from the unpacked package and writes only into the player's
# directory, and lintian finds nothing to remark on that is not overridden with a reason.
#   package_test.sh CMAKE BUILD_DIR SOURCE_DIR PACKAGES_DIR WORK_DIR
# Exit code 77 (skipped) when the Debian tools are not installed.
set -euo pipefail
cmake=$1 build=$2 src=$3 packages=$4 work=$5

for tool in dpkg-deb dpkg-parsechangelog hardening-check lintian; do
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

version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
deb=$packages/finwater_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "FAIL: no $(basename "$deb") in $packages" >&2; exit 1; }

# --- the control fields -----------------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Section)" = games ] || fail "the package is not in section games"
[ "$(field Version)" = "$version" ] || fail "the package is $(field Version), the changelog $version"
for lib in libc6 libsdl2-2.0-0 libpng16-16 libncurses6 libcups2; do  # found by dpkg-shlibdeps
  grep -qwF "$lib" <<<"$(field Depends)" || fail "Depends lacks $lib: $(field Depends)"
done
for font in console-setup hershey-fonts; do  # the source packages of the fonts' packages
  grep -qF "$font (= " <<<"$(field Built-Using)" || fail "Built-Using lacks $font: $(field Built-Using)"
done

dpkg-deb -x "$deb" "$root"
usr=$root/usr

# --- the package against the install rules ----------------------------------------------
# The package holds what `cmake --install` installs, with what Debian adds: compressed
# manual pages and README, the Debian and upstream changelogs, lintian's overrides.
installed=$work/installed
DESTDIR=$installed "$cmake" --install "$build" --prefix /usr >"$work/install.log"
(cd "$installed" && find . ! -type d | sed 's|^\.||') |
  sed -e 's|^\(/usr/share/man/.*\)$|\1.gz|' -e 's|^\(/usr/share/doc/finwater/README.md\)$|\1.gz|' \
    >"$work/expected"
printf '/usr/share/doc/finwater/%s\n' copyright changelog.gz changelog.Debian.gz >>"$work/expected"
echo /usr/share/lintian/overrides/finwater >>"$work/expected"
sort -o "$work/expected" "$work/expected"
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -n 's|^\./\(.*[^/]\)$|/\1|p' | sort >"$work/packaged"
diff -u "$work/expected" "$work/packaged" || fail "the package's files differ from the install rules'"

# The data files and the launcher come as installed; every compressed file unpacks to its source.
for f in "$installed"/usr/share/games/finwater/* "$installed/usr/games/finwater" \
  "$installed/usr/share/doc/finwater/examples/mypond.map"; do
  cmp -s "$f" "$root${f#"$installed"}" || fail "${f#"$installed"} differs in the package"
done
# A page that only includes another (".so man6/finwater.6") becomes a link to it.
for page in "$installed"/usr/share/man/*/* "$installed/usr/share/doc/finwater/README.md"; do
  packaged=$root${page#"$installed"}.gz
  if [[ "$(head -n 1 "$page")" == ".so "* ]] && [ "$(wc -l <"$page")" -eq 1 ]; then
    target=$(sed 's|^\.so [^/]*/||' "$page").gz
    [ "$(readlink "$packaged")" = "$target" ] || fail "${page#"$installed"}.gz is no link to $target"
  else
    gzip -dc "$packaged" | cmp -s - "$page" || fail "${page#"$installed"}.gz does not unpack to the installed file"
  fi
done
gzip -dc "$usr/share/doc/finwater/changelog.gz" | cmp -s - "$src/NEWS.md" ||
  fail "the upstream changelog is not NEWS.md"

# --- hardening --------------------------------------------------------------------------
# Every program as dpkg-buildflags' hardening=+all builds it. (Stack clash protection and
# control-flow protection are not among Debian 12's flags.)
for program in "$usr"/games/* "$usr"/lib/games/finwater/finwater; do
  head -c 4 "$program" | grep -q ELF || continue
  report=$(hardening-check "$program" 2>&1 || true)
  for feature in "Position Independent Executable" "Stack protected" \
    "Fortify Source functions" "Read-only relocations" "Immediate binding"; do
    grep -q "^ $feature: yes" <<<"$report" ||
      fail "$(basename "$program"): $(grep "^ $feature:" <<<"$report" || echo "$feature: not reported")"
  done
done

# --- the autopkgtest, on the unpacked package -------------------------------------------
# Its steps by hand: the tree is made read-only, as /usr is to a player, and its every file
# is noted, so that a write anywhere inside it shows.
snapshot() {
  (cd "$root" && find . -printf '%p %y %m %s %T@\n' | sort && find . -type f -exec sha256sum {} + | sort)
}
chmod -R a-w "$root"
trap 'chmod -R u+w "$root"' EXIT
snapshot >"$work/before"
mkdir "$work/autopkgtest"
env -u FINWATER_HOME -u FINWATER_PROGRAM -u FINWATER_RECORD FINWATER_GAMES_DIR="$usr/games" \
  AUTOPKGTEST_TMP="$work/autopkgtest" "$src/debian/tests/scripted-day" >"$work/autopkgtest.log" 2>&1 ||
  fail "the autopkgtest failed: $(cat "$work/autopkgtest.log")"
snapshot >"$work/after"
diff -u "$work/before" "$work/after" || fail "the game wrote inside the unpacked package"

# --- lintian ----------------------------------------------------------------------------
changes=${deb%.deb}.changes
lintian --pedantic -I -E --fail-on error,warning,info,pedantic,experimental "$changes" \
  >"$work/lintian" 2>&1 || fail "lintian: $(grep -v 'root privileges' "$work/lintian")"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed; the run's files are in $work" >&2
  exit 1
fi
echo "package: $(basename "$deb"): all checks passed"
