#!/usr/bin/env bash
# Two builds of the same source in two different directories make the same packages, byte
# for byte: dates come from debian/changelog (SOURCE_DATE_EPOCH), and the build path stays
# out of the programs and their debugging symbols (-ffile-prefix-map). Both are nocheck
# builds, as only the packages are compared; the first stays for the package test.
#   reproducible_test.sh SOURCE_DIR WORK_DIR
# Exit code 77 (skipped) when the tools that build a Debian package are not installed.
set -euo pipefail
src=$1 work=$2
for tool in dpkg-buildpackage dh git; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool not installed"; exit 77; }
done

# Nothing of the caller's build settings reaches the builds: each is as a build machine's.
build() {  # build DIR
  env -u CC -u CXX -u CFLAGS -u CXXFLAGS -u CPPFLAGS -u LDFLAGS -u MAKEFLAGS -u MFLAGS \
    -u SOURCE_DATE_EPOCH -u DEB_BUILD_PROFILES \
    DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" \
    "$src/packaging/build-deb.sh" "$src" "$1" -us -uc -b >"$1.log" 2>&1 || {
    tail -n 40 "$1.log" >&2
    echo "FAIL: the package did not build in $1" >&2
    exit 1
  }
}
rm -rf "$work"
mkdir -p "$work"
first=$work/first
second=$work/second/a-longer-path
mkdir -p "$(dirname "$second")"
build "$first"
build "$second"

digests() {  # the packages' digests, named without their directory
  (cd "$1" && sha256sum ./*.deb)
}
if ! diff -u <(digests "$first") <(digests "$second"); then
  for deb in "$first"/*.deb; do
    name=$(basename "$deb")
    cmp -s "$deb" "$second/$name" && continue
    mkdir -p "$work/diff/1/$name" "$work/diff/2/$name"
    dpkg-deb -R "$deb" "$work/diff/1/$name"
    dpkg-deb -R "$second/$name" "$work/diff/2/$name"
    diff -rq "$work/diff/1/$name" "$work/diff/2/$name" >&2 || true
  done
  echo "FAIL: two builds of the same source made different packages" >&2
  exit 1
fi
echo "reproducible: $(ls "$first"/*.deb | wc -l) packages the same from two directories"
