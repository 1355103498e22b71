// The Big Fish and Heavy Stringer honor rolls.
#pragma once

#include "shell/game_state.h"

constexpr const char* kBigFishFileName = "BigFish.txt";
constexpr const char* kBigStringerFileName = "BigStr.txt";

void LoadHonorRolls();
void AwardCertificate();
void RecordStringer();
void SaveHonorRolls();
// False when a roll file existed at start-up but could not be read; the rolls are then
// never written back, so the records in that file are not lost.
bool HonorRollsRead();
void ShowHonorRolls();
// The weight an entry's weightText reads as (0 when it reads as no number).
double EntryWeight(const HonorEntry& entry);
// True when `weight` beats an admission weight. Both are weights the game shows with two
// decimals, so they are compared in hundredths of a pound: sums such as 1.1 + 2.2 must not
// beat a recorded 3.30 by a rounding error.
bool EarnsRecord(double weight, double admission);
