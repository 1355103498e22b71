#pragma once

// The 12-inch legal limit, measured by weight: a lighter fish must be released.
constexpr double kLegalLimit = 1.0;

void AdmitFish();
void ShowLiveWell();
void SumLiveWell();
