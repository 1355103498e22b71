// New records on the two honor rolls, writing them back, and the plaque of the V command.
#include "fishing/honor_rolls.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/file_limits.h"
#include "base/format.h"
#include "fishing/honor_load.h"
#include "fishing/printing.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "shell/game_state.h"
#include "ui/draw.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "ui/tunes.h"

namespace {

constexpr int kPrintedAreaWidth = 18;
constexpr int kPrintedAnglerWidth = 16;
constexpr int kPlateAreaWidth = 17;
constexpr const char* kSaveFailed = "Cannot save your records...file not found";
// Far below the hundredth a roll records, far above what adding a few weights can be off.
constexpr double kWeightNoise = 1e-6;

constexpr int kBrown = 6, kLightGrey = 7, kDarkGrey = 8, kYellow = 14, kWhite = 15;
constexpr int kPlaqueX1 = 150, kPlaqueY1 = 100, kPlaqueX2 = 465, kPlaqueY2 = 300;
constexpr int kPlateWidth = 140, kPlateHeight = 30, kPlateStep = 35, kPlatesPerColumn = 5;
constexpr int kColumnLeft[2] = {160, 315};
constexpr int kColumnCentre[2] = {230, 385};

// Month/day/year with the year's last two digits, no leading zeros: 3/7/92.
std::string TodayText() {
  const clk::Date date = clk::Today();
  return IntText(date.month) + "/" + IntText(date.day) + "/" + IntText(date.year % 100);
}

void PlayRecordTune() {
  if (gs.soundOn) StartTune(kTuneFanfare, 3, 1);
}

void EnterAsTenth(HonorRoll& roll, double weight, const std::string& date) {
  HonorEntry& entry = roll[HonorRoll::size()];
  entry.area = gs.lakeName.str();
  entry.weightText = FormatFixed(weight, 2);
  entry.angler = gs.playerName.str();
  entry.date = date;
}

// Heaviest first. This exchange sort is the game's own; which of two equal weights comes
// first follows from it.
void SortRoll(HonorRoll& roll) {
  for (int i = 1; i <= HonorRoll::size(); ++i)
    for (int j = 1; j <= HonorRoll::size(); ++j)
      if (EntryWeight(roll[j]) < EntryWeight(roll[i])) std::swap(roll[i], roll[j]);
}

std::string RollFileText(const HonorRoll& roll) {
  std::vector<std::string> lines;
  for (const HonorEntry& entry : roll) {
    lines.insert(lines.end(), {entry.area, entry.weightText, entry.angler, entry.date});
  }
  return files::JoinLinesCrLf(lines);
}

// The roll as its file holds it once written: the area and angler as a read cuts them.
HonorRoll AsWritten(const HonorRoll& roll) {
  return RollFromLines(files::SplitLines(RollFileText(roll)));
}

// The roll to write when the file holds `now`: `mine` (the roll in play) when the file is as
// this game left it, so a game alone writes what it holds. Else another game has written
// since, and this game's new records (those of `mine` not in `seen`, counted, so that two
// equal entries are two) are entered into `now` as the game enters a record, over the tenth
// entry and then sorted; one lighter than that tenth entry no longer makes the ten.
HonorRoll Merged(const HonorRoll& now, const HonorRoll& mine, const HonorRoll& seen) {
  if (now == AsWritten(seen)) return mine;
  std::vector<HonorEntry> unclaimed(seen.begin(), seen.end());
  HonorRoll merged = now;
  for (const HonorEntry& entry : mine) {
    if (const auto old = std::find(unclaimed.begin(), unclaimed.end(), entry);
        old != unclaimed.end()) {
      unclaimed.erase(old);
      continue;
    }
    HonorEntry& tenth = merged[HonorRoll::size()];
    if (EntryWeight(entry) <= EntryWeight(tenth) && !tenth.area.empty()) continue;
    tenth = entry;
    SortRoll(merged);
  }
  return merged;
}

// Writes a roll; once written it is the roll in play and the one this game last saw.
bool WriteRoll(const char* fileName, const HonorRoll& roll, HonorRoll& inPlay, HonorRoll& seen) {
  if (!files::WriteFileAtomic(fileName, RollFileText(roll))) return false;
  inPlay = seen = roll;
  return true;
}

void SetThresholds() {
  gs.fishRollThreshold = EntryWeight(gs.bigFishRoll[HonorRoll::size()]);
  gs.stringerRollThreshold = EntryWeight(gs.bigStringerRoll[HonorRoll::size()]);
}

// ---- printing -------------------------------------------------------------------------

// Right-aligned in `width` columns; a longer text keeps its length.
std::string RightAligned(std::string_view text, std::size_t width) {
  std::string out(text);
  if (out.size() < width) out.insert(0, width - out.size(), ' ');
  return out;
}

struct RollPage {
  const HonorRoll* roll;
  const char* plaqueTitle;
  int shadowX;  // the title in dark grey one pixel below the light grey one
  int titleX;
  const char* weightJoin;  // between the weight and the date on a plate
  const char* printTitle;
  const char* printHeading;
};

const RollPage kBigFishPage = {
    &gs.bigFishRoll,
    "Finwater BIG FISH Honor Roll",
    186,
    185,
    " lb. ",
    "FINWATER BIG FISH HONOR ROLL",
    "      FISHING AREA             WEIGHT            ANGLER        DATE",
};
// The stringer plates run the weight straight into "lb. ", the printed title starts with a
// blank and both title lines sit at the same x: all as the plaque has always looked.
const RollPage kStringerPage = {
    &gs.bigStringerRoll,
    "Finwater HEAVY STRINGER Honor Roll",
    165,
    165,
    "lb. ",
    " FINWATER HEAVY STRINGER HONOR ROLL",
    "      FISHING AREA             WEIGHT               ANGLER     DATE",
};

void PrintRoll(const RollPage& page) {
  PrintLine(page.printTitle);
  PrintLine(" ");
  PrintLine(page.printHeading);
  PrintLine(std::string(69, '-'));
  for (const HonorEntry& entry : *page.roll) {
    PrintLine(RightAligned(entry.area.str().substr(0, kPrintedAreaWidth), 18) +
              RightAligned(entry.weightText, 18) +
              RightAligned(entry.angler.str().substr(0, kPrintedAnglerWidth), 20) +
              RightAligned(entry.date, 12));
  }
  PrintLine("\f");
}

void PrintRollIfAsked(const RollPage& page, char key) {
  if (key != 'P' && key != 'p') return;
  CheckPrinter();
  if (gs.printerOk) PrintRoll(page);
}

// ---- the plaque -----------------------------------------------------------------------

void DrawPlaque() {
  FillBox(kPlaqueX1, kPlaqueY1, kPlaqueX2, kPlaqueY2, kBrown);
  FillBox(kPlaqueX1, kPlaqueY1, kPlaqueX2, kPlaqueY1 + 2, kWhite);
  FillBox(kPlaqueX1, kPlaqueY1, kPlaqueX1 + 2, kPlaqueY2, kWhite);
  FillBox(kPlaqueX1 + 1, kPlaqueY2 - 2, kPlaqueX2, kPlaqueY2, kDarkGrey);
  FillBox(kPlaqueX2 - 2, kPlaqueY1 + 1, kPlaqueX2, kPlaqueY2, kDarkGrey);
}

int PlateTop(int k) {
  return 120 + kPlateStep * (k - 1);
}

void DrawEmptyPlates() {
  gfx::SetLineStyle(gfx::kSolidLn, 0, gfx::kNormWidth);
  for (int left : kColumnLeft) {
    for (int k = 1; k <= kPlatesPerColumn; ++k) {
      const int top = PlateTop(k);
      FillBox(left, top, left + kPlateWidth - 1, top + kPlateHeight - 1, kYellow);
      gfx::SetColor(kWhite);
      gfx::Line(left, top, left + kPlateWidth - 1, top);
      gfx::Line(left, top, left, top + kPlateHeight - 1);
    }
  }
}

void DrawTitle(const RollPage& page) {
  TextAt(page.shadowX, 108, kDarkGrey, page.plaqueTitle);
  TextAt(page.titleX, 107, kLightGrey, page.plaqueTitle);
}

void FillPlates(const RollPage& page) {
  gfx::SetTextJustify(gfx::kCenterText, gfx::kVCenterText);
  for (int entry = 1; entry <= HonorRoll::size(); ++entry) {
    const HonorEntry& e = (*page.roll)[entry];
    const int column = entry <= kPlatesPerColumn ? 0 : 1;
    const int k = entry - kPlatesPerColumn * column;
    const int x = kColumnCentre[column];
    const int y = 126 + kPlateStep * (k - 1);
    TextAt(x, y, kDarkGrey, e.angler);
    TextAt(x, y + 10, kDarkGrey, e.weightText + page.weightJoin + e.date.str());
    TextAt(x, y + 20, kDarkGrey, e.area.str().substr(0, kPlateAreaWidth));
  }
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
}

// A question: P prints, any other key goes on.
char AskAbout(std::string_view first, std::string_view second) {
  return AskQuestion({first, second});
}

}  // namespace

bool EarnsRecord(double weight, double admission) {
  return weight > admission + kWeightNoise;
}

void AwardCertificate() {
  const std::string date = TodayText();
  PlayRecordTune();
  ShowMessageLines({"A nearby official has noticed the large fish",
                    "you just caught and believes it is one of the",
                    "TOP TEN biggest fish! After weighing the fish",
                    "and checking his record book, he presents you",
                    "with a beautiful certificate and adds your", "name to the record plaque!"});
  EnterAsTenth(gs.bigFishRoll, gs.fishWeight, date);
  SaveHonorRolls();
}

// The weighed-in weight is the live-well total the day results left after the dead fish.
void RecordStringer() {
  const std::string date = TodayText();
  PlayRecordTune();
  if (gs.skillLevel == '0') {
    ShowMessageLines({"Congratulations! The total weight of the fish",
                      "you weighed in is certainly impressive! If you",
                      "had been fishing in INTERMEDIATE or PRO skill",
                      "levels your total weight would have qualified you",
                      "for the Finwater Hall of Fame plaque!"});
    return;
  }
  ShowMessageLines({"Congratulations! The total weight of the fish",
                    "you weighed in is one of the TOP TEN total",
                    "weights on record! The officials are adding",
                    "your name to the record book, and to the", "Finwater Hall of Fame plaque!"});
  EnterAsTenth(gs.bigStringerRoll, gs.liveWellWeight, date);
  SaveHonorRolls();
}

void SaveHonorRolls() {
  SortRoll(gs.bigFishRoll);
  SortRoll(gs.bigStringerRoll);
  SetThresholds();
  if (!HonorRollsRead()) {
    ShowMessageLines({kSaveFailed});
    return;
  }
  // Two games may play in one directory: under a lock (the Big Fish file's, for both), the
  // files are read again and this game's records added to what they hold now, so neither
  // game writes over the other's. A roll file missing or unreadable now takes the roll in
  // play, as before.
  const files::FileLock lock(kBigFishFileName);
  RollsSeen now;
  if (!ReadRollFile(kBigFishFileName, &now.bigFish)) {
    ShowMessageLines({kSaveFailed});
    return;
  }
  const RollsSeen& seen = RollsLastSeen();
  const RollsSeen merged = {Merged(now.bigFish, gs.bigFishRoll, seen.bigFish),
                            ReadRollFile(kBigStringerFileName, &now.bigStringer)
                                ? Merged(now.bigStringer, gs.bigStringerRoll, seen.bigStringer)
                                : gs.bigStringerRoll};
  // Each file is replaced whole or not at all; when the first cannot be written the second
  // is left alone too, and the player hears about it like any failed save. A roll not
  // written keeps its new entries in play, to be added at the next save.
  const bool saved =
      WriteRoll(kBigFishFileName, merged.bigFish, gs.bigFishRoll, RollsLastSeen().bigFish) &&
      WriteRoll(kBigStringerFileName, merged.bigStringer, gs.bigStringerRoll,
                RollsLastSeen().bigStringer);
  SetThresholds();
  if (!saved) ShowMessageLines({kSaveFailed});
}

void ShowHonorRolls() {
  if (gs.bigFishRoll[HonorRoll::size()].area.empty()) {
    ShowMessageLines({"Record information is not available...."});
    return;
  }
  HidePointer();
  SaveArea(140, 100, 475, 330, gs.reportSave);
  DrawPlaque();
  DrawEmptyPlates();
  DrawTitle(kBigFishPage);
  FillPlates(kBigFishPage);
  ShowPointer();
  PrintRollIfAsked(kBigFishPage, AskAbout("Press P to print Big Fish records",
                                          "Any other key to see Heavy Stringers"));
  HidePointer();
  FillBox(180, 106, 450, 114, kBrown);
  DrawEmptyPlates();
  DrawTitle(kStringerPage);
  FillPlates(kStringerPage);
  ShowPointer();
  const char key = AskAbout("Press P to print Heavy Stringer records", "Any other key to continue");
  HidePointer();
  RestoreArea(140, 100, gs.reportSave);
  ShowPointer();
  PrintRollIfAsked(kStringerPage, key);
  gs.lastKey = 0;
}
