// The two honor-roll files, read at start-up, and the weight an entry stands for.
#pragma once

#include <string>
#include <vector>

#include "shell/game_state.h"

constexpr const char* kBigFishFileName = "BigFish.txt";
constexpr const char* kBigStringerFileName = "BigStr.txt";

void LoadHonorRolls();
// The entries a roll file's lines give, as LoadHonorRolls reads them: four lines an entry
// (area, weight, angler, date), at most ten entries, the area cut to 18 characters and the
// angler to 16, both in upper case.
HonorRoll RollFromLines(const std::vector<std::string>& lines);
// False when a roll file existed at start-up but could not be read; the rolls are then
// never written back, so the records in that file are not lost.
bool HonorRollsRead();
// The weight an entry's weightText reads as (0 when it reads as no number).
double EntryWeight(const HonorEntry& entry);
// Reads a roll file as LoadHonorRolls reads it; false (and *roll untouched) when it cannot.
bool ReadRollFile(const char* fileName, HonorRoll* roll);

// The rolls in play as they stood when this game last read or wrote the files: entries in
// play beyond them are the records this game has set since.
struct RollsSeen {
  HonorRoll bigFish{};
  HonorRoll bigStringer{};
};
RollsSeen& RollsLastSeen();
