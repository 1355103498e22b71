// The equipment status window: the boat and the tackle at a glance. It costs no time.
#include "boat/equipment_status.h"

#include <string>

#include "base/format.h"
#include "shell/game_state.h"
#include "tackle/catalogue.h"
#include "ui/draw.h"
#include "ui/message_box.h"
#include "ui/pointer.h"

namespace {

constexpr int kLabelX = 10;

// One row of the window; the label goes at kLabelX and the value at its own column.
struct StatusLine {
  int y;
  const char* label;
  // Zero marks a row without a value, as in the title row.
  int valueX;
  // Owns its text, because several values are temporaries built by concatenation.
  std::string value;
};

std::string RodDescription() {
  // Numbers 1 to kRodCount, both included, take the catalogue text; any other number falls back on
  // gs.rodText.
  if (gs.selectedRod >= 1 && gs.selectedRod <= kRodCount)
    return std::string(RodText(gs.selectedRod));
  return gs.rodText.str();
}

std::string TimeLeft() {
  return IntText(gs.clockHours) + " Hrs. " + IntText(gs.clockMinutes) + " Min.";
}

// Values are read when the table is built, so gs must be final by then. "\xF8" and "F" are
// separate literals because the hex escape would otherwise swallow the F as another digit.
void WriteLines() {
  const StatusLine lines[] = {
      {10, "EQUIPMENT STATUS:", 0, ""},
      {20, "Live Well aerator: ", 210, gs.aeratorText.str()},
      {30, "Rod: ", 45, RodDescription()},
      {40, "Bait: ", 70, gs.lureName.str()},
      {50, "Bait Color: ", 130, gs.colourName.str()},
      {80, "Water Surface Temp: ", 210,
       gs.waterTempText + " \xF8"
                          "F"},
      {90, "Live Well Contents: ", 210, IntText(gs.liveWellCount) + " FISH"},
      {100, "Fishing Time Remaining: ", 207, TimeLeft()},
      {110, "Anchor is: ", 210, gs.anchorState.str()},
      {120, "Trolling Motor Battery: ", 210, FormatFixed(gs.batteryPercent, 1, 2) + " %"},
      {130, "Gasoline Remaining: ", 210, FormatFixed(gs.gasGallons, 1, 2) + " gallons"},
      {140, "Water Clarity: ", 210, gs.waterClarityText.str()},
  };
  const int colour = gs.colourWindowText;
  for (const StatusLine& line : lines) {
    TextAt(kLabelX, line.y, colour, line.label);
    if (line.valueX != 0) TextAt(line.valueX, line.y, colour, line.value);
  }
  TextAt(kLabelX, 160, gs.colourWindowPrompt, "Press any key to resume....");
}

// The key or click only closes the window.
void WaitForKeyOrClick() {
  WaitKeyOrClick();
  // Cleared so that the closing key is not left for code that reads lastKey later, such as
  // TypedKey.
  gs.lastKey = 0;
}

}  // namespace

void ShowEquipmentStatus() {
  HidePointer();
  // Saved before the panel covers the same rectangle, with the pointer hidden so that its image is
  // not saved too.
  SaveArea(1, 5, 318, 180, gs.statusScreenSave);
  DrawPanel(1, 5, 318, 180, gs.colourWindowFill, gs.colourWindowText);
  // Without a rod in hand there is no bait either; the names stay "None" afterwards.
  if (gs.selectedRod == kNoRod) {
    gs.lureName = "None";
    gs.colourName = "None";
  }
  // Must follow the "None" assignments, or the old bait would be shown.
  WriteLines();
  ShowPointer();
  WaitForKeyOrClick();
  HidePointer();
  // Uses the same corner as SaveArea, so the picture returns to its place.
  RestoreArea(1, 5, gs.statusScreenSave);
  ShowPointer();
}
