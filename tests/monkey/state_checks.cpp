// What holds between any two commands, whatever the player did: the boat and the view on
// the map, the clock and the seconds used agreeing, the live well's count, slots and total
// agreeing, the supplies matching their shown percentages, every tackle number naming a
// real rod, drawer, lure and colour (a rod's bait one of its drawer), and no cell holding more than
// three fish.
#include "tests/monkey/state_checks.h"

#include <cmath>
#include <string>

#include "tackle/catalogue.h"

namespace {

constexpr int kDaySeconds = 21600;

bool Within(double value, double lo, double hi) {
  return value >= lo && value <= hi;
}

std::string Named(const char* what, double value) {
  return std::string(what) + " is " + std::to_string(value);
}

std::string MapFault(const GameState& s) {
  if (!Within(s.boatColumn, 0, kLakeColumns - 1)) return Named("boatColumn", s.boatColumn);
  if (!Within(s.boatRow, 0, kLakeRows - 1)) return Named("boatRow", s.boatRow);
  if (!Within(s.viewColumn, 0, kLakeColumns - 33)) return Named("viewColumn", s.viewColumn);
  if (!Within(s.viewRow, 0, kLakeRows - 20)) return Named("viewRow", s.viewRow);
  if (!Within(s.heading, 'a', 'h')) return Named("heading", s.heading);
  for (std::uint8_t count : s.fishCount.cells)
    if (count > 3) return Named("a fish count", count);
  return {};
}

std::string ClockFault(const GameState& s) {
  if (!Within(s.clockSeconds, 0, 59)) return Named("clockSeconds", s.clockSeconds);
  if (!Within(s.clockMinutes, 0, 59)) return Named("clockMinutes", s.clockMinutes);
  if (!Within(s.clockHours, 0, 6)) return Named("clockHours", s.clockHours);
  if (!Within(s.elapsedSeconds, 0, kDaySeconds - 1))
    return Named("elapsedSeconds", s.elapsedSeconds);
  const int left = s.clockHours * 3600 + s.clockMinutes * 60 + s.clockSeconds;
  if (left + s.elapsedSeconds != kDaySeconds)
    return "the clock shows " + std::to_string(left) + " s left after " +
           std::to_string(s.elapsedSeconds) + " s used";
  if (s.pendingSeconds != 0) return Named("pendingSeconds", s.pendingSeconds);
  return {};
}

std::string LiveWellFault(const GameState& s) {
  if (!Within(s.liveWellCount, 0, 5)) return Named("liveWellCount", s.liveWellCount);
  int filled = 0;
  double total = 0;
  for (double slot : s.liveWell) {
    if (!std::isfinite(slot) || slot < 0) return Named("a live-well slot", slot);
    filled += slot > 0 ? 1 : 0;
    total += slot;
  }
  if (filled != s.liveWellCount)
    return std::to_string(filled) + " live-well slots hold fish, liveWellCount is " +
           std::to_string(s.liveWellCount);
  if (std::fabs(total - s.liveWellWeight) > 1e-6)
    return "the live-well slots weigh " + std::to_string(total) + " lb, liveWellWeight is " +
           std::to_string(s.liveWellWeight);
  return {};
}

std::string SuppliesFault(const GameState& s) {
  // The tank may end a little below empty: the last step's gasoline is not clamped.
  if (!std::isfinite(s.gasGallons) || !Within(s.gasGallons, -1.0, 20.0))
    return Named("gasGallons", s.gasGallons);
  // A dead battery can be drained on below empty: only the full charge bounds it.
  if (!std::isfinite(s.batteryUnits) || s.batteryUnits > 10000.0)
    return Named("batteryUnits", s.batteryUnits);
  if (std::fabs(s.batteryPercent * 100.0 - s.batteryUnits) > 1e-6)
    return "batteryPercent " + std::to_string(s.batteryPercent) + " for batteryUnits " +
           std::to_string(s.batteryUnits);
  if (!Within(s.outboardSpeed, 0, 5)) return Named("outboardSpeed", s.outboardSpeed);
  return {};
}

// A bait names a drawer 1..6, a lure of that drawer and a colour of its list.
std::string BaitFault(const char* what, int drawer, int lure, int colour) {
  if (!Within(drawer, 1, kDrawerCount))
    return std::string(what) + ": drawer " + std::to_string(drawer);
  const Drawer& d = DrawerInfo(drawer);
  if (!Within(lure, 1, d.lureCount) || !Within(colour, 1, d.colourCount))
    return std::string(what) + ": lure " + std::to_string(lure) + ", colour " +
           std::to_string(colour) + " in drawer " + std::to_string(drawer);
  return {};
}

std::string TackleFault(const GameState& s) {
  if (!Within(s.selectedRod, 1, kNoRod)) return Named("selectedRod", s.selectedRod);
  // The tackle box's lists move the current bait as they browse and ESC does not undo it, so
  // the current drawer, lure and colour need not belong together; each stays in its range.
  if (!Within(s.currentDrawer, 0, kDrawerCount)) return Named("currentDrawer", s.currentDrawer);
  if (!Within(s.currentLure, 0, 28)) return Named("currentLure", s.currentLure);
  if (!Within(s.currentColour, 0, 25)) return Named("currentColour", s.currentColour);
  for (int rod = 1; rod <= kRodCount; ++rod) {
    const RodSlot& slot = s.rods[rod];
    if (slot.drawer == 0) continue;  // no bait tied on
    const std::string what = "rod " + std::to_string(rod);
    if (std::string f = BaitFault(what.c_str(), slot.drawer, slot.lure, slot.colour); !f.empty())
      return f;
  }
  return {};
}

}  // namespace

std::string FirstStateFault(const GameState& s) {
  for (auto check : {MapFault, ClockFault, LiveWellFault, SuppliesFault, TackleFault}) {
    std::string fault = check(s);
    if (!fault.empty()) return fault;
  }
  if (!Within(s.skillLevel, '0', '2')) return Named("skillLevel", s.skillLevel);
  return {};
}
