// A lake file and its translate table, read as at start-up, and everything built straight
// from them: the terrain, the depths, the fish, the weigh-in flag, the boat's start cell and
// the map window. Input: the lake file, then "@@map.trn@@\n" and the translate table
// (without the separator there is no "map.trn").
#include <cstddef>
#include <cstdint>

#include "boat/movement.h"
#include "fuzz/fuzz_support.h"
#include "lake/boat_start.h"
#include "lake/depths.h"
#include "lake/fish.h"
#include "lake/lake_file.h"
#include "lake/lake_list.h"
#include "lake/map_window.h"
#include "shell/game_state.h"

namespace {

void CheckBuiltLake() {
  for (int c = 0; c < kLakeColumns; ++c)
    for (int r = 0; r < kLakeRows; ++r) {
      const int tile = gs.terrain.at(c, r);
      if (tile < 1 || tile > 118) __builtin_trap();
    }
  if (gs.boatColumn < 0 || gs.boatColumn >= kLakeColumns || gs.boatRow < 0 ||
      gs.boatRow >= kLakeRows)
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Split parts = fuzz::SplitAt(fuzz::AsText(data, size), "@@map.trn@@\n");
  fuzz::BeginInput();
  fuzz::PutFile("lake.map", parts.first);
  if (parts.found) fuzz::PutFile("map.trn", parts.second);
  fuzz::Guarded([] {
    ListLakes();
    const bool usable = LakeFileUsable("lake.map");
    LoadLake("lake.map", true);
    // The lake selection refuses a map without a cell the boat can start on.
    if (!usable) return;
    GenerateDepths();
    StockLake();
    LocateWeighInFlag();
    PlaceBoatAtStart();
    DrawMapWindow(0, 0);
    CheckBuiltLake();
  });
  return 0;
}
