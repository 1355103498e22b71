// The two honor-roll files read at start-up, shown on the plaque, and rewritten by a new
// Big Fish and a new Heavy Stringer record. Input: "BigFish.txt", then "@@BigStr.txt@@\n"
// and "BigStr.txt" (without the separator that file is missing).
#include <cstddef>
#include <cstdint>

#include "fishing/honor_load.h"
#include "fishing/honor_rolls.h"
#include "fuzz/fuzz_support.h"
#include "shell/game_state.h"

namespace {

// After a rewrite each roll is heaviest first.
void CheckSorted(const HonorRoll& roll) {
  for (int i = 1; i < HonorRoll::size(); ++i)
    if (EntryWeight(roll[i]) < EntryWeight(roll[i + 1])) __builtin_trap();
}

void Play(bool onThePlaque) {
  LoadHonorRolls();
  if (onThePlaque) ShowHonorRolls();
  gs.lakeName = "FUZZ POND";
  gs.playerName = "TESTER";
  gs.skillLevel = '1';
  gs.fishWeight = gs.fishRollThreshold + 0.5;
  AwardCertificate();
  gs.liveWellWeight = gs.stringerRollThreshold + 1.25;
  RecordStringer();
  CheckSorted(gs.bigFishRoll);
  CheckSorted(gs.bigStringerRoll);
  LoadHonorRolls();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Split parts = fuzz::SplitAt(fuzz::AsText(data, size), "@@BigStr.txt@@\n");
  fuzz::BeginInput("{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}");
  fuzz::PutFile("BigFish.txt", parts.first);
  if (parts.found) fuzz::PutFile("BigStr.txt", parts.second);
  // The plaque costs far more than the files: one input in eight is shown on it.
  const bool onThePlaque = size > 0 && data[0] % 8 == 0;
  fuzz::Guarded([onThePlaque] { Play(onThePlaque); });
  return 0;
}
