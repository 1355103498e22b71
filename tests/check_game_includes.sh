#!/usr/bin/env bash
# Fails when a game folder (or fwdoc) reaches past platform/: backend headers, the system
# clock or a hardware random source; or when a folder of the game's lower floors includes a
# folder above it. The floors, bottom up: base/ uses only platform/'s service headers; ui/
# uses base/ and the state record (shell/game_state.h) besides; the subsystems use all of
# these and each other.
set -u
root=${1:-.}
pattern='#include[[:space:]]*[<"](SDL|ncurses|curses|chrono|ctime|time\.h|sys/time\.h|png\.h|unistd\.h|dirent\.h|sys/)|random_device|std::chrono|gettimeofday|clock_gettime'
# Threads, the standard random engines, files, the browser, the environment and the shell
# are the machine's too: game code asks platform/ (and base/random) for them. <cstdio> stays
# allowed for snprintf, but not its fopen.
pattern+='|#include[[:space:]]*[<"](thread|mutex|future|random|filesystem|fstream|emscripten)'
pattern+='|(^|[^[:alnum:]_.>])(fopen|getenv|system|rand|time)\('
found=0
for dir in base shell lake ui boat fishing tackle help fwdoc; do
  [ -d "$root/$dir" ] || continue
  if grep -rnE "$pattern" "$root/$dir" --include='*.cpp' --include='*.h'; then found=1; fi
done
if [ $found -ne 0 ]; then
  echo "game code must reach the machine only through platform/" >&2
  exit 1
fi

# below FOLDER ALLOWED: every quoted include of FOLDER names a header under one of the
# ALLOWED prefixes (a prefix ending in ".h" is one header); platform/'s backends never count.
below() {
  local dir=$1 allowed=$2 bad=0 file line header prefix ok
  [ -d "$root/$dir" ] || return 0
  while IFS=: read -r file line header; do
    header=${header#*\"}
    header=${header%%\"*}
    ok=0
    for prefix in $allowed; do
      case $header in "$prefix"*) ok=1 ;; esac
    done
    case $header in platform/*/*) ok=0 ;; esac
    if [ $ok -eq 0 ]; then
      echo "${file#"$root"/}:$line: $dir/ may not include \"$header\"" >&2
      bad=1
    fi
  done < <(grep -rnE '^#include[[:space:]]*"' "$root/$dir" --include='*.cpp' --include='*.h')
  return $bad
}
floors=0
below base "base/ platform/" || floors=1
below ui "ui/ base/ platform/ shell/game_state.h" || floors=1
if [ $floors -ne 0 ]; then
  echo "base/ stands below every subsystem, and ui/ below all but the state record" >&2
  exit 1
fi
echo "game folders use platform/ only, and the lower floors include nothing above them"
