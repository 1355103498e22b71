// The Big Fish and Heavy Stringer honor rolls.
#pragma once

#include "shell/game_state.h"

constexpr const char* kBigFishFileName = "BigFish.txt";
constexpr const char* kBigStringerFileName = "BigStr.txt";

void LoadHonorRolls();
void AwardCertificate();
void RecordStringer();
void SaveHonorRolls();
void ShowHonorRolls();
// The weight an entry's weightText reads as (0 when it reads as no number).
double EntryWeight(const HonorEntry& entry);
