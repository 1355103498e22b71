#!/usr/bin/env bash
# Builds Finwater's Debian packages the way Debian does: from a clean copy of the source, not
# from a working tree full of build directories. The copy holds what git tracks, as the
# working tree has it (a file git does not know yet is left out: `git add` it first), with
# the upstream tarball made from it beside, both in WORK_DIR; dpkg-buildpackage then runs in
# the copy and leaves what it makes (.deb, .buildinfo, .changes, or the .dsc and its
# tarballs) in WORK_DIR.
#   build-deb.sh SOURCE_DIR WORK_DIR DPKG_BUILDPACKAGE_OPTION...
# e.g. -us -uc -b for the binary package, -us -uc -S -d for the source package.
set -euo pipefail
src=$(realpath "$1")
work=$2
shift 2

version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
upstream=${version%-*}
tree=$work/finwater-$upstream
rm -rf "$work"
mkdir -p "$tree"

# The working tree's tracked files as one commit, without touching the branch or the index.
snapshot=$(git -C "$src" stash create) || {
  echo "build-deb: $src is not a git checkout" >&2
  exit 1
}
snapshot=${snapshot:-HEAD}
# The upstream tarball is the source without debian/, which the Debian tarball carries.
git -C "$src" archive --format=tar --prefix="finwater-$upstream/" "$snapshot" -- . ':!debian' |
  xz -6 >"$work/finwater_$upstream.orig.tar.xz"
git -C "$src" archive --format=tar "$snapshot" | tar -x -C "$tree"

cd "$tree"
dpkg-buildpackage "$@"
