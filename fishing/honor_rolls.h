// The Big Fish and Heavy Stringer honor rolls.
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
void AwardCertificate();
void RecordStringer();
void SaveHonorRolls();
// False when a roll file existed at start-up but could not be read; the rolls are then
// never written back, so the records in that file are not lost.
bool HonorRollsRead();
void ShowHonorRolls();
// The weight an entry's weightText reads as (0 when it reads as no number).
double EntryWeight(const HonorEntry& entry);
// True when `weight`, the real weight of a fish or a day's total, beats an admission weight
// read from a roll. A fish of 1.643 lb beats a tenth entry of "1.64" though both show as
// 1.64; only the noise of binary fractions is allowed for, so that a total of 1.1 + 2.2 does
// not beat a recorded 3.30.
bool EarnsRecord(double weight, double admission);
