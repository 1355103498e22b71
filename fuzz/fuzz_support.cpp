// The fuzz targets' game on the headless backend: the harness types a script in virtual
// time, an end of the program comes back to the target as an exception instead of ending
// the fuzzing process, and text-screen lines go nowhere.
#include "fuzz/fuzz_support.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/random.h"
#include "platform/graphics.h"
#include "platform/harness/harness.h"
#include "platform/headless/game_start.h"
#include "shell/game_state.h"

namespace {

void EnterScratchDirectory() {
  static std::filesystem::path dir;
  if (dir.empty()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "fw-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::perror("mkdtemp");
      std::abort();
    }
    dir = pattern;
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(dir, ignored);
    });
  }
  std::filesystem::current_path(dir);
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::error_code ignored;
    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(entry.path(), ignored);
  }
}

// A game of its own for every input: keys to type, and the program's end turned back into
// a return to the target.
void StartGame(std::string_view keys) {
  auto parsed = harness::ParseScript(keys, harness::ScriptForm::kKeys);
  if (parsed.error) {
    std::fprintf(stderr, "fuzz: bad key script: %s\n", parsed.error->message.c_str());
    std::abort();
  }
  harness::Actions actions;
  actions.shot = [](const std::string&) { return true; };
  actions.endRun = [](int) { throw fuzz::InputEnded{}; };
  actions.warn = [](const std::string&) {};
  actions.realMs = [] { return std::uint64_t{0}; };  // no real-time watchdog while fuzzing
  headless::ProgramEnd end;
  end.writeTextLines = false;
  end.atExit = [](int code) { throw fuzz::ProgramExit{code}; };
  headless::StartGame({}, std::move(parsed.events), std::move(actions), std::move(end));
}

// Every input starts from a freshly opened kit, so no drawing state carries over.
void OpenGraphics() {
  if (gfx::GraphActive()) gfx::CloseGraph();
  gfx::InitGraph(gfx::kEga, gfx::kEgaHiMode);
}

}  // namespace

namespace fuzz {

void BeginInput(std::string_view keys) {
  EnterScratchDirectory();
  StartGame(keys);
  OpenGraphics();
  gs = GameState{};
  gs.screenMaxX = gfx::kWidth - 1;
  gs.screenMaxY = gfx::kHeight - 1;
  SetRandomSeed(1234);
}

void PutFile(const std::string& name, std::string_view bytes) {
  std::ofstream(name, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void PutFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
  PutFile(name, AsText(data, size));
}

void Trace(const char* how) {
  static const bool tracing = std::getenv("FW_FUZZ_TRACE") != nullptr;
  if (tracing) std::fprintf(stderr, "input %s\n", how);
}

Split SplitAt(std::string_view input, std::string_view separator) {
  const std::size_t at = input.find(separator);
  if (at == std::string_view::npos) return {input, {}, false};
  return {input.substr(0, at), input.substr(at + separator.size()), true};
}

}  // namespace fuzz
