// Placeholders for the commands of this subsystem that are not built yet: each is a weak
// definition that does nothing, replaced by the real one as it lands. The file goes when
// the subsystem is complete.
#include "platform/program.h"
#include "ui/draw.h"
#include "ui/format.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "ui/tunes.h"

[[gnu::weak]] void DrawPanel(int, int, int, int, int, int) {}
[[gnu::weak]] void SmallText(int, int, int, std::string_view) {}
[[gnu::weak]] void DigitText(int, int, int, std::string_view) {}
[[gnu::weak]] void DrawTimeField() {}
[[gnu::weak]] void DrawGasField() {}
[[gnu::weak]] void DrawBatteryField() {}
[[gnu::weak]] void DrawPointsField() {}
[[gnu::weak]] void DrawCastCursor() {}
[[gnu::weak]] void EraseCastCursor() {}
[[gnu::weak]] void TextAt(int, int, int, std::string_view) {}
[[gnu::weak]] void FillBox(int, int, int, int, int) {}
[[gnu::weak]] void SaveArea(int, int, int, int, gfx::Image&) {}
[[gnu::weak]] void RestoreArea(int, int, gfx::Image&) {}
[[gnu::weak]] double RoundHalfAway(double, int) { return 0; }
[[gnu::weak]] long RoundToWhole(double) { return 0; }
// (no placeholder for std::string FormatFixed)
// (no placeholder for std::string IntText)
[[gnu::weak]] void ShowMessage() {}
[[gnu::weak]] void ShowMessageLines(std::initializer_list<std::string_view>) {}
[[gnu::weak]] void ReadTextLine() {}
[[gnu::weak]] void DrawInputCursor() {}
[[gnu::weak]] void EraseInputCursor() {}
[[gnu::weak]] void WaitKeyOrClick() {}
[[gnu::weak]] void FlushKeys() {}
[[gnu::weak]] void UpperCaseText() {}
[[gnu::weak]] void SetUpMouse() {}
[[gnu::weak]] void ReadMouse() {}
[[gnu::weak]] void DrawPointer(int, int, int) {}
[[gnu::weak]] void ErasePointer(int, int) {}
[[gnu::weak]] void MovePointer(int, int, int, int, int) {}
[[gnu::weak]] void HidePointer() {}
[[gnu::weak]] void ShowPointer() {}
[[gnu::weak]] void ShowPointerShape(int) {}
[[gnu::weak]] int HitTest(int, int, int, const Hotspot*) { return 0; }
[[gnu::weak]] void InitTunePlayer() {}
[[gnu::weak]] void StartTune(const Tune&, int, int) {}
[[gnu::weak]] void TickHandler() {}
[[gnu::weak]] void ToggleSound() {}
