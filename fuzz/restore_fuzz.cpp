// The save file "FINWTR.SAV" restored from the lake selection, as a player answering "R"
// does, and the game resumed from it: the start-up after a restore, then a fixed round of
// play that draws every number the state holds (the status screen, the live well, the
// weather report, steps with the outboard running, a save) and a little more. A file the
// restore takes must play on without a fault. The supplied lakes, translate table and tile
// file lie beside it. A restored state must pass the checks the monkey makes between
// commands.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "lake/map_window.h"
#include "shell/game_state.h"
#include "shell/lake_select.h"
#include "shell/startup.h"
#include "tests/monkey/state_checks.h"
#include "ui/tunes.h"

namespace {

// The answer "R" and the resumption's messages; the status screen, the live well and the
// weather report; the outboard switched twice with two steps after each switch, so two
// steps run with it whether or not it ran at the save; a save; then a cast, the depth
// finder and a weigh-in refused or taken. An ENTER after each command answers whatever
// message it brings.
constexpr const char* kKeys =
    "R{ENTER}{ENTER}{ENTER}"
    "S{ENTER}L{ESC}{ALT-F4}{ENTER}"
    "O{ENTER}D{ENTER}X{ENTER}O{ENTER}A{ENTER}W{ENTER}"
    "{ALT-S}{ENTER}{ENTER}"
    "{ALT-C}{SPACE}{SPACE}{SPACE}{ESC}G{ALT-W}{ENTER}{ENTER}N{ENTER}";

std::vector<std::pair<std::string, std::string>> SuppliedFiles() {
  std::vector<std::pair<std::string, std::string>> found;
  for (const auto& entry : std::filesystem::directory_iterator(FW_PLAY_DIR)) {
    const std::string name = entry.path().filename().string();
    const std::string ext = entry.path().extension().string();
    if (ext != ".map" && name != "map.trn" && name != "fwmap.pic") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    found.emplace_back(name, std::string(std::istreambuf_iterator<char>(in), {}));
  }
  return found;
}

[[noreturn]] void StartRestored() {
  InitTunePlayer();
  LoadTiles();
  SelectLake();
  if (!gs.restoredGame) {
    fuzz::Trace("was refused by the restore");
    throw fuzz::InputEnded{};  // the player would pick a lake now
  }
  fuzz::Trace("was restored");
  // What the restore lets through must be a state the game can be in.
  if (const std::string fault = FirstStateFault(gs); !fault.empty()) {
    std::fprintf(stderr, "restored a state the game cannot be in: %s\n", fault.c_str());
    std::abort();
  }
  EnterPlay();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto supplied = SuppliedFiles();
  fuzz::BeginInput(kKeys);
  for (const auto& [name, bytes] : supplied) fuzz::PutFile(name, bytes);
  fuzz::PutFile("FINWTR.SAV", data, size);
  fuzz::Guarded(StartRestored);
  return 0;
}
