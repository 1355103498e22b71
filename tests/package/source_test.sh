#!/usr/bin/env bash
# The source package a sponsor would upload: made from git (the upstream tarball without
# debian/, and the Debian tarball), and lintian, which reads debian/watch, copyright and
# upstream/metadata in it, finds nothing to remark on that is not overridden with a reason.
#   source_test.sh SOURCE_DIR WORK_DIR
# Exit code 77 (skipped) when the Debian tools are not installed.
set -euo pipefail
src=$1 work=$2
for tool in dpkg-buildpackage dh git lintian; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool not installed"; exit 77; }
done
"$src/packaging/build-deb.sh" "$src" "$work" -us -uc -S >"$work.log" 2>&1 || {
  tail -n 30 "$work.log" >&2
  echo "FAIL: the source package was not made" >&2
  exit 1
}
dsc=$(ls "$work"/finwater_*.dsc)
tar -tJf "$work"/finwater_*.orig.tar.xz | grep -q '^finwater-[^/]*/debian/' &&
  { echo "FAIL: the upstream tarball carries debian/" >&2; exit 1; }
lintian --pedantic -I -E --fail-on error,warning,info,pedantic,experimental "$dsc" \
  >"$work/lintian" 2>&1 || {
  grep -v 'root privileges' "$work/lintian" >&2
  echo "FAIL: lintian remarked on $(basename "$dsc")" >&2
  exit 1
}
echo "source package: $(basename "$dsc") made from git, lintian has nothing to say"
