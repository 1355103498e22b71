// Placeholders for the commands of this subsystem that are not built yet: each is a weak
// definition that does nothing, replaced by the real one as it lands. The file goes when
// the subsystem is complete.
#include "platform/program.h"
#include "fishing/cast_mode.h"
#include "fishing/casting.h"
#include "fishing/fight.h"
#include "fishing/honor_rolls.h"
#include "fishing/live_well.h"
#include "fishing/printing.h"
#include "fishing/snags.h"
#include "fishing/weigh_in.h"

[[gnu::weak]] void RunCastMode() {}
[[gnu::weak]] void PlaceCastCursorAboveBoat() {}
[[gnu::weak]] void MakeCast() {}
[[gnu::weak]] void TestStrike(int, int) {}
[[gnu::weak]] void FightFish(int, int) {}
[[gnu::weak]] void WeighFish() {}
[[gnu::weak]] void AddFishFormula() {}
[[gnu::weak]] void LoadHonorRolls() {}
[[gnu::weak]] void AwardCertificate() {}
[[gnu::weak]] void RecordStringer() {}
[[gnu::weak]] void SaveHonorRolls() {}
[[gnu::weak]] void ShowHonorRolls() {}
[[gnu::weak]] double EntryWeight(const struct HonorEntry&) { return 0; }
[[gnu::weak]] void AdmitFish() {}
[[gnu::weak]] void ShowLiveWell() {}
[[gnu::weak]] void ToggleAerator() {}
[[gnu::weak]] void SumLiveWell() {}
[[gnu::weak]] int PrinterStatus() { return 0; }
[[gnu::weak]] void CheckPrinter() {}
[[gnu::weak]] void PrintLine(std::string_view) {}
[[gnu::weak]] void CheckSnag() {}
[[gnu::weak]] void ShowWeedHint() {}
[[gnu::weak]] void ShowStumpHint() {}
[[gnu::weak]] void ShowShoreHint() {}
[[gnu::weak]] void ShowBadLuckHint() {}
[[gnu::weak]] void WeighIn() {}
[[gnu::weak]] void ShowDayResults() {}
