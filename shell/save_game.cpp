// Saving the whole game to "FINWTR.SAV" and bringing it back in a later run.
#include "shell/save_game.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/speaker.h"
#include "shell/game_state.h"
#include "shell/game_state_image.h"
#include "tackle/catalogue.h"
#include "ui/message_box.h"

namespace {

// Walks the raw image field by field in the widths the image uses and checks that no
// string's length byte claims more characters than its field holds.
struct StringLengthCheck {
  const std::vector<std::uint8_t>& image;
  std::size_t at = 0;
  bool fits = true;

  void operator()(const char*, const std::int16_t&) { at += 2; }
  void operator()(const char*, const bool&) { at += 1; }
  void operator()(const char*, const char&) { at += 1; }
  void operator()(const char*, const std::uint8_t&) { at += 1; }
  void operator()(const char*, const double&) { at += 6; }
  template <int N>
  void operator()(const char*, const PStr<N>&) {
    if (at >= image.size() || image[at] > N) fits = false;
    at += 1 + N;
  }
  template <typename T, int N>
  void operator()(const char* name, const OneBased<T, N>& v) {
    for (const T& item : v) (*this)(name, item);
  }
  template <typename T, std::size_t N>
  void operator()(const char* name, const std::array<T, N>& v) {
    for (const T& item : v) (*this)(name, item);
  }
  void operator()(const char*, const Grid&) { at += kGridColumns * kGridRows; }
  void operator()(const char*, const TraitGrid&) { at += kGridColumns * kGridRows * 3; }
  void operator()(const char*, const RodSlot&) { at += 8; }
  void operator()(const char* name, const HonorEntry& v) {
    (*this)(name, v.area), (*this)(name, v.weightText), (*this)(name, v.angler),
        (*this)(name, v.date);
  }
  void operator()(const char*, const SavedViewPort&) { at += 9; }
  void operator()(const char*, const gfx::Image&) { at += 4; }
  void operator()(const char*, void (*const&)()) { at += 4; }
};

bool Within(int value, int lo, int hi) {
  return value >= lo && value <= hi;
}

// A rod carries no bait (drawer 0) or a lure and a colour of its drawer, as the tackle box
// ties them on.
bool RodsValid(const GameState& s) {
  for (const RodSlot& rod : s.rods) {
    if (!Within(rod.drawer, 0, 6) || !Within(rod.lure, 0, 28) || !Within(rod.colour, 0, 25))
      return false;
    if (rod.drawer == 0) continue;
    const Drawer& drawer = DrawerInfo(rod.drawer);
    if (!Within(rod.lure, 1, drawer.lureCount) || !Within(rod.colour, 1, drawer.colourCount))
      return false;
  }
  return true;
}

bool FishCountsValid(const GameState& s) {
  for (std::uint8_t count : s.fishCount.cells) {
    if (count > 3) return false;
  }
  return true;
}

// The clock shows what is left of the day's six hours, elapsedSeconds what is used.
bool ClockValid(const GameState& s) {
  constexpr int kDaySeconds = 21600;
  if (!Within(s.clockHours, 0, 6) || !Within(s.clockMinutes, 0, 59) ||
      !Within(s.clockSeconds, 0, 59) || !Within(s.elapsedSeconds, 0, kDaySeconds - 1))
    return false;
  const int left = s.clockHours * 3600 + s.clockMinutes * 60 + s.clockSeconds;
  return left + s.elapsedSeconds == kDaySeconds && Within(s.pendingSeconds, 0, kDaySeconds);
}

// Reals come back from the file's six-byte form a little rounded, far less than this.
constexpr double kRoundingSlack = 1e-6;

// The live-well count is the number of slots holding a fish and the weight their sum.
bool LiveWellValid(const GameState& s) {
  int filled = 0;
  double total = 0;
  for (double slot : s.liveWell) {
    if (!std::isfinite(slot) || slot < 0) return false;
    filled += slot > 0 ? 1 : 0;
    total += slot;
  }
  return filled == s.liveWellCount && std::fabs(total - s.liveWellWeight) < kRoundingSlack;
}

// A dead battery may be drained on below empty, so only the full tank and the full charge
// bound the supplies; the charge shown is the units in percent.
bool SuppliesValid(const GameState& s) {
  return std::isfinite(s.gasGallons) && s.gasGallons <= 20.0 && s.gasGallons >= -20.0 &&
         std::isfinite(s.batteryUnits) && s.batteryUnits <= 10000.0 &&
         std::fabs(s.batteryPercent * 100.0 - s.batteryUnits) < kRoundingSlack;
}

// The values the game can be in; anything else would send it off the map or past the end
// of one of its tables, or run a clock, a live well or a tank that disagree with themselves.
// Lure and colour 0 are no bait: a rod without one was taken in hand.
bool StateValid(const GameState& s) {
  return Within(s.boatColumn, 0, kLakeColumns - 1) && Within(s.boatRow, 0, kLakeRows - 1) &&
         Within(s.viewColumn, 0, kLakeColumns - 33) && Within(s.viewRow, 0, kLakeRows - 20) &&
         Within(s.selectedRod, 1, 7) && Within(s.currentDrawer, 0, 6) &&
         Within(s.currentLure, 0, 28) && Within(s.currentColour, 0, 25) &&
         Within(s.skillLevel, '0', '2') && Within(s.heading, 'a', 'h') &&
         Within(s.liveWellCount, 0, 5) && Within(s.outboardSpeed, 0, 5) && RodsValid(s) &&
         FishCountsValid(s) && ClockValid(s) && LiveWellValid(s) && SuppliesValid(s);
}

void TellDamaged() {
  gs.msgWaitKey = true;
  ShowMessageLines({"The saved game file is damaged and cannot be restored.",
                    "It has been left as it is.", "press any key....."});
}

// Screens that were open when the game was saved are not open in this run, and the
// mouse pointer of this run is where this run drew it.
void KeepThisRunsScreen(GameState* restored) {
  restored->castModeActive = false;
  restored->castLineDrawn = false;
  restored->fishOn = false;
  restored->snagEvent = false;
  restored->pointerDrawn = gs.pointerDrawn;
}

bool EnoughSpaceForNewFile() {
  if (files::Exists(kSaveFileName) || files::FreeSpace() >= kSaveImageSize) return true;
  gs.msgWaitKey = true;
  ShowMessageLines({"There is not enough space", "on the disk to save the", "game.",
                    "Press any key to continue"});
  gs.lastKey = 0;
  return false;
}

// The write goes to a temporary file renamed over the old one, so a failure leaves the
// earlier save as it was; the player hears about it instead of losing the game.
bool WriteSaveFile(std::string* error) {
  const speaker::TickHandler tick = speaker::CurrentTickHandler();
  speaker::RemoveTickHandler();  // no tune plays while the disk is written
  const std::vector<std::uint8_t> image = SaveImage(gs);
  const bool written = files::WriteFileAtomic(
      kSaveFileName, std::string_view(reinterpret_cast<const char*>(image.data()), image.size()),
      error);
  if (tick != nullptr) speaker::InstallTickHandler(tick);
  return written;
}

void TellNotSaved(const std::string& reason, bool hadOldSave) {
  gs.msgWaitKey = true;
  ShowMessageLines({"The game could not be saved:", reason.substr(0, 60),
                    hadOldSave ? "Your earlier saved game is unchanged." : "Nothing was saved.",
                    "Press any key to continue"});
  gs.lastKey = 0;
}

}  // namespace

bool SaveImageStringsFit(const std::vector<std::uint8_t>& image) {
  static const GameState blank;
  StringLengthCheck check{image};
  VisitGameStateFields(blank, check);
  return check.fits && check.at <= image.size();
}

void SaveGame() {
  if (!EnoughSpaceForNewFile()) return;
  gs.msgPauseShort = true;
  ShowMessageLines({"Saving the game....please wait"});
  const bool hadOldSave = files::Exists(kSaveFileName);
  std::string error;
  if (!WriteSaveFile(&error)) {
    TellNotSaved(error, hadOldSave);
    return;
  }
  ShowMessageLines({"The game has been saved. Press any key",
                    "to continue playing. At that time, you",
                    "can QUIT the game by pressing \"ALT-Q\"."});
}

bool RestoreGame() {
  if (!files::Exists(kSaveFileName)) return false;
  // Only a file of the record's size can be a saved game: any other is not even read.
  if (const auto size = files::FileSize(kSaveFileName); size && *size != kSaveImageSize) {
    TellDamaged();
    return false;
  }
  std::vector<std::uint8_t> image;
  std::string error;
  if (!files::ReadFile(kSaveFileName, kSaveImageSize, &image, &error)) {
    gs.msgWaitKey = true;
    ShowMessageLines(
        {"The saved game file cannot be read:", error.substr(0, 60), "press any key....."});
    return false;
  }
  GameState restored = gs;
  if (image.size() != kSaveImageSize || !SaveImageStringsFit(image) ||
      !LoadImage(image, &restored) || !StateValid(restored)) {
    TellDamaged();
    return false;
  }
  KeepThisRunsScreen(&restored);
  gs = std::move(restored);
  return true;
}
