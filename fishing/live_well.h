#pragma once

void AdmitFish();
void ShowLiveWell();
void ToggleAerator();
void SumLiveWell();
