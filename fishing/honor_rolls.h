// The Big Fish and Heavy Stringer honor rolls.
#pragma once

void AwardCertificate();
void RecordStringer();
void SaveHonorRolls();
void ShowHonorRolls();
// True when `weight`, the real weight of a fish or a day's total, beats an admission weight
// read from a roll. A fish of 1.643 lb beats a tenth entry of "1.64" though both show as
// 1.64; only the noise of binary fractions is allowed for, so that a total of 1.1 + 2.2 does
// not beat a recorded 3.30.
bool EarnsRecord(double weight, double admission);
