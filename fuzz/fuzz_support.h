// What every fuzz target shares: the program's end turned into a return to the target, a
// scratch directory as the current directory, the graphics kit, a scripted keyboard, and a
// fresh GameState for each input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fuzz {

// Thrown by program::Exit: a loader that ends the program on bad input has handled it.
struct ProgramExit {
  int code;
};
// Thrown when the keys of the input's script are used up while the game still waits.
struct InputEnded {};

// Called at the start of every input: empties the scratch directory (creating it and
// making it the current directory the first time), opens the graphics kit if a fatal error
// closed it, clears the GameState and gives the keyboard `keys` (script language) to type.
void BeginInput(std::string_view keys = "{ENTER}{ENTER}{ENTER}{ENTER}");

// Writes a file of the scratch directory.
void PutFile(const std::string& name, std::string_view bytes);
void PutFile(const std::string& name, const std::uint8_t* data, std::size_t size);

// With FW_FUZZ_TRACE set in the environment, says on stderr how each input ended.
void Trace(const char* how);

// Runs `body`, treating a clean end of the program and the end of the typed keys as
// handled. Any other exception escapes, which the fuzzer reports as a crash.
template <typename Body>
void Guarded(Body&& body) {
  try {
    std::forward<Body>(body)();
    Trace("returned");
  } catch (const ProgramExit& exit) {
    Trace(exit.code == 2 ? "ended on a file error" : "ended the program");
  } catch (const InputEnded&) {
    Trace("used up its keys");
  }
}

// The input cut in two at the first `separator`; without one the second part is empty and
// `found` is false.
struct Split {
  std::string_view first;
  std::string_view second;
  bool found = false;
};
Split SplitAt(std::string_view input, std::string_view separator);

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return std::string_view(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz
