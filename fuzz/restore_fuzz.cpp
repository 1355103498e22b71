// The save file "FINWTR.SAV" restored from the lake selection, as a player answering "R"
// does, and the game resumed from it: the start-up after a restore, then a few commands of
// play. The supplied lakes, translate table and tile file lie beside it. A restored state
// must pass the checks the monkey makes between commands.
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

#include "boat/motors.h"
#include "boat/movement.h"
#include "boat/panel.h"
#include "fuzz/fuzz_support.h"
#include "lake/depths.h"
#include "lake/map_window.h"
#include "shell/game_state.h"
#include "shell/lake_select.h"
#include "shell/main_loop.h"
#include "tests/monkey/state_checks.h"
#include "ui/pointer.h"
#include "ui/tunes.h"

namespace {

// The answer "R", then commands of play: moves, the live well, the status screen,
// a cast, the depth finder and a weigh-in refused or taken.
constexpr const char* kKeys =
    "R{ENTER}{ENTER}{ENTER}WDXA{ENTER}L{ENTER}S{ENTER}{ALT-C}{SPACE}{SPACE}{SPACE}{ESC}"
    "G{ALT-W}{ENTER}{ENTER}N{ENTER}";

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
  if (!gs.restoredGame) throw fuzz::InputEnded{};  // refused: the player would pick a lake
  // What the restore lets through must be a state the game can be in. Seconds still pending
  // are charged at the restored game's first step, so only their range matters to it.
  GameState checked = gs;
  if (checked.pendingSeconds >= 0 && checked.pendingSeconds <= 21600) checked.pendingSeconds = 0;
  if (const std::string fault = FirstStateFault(checked); !fault.empty()) {
    std::fprintf(stderr, "restored a state the game cannot be in: %s\n", fault.c_str());
    std::abort();
  }
  if (gs.mouseInUse) SetUpMouse();
  DrawCommandPanel();
  GenerateDepths();
  ConsumeEnergy();
  LocateWeighInFlag();
  gs.pointerDrawn = false;
  DrawMapWindow(0, 0);
  ResumeRestored();
  MainLoop();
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
