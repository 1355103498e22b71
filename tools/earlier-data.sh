#!/usr/bin/env bash
# Lists the data files every earlier state of the project shipped, by digest, for the
# launcher: in a play directory it has kept no list of yet (one its earlier versions filled),
# a file whose digest is here is a copy the launcher made, to be replaced on an upgrade,
# while any other file of a data file's name is the player's own.
#
#   tools/earlier-data.sh [OUT]     default: packaging/earlier-data.sha256
#
# Each commit that changed the data or the tools that build it is built in turn (target
# play_dir) in a scratch tree outside the repository, and the files it made are digested.
# Run it after a commit that changes a shipped file, and commit the list it writes. It
# builds with nproc jobs and takes some minutes.
set -euo pipefail
top=$(git rev-parse --show-toplevel)
out=${1:-$top/packaging/earlier-data.sha256}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
paths=(data tools/mkran tools/fwpic tools/fwroll tools/fwlake tools/fontconv help/line_breaking.cpp
       help/line_breaking.h)
commits=$(git -C "$top" log --reverse --format=%H HEAD -- "${paths[@]}")
# The commits are checked out into the scratch tree with an index of its own: the
# repository's own work trees and index are never touched.
export GIT_INDEX_FILE=$work/index GIT_WORK_TREE=$work/src
GIT_DIR=$(cd "$top" && realpath "$(git rev-parse --git-common-dir)")
export GIT_DIR
mkdir -p "$work/src"
prev=
: >"$work/digests"
for commit in $commits; do
  if [ -z "$prev" ]; then
    git read-tree "$commit" && git checkout-index -a -f
  else
    git read-tree -m -u "$prev" "$commit"  # only the files that changed are written
  fi
  git update-index -q --refresh >/dev/null || true
  prev=$commit
  if ! { cmake -S "$work/src" -B "$work/build" -DCMAKE_BUILD_TYPE=Release >/dev/null &&
         cmake --build "$work/build" --target play_dir -j "$(nproc)" >/dev/null; } 2>"$work/err"; then
    echo "earlier-data: ${commit:0:7} does not build, passed over: $(grep -m1 -i error "$work/err")" >&2
    continue
  fi
  (cd "$work/build/play" && find . -maxdepth 1 -type f ! -name '.*' -printf '%f\0' |
     xargs -0 sha256sum) >>"$work/digests"
  echo "earlier-data: ${commit:0:7} $(git log -1 --format=%s "$commit")" >&2
done
{
  echo "# The data files earlier versions shipped, by SHA-256 (tools/earlier-data.sh). The"
  echo "# first commits, which shipped no launcher, do not build here and are passed over."
  sort -u -k2,2 -k1,1 "$work/digests"
} >"$out"
echo "earlier-data: $(grep -vc '^#' "$out") digests in $out" >&2
