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
#include "shell/state_ranges.h"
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
std::string RodFault(const GameState& s) {
  for (int rod = 1; rod <= kRodCount; ++rod) {
    const RodSlot& slot = s.rods[rod];
    if (slot.drawer == 0) continue;
    const Drawer& drawer = DrawerInfo(slot.drawer);
    if (!Within(slot.lure, 1, drawer.lureCount) || !Within(slot.colour, 1, drawer.colourCount))
      return "rod " + std::to_string(rod) + "'s bait is not one of its drawer's";
  }
  return {};
}

// The clock shows what is left of the day's six hours, elapsedSeconds what is used.
std::string ClockFault(const GameState& s) {
  constexpr int kDaySeconds = 21600;
  const int left = s.clockHours * 3600 + s.clockMinutes * 60 + s.clockSeconds;
  if (left + s.elapsedSeconds == kDaySeconds) return {};
  return "the clock shows " + std::to_string(left) + " s left after " +
         std::to_string(s.elapsedSeconds) + " s used";
}

// Reals come back from the file's six-byte form a little rounded, far less than this.
constexpr double kRoundingSlack = 1e-6;
constexpr double kLegalLimit = 1.0;  // a lighter fish is released, never kept

// The live-well count is the number of slots holding a fish, each of a legal weight, and
// the weight their sum.
std::string LiveWellFault(const GameState& s) {
  int filled = 0;
  double total = 0;
  for (double slot : s.liveWell) {
    if (slot != 0 && slot < kLegalLimit - kRoundingSlack) return "a live-well fish is too light";
    filled += slot > 0 ? 1 : 0;
    total += slot;
  }
  if (filled != s.liveWellCount) return "the live-well count is not its fish";
  if (std::fabs(total - s.liveWellWeight) >= kRoundingSlack)
    return "the live-well weight is not its fish";
  return {};
}

// The charge shown is the units in percent.
std::string BatteryFault(const GameState& s) {
  if (std::fabs(s.batteryPercent * 100.0 - s.batteryUnits) < kRoundingSlack) return {};
  return "the battery percentage is not its units";
}

void TellDamaged() {
  ShowMessageLines({"The saved game file is damaged and cannot be restored.",
                    "It has been left as it is.", "press any key....."},
                   BoxCloses::kOnKey);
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
  ShowMessageLines({"There is not enough space", "on the disk to save the", "game.",
                    "Press any key to continue"},
                   BoxCloses::kOnKey);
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
  ShowMessageLines({"The game could not be saved:", reason.substr(0, 60),
                    hadOldSave ? "Your earlier saved game is unchanged." : "Nothing was saved.",
                    "Press any key to continue"},
                   BoxCloses::kOnKey);
  gs.lastKey = 0;
}

}  // namespace

bool SaveImageStringsFit(const std::vector<std::uint8_t>& image) {
  static const GameState blank;
  StringLengthCheck check{image};
  VisitGameStateFields(blank, check);
  return check.fits && check.at <= image.size();
}

// The values the game can be in: each field within its range (state_ranges.cpp), and the
// fields that go together agreeing. Anything else could send the game off the map or past
// the end of one of its tables, or run a clock, a live well or a battery that disagree with
// themselves. Lure and colour 0 are no bait: a rod without one was taken in hand. The ranges
// come first: the checks after them look the fields up in the game's tables.
std::string RestoredStateFault(const GameState& s) {
  for (auto check : {FirstFieldOutOfRange, RodFault, ClockFault, LiveWellFault, BatteryFault}) {
    std::string fault = check(s);
    if (!fault.empty()) return fault;
  }
  return {};
}

void SaveGame() {
  if (!EnoughSpaceForNewFile()) return;
  ShowMessageLines({"Saving the game....please wait"}, BoxCloses::kAfterThreeSeconds);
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
    ShowMessageLines(
        {"The saved game file cannot be read:", error.substr(0, 60), "press any key....."},
        BoxCloses::kOnKey);
    return false;
  }
  GameState restored = gs;
  if (image.size() != kSaveImageSize || !SaveImageStringsFit(image) ||
      !LoadImage(image, &restored) || !RestoredStateFault(restored).empty()) {
    TellDamaged();
    return false;
  }
  KeepThisRunsScreen(&restored);
  gs = std::move(restored);
  return true;
}
