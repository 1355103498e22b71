// The live well: admitting a landed fish, the view of its contents and its printout.
#include "fishing/live_well.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "base/format.h"
#include "boat/day_clock.h"
#include "fishing/printing.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "shell/game_state.h"
#include "ui/draw.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "ui/status_fields.h"

namespace {

// Keeps up to five landed fish as weights in slots 1 to 5 of gs.liveWell, where 0 marks an empty
// slot, and shows or prints them. AdmitFish turns away a fish under the limit, fills an empty slot
// while the count is below five, and otherwise lets the newcomer compete with the lightest fish.
// gs.liveWellCount must agree with the number of non-zero slots, since it alone decides between
// those last two. gs.liveWellWeight is a stored total, so a new weight in a slot has to be
// followed by SumLiveWell.
constexpr int kSlots = 5;

std::string FishLine(int slot) {
  return "Fish #" + IntText(slot) + " " + FormatFixed(gs.liveWell[slot], 2) + " lbs.";
}

std::string TotalLine() {
  return "Total Weight: " + FormatFixed(gs.liveWellWeight, 2) + " lbs.";
}

// A plain exchange sort over every pair of slots; it leaves the lightest fish in slot 1.
void SortLightestFirst() {
  // The first pass brings the heaviest fish to slot 1; each later pass works slot i into the
  // ordered slots before it. With three fish, 3 1 2 becomes 1 3 2 and then 1 2 3.
  for (int i = 1; i <= kSlots; ++i) {
    for (int j = 1; j <= kSlots; ++j) {
      if (gs.liveWell[j] > gs.liveWell[i]) std::swap(gs.liveWell[i], gs.liveWell[j]);
    }
  }
}

void ShowAddingBox() {
  const std::string text = "Adding fish to live well....";
  // Allows 8 pixels a character: the 28 characters give 8 * 28 + 40 = 264.
  const int x2 = 8 * static_cast<int>(text.size()) + 40;
  gfx::Image save;
  HidePointer();
  SaveArea(20, 20, x2, 60, save);
  DrawPanel(20, 20, x2, 60, gs.colourMessageFill, gs.colourMessageText);
  TextAt(28, 40, gs.colourMessageText, text);
  MessageBoxWait();  // closes like a MessageBox without an option
  RestoreArea(20, 20, save);
  ShowPointer();
}

// With no empty slot the weight would be dropped silently, so the caller checks the count first.
void PutIntoFirstEmptySlot(double weight) {
  for (int i = 1; i <= kSlots; ++i) {
    if (gs.liveWell[i] == 0) {
      gs.liveWell[i] = weight;
      return;
    }
  }
}

void AdmitToFullWell(double weight) {
  SortLightestFirst();
  // An equal weight does not displace the old fish. With 2, 3, 4, 5 and 6 lb aboard, a fish of 2.5
  // replaces the 2 and the total goes from 20 to 20.5.
  if (weight > gs.liveWell[1]) {
    gs.liveWell[1] = weight;
    ShowMessageLines({"This fish is larger than the smallest fish",
                      "in the live well, so you release the smaller",
                      "fish and replace it with this fish."});
    ChargeAndShowTime(25);
    gs.points = static_cast<std::int16_t>(gs.points + 5);
    DrawPointsField();
    SumLiveWell();
    return;
  }
  ShowMessageLines(
      {"All fish in the live well are larger", "than this fish. Consequently, you", "release it."});
  // Releasing the newcomer earns the same 5 points but charges no time, and the total needs no new
  // sum.
  gs.points = static_cast<std::int16_t>(gs.points + 5);
  DrawPointsField();
}

void PrintLiveWell() {
  CheckPrinter();
  if (!gs.printerOk) return;
  PrintLine("The Livewell Contains: " + IntText(gs.liveWellCount) + " Fish");
  for (int i = 1; i <= kSlots; ++i) {
    if (gs.liveWell[i] != 0) PrintLine(FishLine(i));
  }
  PrintLine(TotalLine());
  PrintLine(" ");
  PrintLine(" ");
}

void DrawLiveWellView() {
  DrawPanel(10, 10, 274, 140, gs.colourWindowFill, gs.colourWindowText);
  const int text = gs.colourWindowText;
  TextAt(20, 15, text, "The Livewell Contains:");
  TextAt(20, 35, text, IntText(gs.liveWellCount) + " Fish");
  TextAt(20, 45, text, "Live well aerator is " + gs.aeratorText);
  // Slot 1 is drawn at y 55 and slot 5 at y 95, above the total at 108.
  for (int i = 1; i <= kSlots; ++i) {
    // An empty slot keeps its line blank.
    if (gs.liveWell[i] != 0) TextAt(20, 55 + 10 * (i - 1), text, FishLine(i));
  }
  TextAt(20, 108, text, TotalLine());
  TextAt(20, 120, gs.colourWindowPrompt,
         gs.mouseInUse ? "RIGHT Button to resume..." : "Press ESC to resume...");
  TextAt(20, 130, gs.colourWindowPrompt, "Press P to Print...");
}

// True when a single button (left, right or middle) has just been pressed.
bool SingleButtonPressed() {
  if (!gs.mouseInUse) return false;
  ReadMouse();
  // A button held down is reported once, because only a change from the remembered state gets past
  // this test.
  if (gs.mouseButtons == gs.previousButtons) return false;
  gs.previousButtons = gs.mouseButtons;
  return gs.mouseButtons == 1 || gs.mouseButtons == 2 || gs.mouseButtons == 4;
}

void WaitInLiveWellView() {
  for (;;) {
    if (kbd::KeyPressed()) {
      const char key = ReadWholeKey();  // an extended key means nothing here
      if (key == 'P' || key == 'p') {
        // The view stays open after printing, and also when the printer is not ready.
        PrintLiveWell();
      } else if (key == kbd::kEsc) {
        return;
      }
    }
    if (SingleButtonPressed()) return;
  }
}

}  // namespace

FishFate AdmissionOf(double weight) {
  if (weight < kLegalLimit) return FishFate::kReleasedUndersize;
  if (gs.liveWellCount < kSlots) return FishFate::kKept;
  double lightest = gs.liveWell[1];
  for (int i = 2; i <= kSlots; ++i) lightest = std::min(lightest, gs.liveWell[i]);
  return weight > lightest ? FishFate::kKeptReplacingSmaller : FishFate::kReleasedWellFull;
}

void AdmitFish() {
  const double weight = gs.fishWeight;
  const FishFate fate = AdmissionOf(weight);
  if (fate == FishFate::kReleasedUndersize) {
    ShowMessageLines({"The fish is smaller than the legal limit",
                      "of 12 inches. Unfortunately, it must be", "released."});
    ChargeAndShowTime(15);
    return;
  }
  if (fate == FishFate::kKept) {
    ++gs.liveWellCount;
    PutIntoFirstEmptySlot(weight);
    ShowAddingBox();
    ChargeAndShowTime(20);
    SumLiveWell();
    return;
  }
  AdmitToFullWell(weight);
}

void ShowLiveWell() {
  HidePointer();
  // The corners must match the panel drawn by DrawLiveWellView, or the restore would not cover it.
  // gs.reportSave also holds the screen behind the honor-roll plaque, so the two views must not be
  // open at once.
  SaveArea(10, 10, 274, 140, gs.reportSave);
  DrawLiveWellView();
  ShowPointer();
  WaitInLiveWellView();
  HidePointer();
  RestoreArea(10, 10, gs.reportSave);
  ShowPointer();
  gs.lastKey = 0;
  ChargeAndShowTime(60);
}

// Adds the slots afresh, which also discards any dead-fish deduction ShowDayResults left in the
// total.
void SumLiveWell() {
  double total = 0;
  for (double weight : gs.liveWell) total += weight;
  gs.liveWellWeight = total;
}
