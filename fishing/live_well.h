#pragma once

#include "boat/angler_log_format.h"

// The 12-inch legal limit, measured by weight: a lighter fish must be released.
constexpr double kLegalLimit = 1.0;

// What the live well does with a fish of this weight, as AdmitFish will do it.
FishFate AdmissionOf(double weight);
void AdmitFish();
void ShowLiveWell();
void SumLiveWell();
