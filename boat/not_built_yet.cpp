// Placeholders for the commands of this subsystem that are not built yet: each is a weak
// definition that does nothing, replaced by the real one as it lands. The file goes when
// the subsystem is complete.
#include "platform/program.h"
#include "boat/anchor.h"
#include "boat/day_clock.h"
#include "boat/drift.h"
#include "boat/equipment_status.h"
#include "boat/hazards.h"
#include "boat/motors.h"
#include "boat/movement.h"
#include "boat/panel.h"

// The linker prefers a strong definition with the same signature to the weak one here, so
// parameter types must match exactly; a different overload would leave the stub in use.
[[gnu::weak]] void ToggleLifeJacket() {}
[[gnu::weak]] void AnchorCommand() {}
[[gnu::weak]] void LowerAnchor() {}
[[gnu::weak]] void RaiseAnchor() {}
[[gnu::weak]] void AnchorLossCheck() {}
[[gnu::weak]] void CitationCheck() {}
[[gnu::weak]] void AnchorDragCheck() {}
// While this stub is linked, the seconds that Pay and TakeStep put in gs.pendingSeconds stay there
// uncharged.
[[gnu::weak]] void ChargeTime() {}
[[gnu::weak]] void NewDayOnSameLake() {}
[[gnu::weak]] void DrawBottomLine() {}
[[gnu::weak]] void ChargeAndShowTime(int) {}
// False means still stuck: MayMove then calls RefuseStuckMove, leaves gs.stuck set and refuses the
// move.
[[gnu::weak]] bool StuckTest(char) { return false; }
[[gnu::weak]] void RefuseStuckMove() {}
[[gnu::weak]] void RescueBoat() {}
[[gnu::weak]] void CheckDrift() {}
[[gnu::weak]] void XorLine(int, int, int, int, int) {}
[[gnu::weak]] void XorPixel(int, int, int) {}
[[gnu::weak]] void FlashMessage(std::string_view) {}
[[gnu::weak]] void ShowEquipmentStatus() {}
[[gnu::weak]] void CheckHazards() {}
[[gnu::weak]] void CrunchEffect() {}
[[gnu::weak]] void ToggleOutboard() {}
[[gnu::weak]] void ToggleTrollingMotor() {}
[[gnu::weak]] void TogglePaddle() {}
[[gnu::weak]] void SpeedUp() {}
[[gnu::weak]] void SpeedDown() {}
[[gnu::weak]] void SetSpeedByMouse(int) {}
[[gnu::weak]] void ConsumeEnergy() {}
[[gnu::weak]] void CheckWaterInlet() {}
// On false, MayMove and Rotate tell the player to start some propulsion, and a boat that is not
// stuck neither steps nor turns.
[[gnu::weak]] bool PropulsionInUse() { return false; }
[[gnu::weak]] void MoveInDirection(char) {}
[[gnu::weak]] void MoveForward() {}
[[gnu::weak]] void MoveBack() {}
[[gnu::weak]] void Rotate(bool) {}
[[gnu::weak]] void HandleViewEdge(char) {}
[[gnu::weak]] void TakeStep() {}
[[gnu::weak]] void RedrawBoatCell() {}
[[gnu::weak]] void UpdateSideCells() {}
[[gnu::weak]] void LocateWeighInFlag() {}
// Zero here and in HeadingRowStep is no real heading's step, since each kCompass entry has a
// nonzero dc or dr; adding both offsets to a cell gives the same cell.
[[gnu::weak]] int HeadingColumnStep(char) { return 0; }
[[gnu::weak]] int HeadingRowStep(char) { return 0; }
[[gnu::weak]] void DrawCommandPanel() {}
[[gnu::weak]] void RefreshPanelAndStatusBar() {}
[[gnu::weak]] void DrawHotkeyLetters() {}
[[gnu::weak]] void DrawSpeedBoxes() {}
