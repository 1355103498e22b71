#!/usr/bin/env bash
# The include check itself, on a scratch copy of the game's folders: clean it passes; each
# kind of reach past platform/, planted in one game file, fails it; and what stays allowed
# passes.
#   check_game_includes_test.sh CHECKER SOURCE_DIR
set -u
checker=$1 src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for dir in base shell lake ui boat fishing tackle help fwdoc; do cp -r "$src/$dir" "$work/"; done
target=$work/boat/hazards.cpp
cp "$target" "$work/original"
failures=0

# plant EXPECTED LINE: the checker's answer (pass or fail) with LINE added to a game file.
plant() {
  local expected=$1 line=$2 got=pass
  cp "$work/original" "$target"
  printf '%s\n' "$line" >>"$target"
  "$checker" "$work" >/dev/null 2>&1 || got=fail
  if [ "$got" != "$expected" ]; then
    echo "expected $expected, got $got, with: $line" >&2
    failures=$((failures + 1))
  fi
}

plant pass ''
for header in '<SDL2/SDL.h>' '<chrono>' '<unistd.h>' '<thread>' '<mutex>' '<future>' '<random>' '<filesystem>' '<fstream>' \
  '<emscripten.h>' '<emscripten/html5.h>' '"emscripten.h"'; do
  plant fail "#include $header"
done
for call in 'std::FILE* f = std::fopen("x", "r");' 'FILE* f = fopen("x", "r");' \
  'const char* home = std::getenv("HOME");' 'const char* home = getenv("HOME");' \
  'std::system("ls");' 'int n = std::rand();' 'int n = rand() % 6;' \
  'long now = std::time(nullptr);' 'long now = time(0);'; do
  plant fail "void F() { $call }"
done
# What the game may do: <cstdio> for snprintf, and names that only end like a call.
plant pass '#include <cstdio>'
plant pass 'void F(char* b) { std::snprintf(b, 4, "%d", 1); }'
plant pass 'void F() { ChargeTime(); SetRandomSeed(1); gs.rodBox.time(); }'

if [ $failures -ne 0 ]; then exit 1; fi
echo "the include check fails on every planted reach and passes what is allowed"
