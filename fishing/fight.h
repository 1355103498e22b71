// Strikes, fights and the weight of a fish.
#pragma once

void TestStrike(int column, int row);  // sets gs.fishOn
void FightFish(int x, int y);          // the strike position in screen pixels
void WeighFish();                      // sets gs.fishWeight
void AddFishFormula();
// Points for a landed fish of this weight, by its weight rounded to the nearest pound.
int FishPoints(double weight);
