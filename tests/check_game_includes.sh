#!/usr/bin/env bash
# Fails when a game folder (or fwdoc) reaches past platform/: backend headers, the system
# clock or a hardware random source.
set -u
root=${1:-.}
pattern='#include[[:space:]]*[<"](SDL|ncurses|curses|chrono|ctime|time\.h|sys/time\.h|png\.h|unistd\.h|dirent\.h|sys/)|random_device|std::chrono|gettimeofday|clock_gettime'
found=0
for dir in shell lake ui boat fishing tackle help fwdoc; do
  [ -d "$root/$dir" ] || continue
  if grep -rnE "$pattern" "$root/$dir" --include='*.cpp' --include='*.h'; then found=1; fi
done
if [ $found -ne 0 ]; then
  echo "game code must reach the machine only through platform/" >&2
  exit 1
fi
echo "game folders use platform/ only"
