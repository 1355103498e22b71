// The game changed on purpose, for the tests of the replay: draw FW_SHIFT_DRAW of the random
// generator (counting from 1) takes one draw more first, so that every draw from it on
// comes one later, as a change to the game's logic would make them. How many draws were
// made is said at the end. Linked with
// -Wl,--wrap for Random(int), whose C++ name is _Z6Randomi; the game is not touched.
#include <cstdio>
#include <cstdlib>
#include <type_traits>

#include "base/random.h"
#include "platform/record/answers.h"

// The wrap names the generator by its mangled name: were Random's signature to change, the
// link would wrap nothing and the "changed" game would be the game itself.
static_assert(
    std::is_same_v<decltype(Random), int(int)>,
    "Random is no longer int Random(int): the CMakeLists.txt beside this wraps _Z6Randomi");

extern "C" int __real__Z6Randomi(int n);

extern "C" int __wrap__Z6Randomi(int n) {
  static const long shifted = [] {
    const char* value = std::getenv("FW_SHIFT_DRAW");
    return value ? std::strtol(value, nullptr, 10) : 0L;
  }();
  static long draws = 0;
  if (draws == 0) std::atexit([] { std::fprintf(stderr, "draws %ld\n", draws); });
  if (++draws == shifted) {
    const record::Session* replay = record::Current();
    std::fprintf(stderr, "shifted draw %ld at %s\n", draws,
                 replay ? replay->Where().c_str() : "no replay");
    __real__Z6Randomi(n);
  }
  return __real__Z6Randomi(n);
}
