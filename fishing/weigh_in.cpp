// The weigh-in at the flag and the day's results.
#include "fishing/weigh_in.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "base/format.h"
#include "base/random.h"
#include "base/upper_case.h"
#include "boat/anchor.h"
#include "boat/angler_log.h"
#include "fishing/honor_rolls.h"
#include "fishing/live_well.h"
#include "fishing/printing.h"
#include "shell/game_state.h"
#include "ui/draw.h"
#include "ui/message_box.h"
#include "ui/pointer.h"

namespace {

constexpr int kReachColumns = 3;
constexpr int kReachRows = 3;
constexpr int kWindowX1 = 1, kWindowY1 = 0, kWindowX2 = 318, kWindowY2 = 160;
// The values stand where they always stood, even where a long label runs under them
// ("Weight of Fish Weighed In: ", "Fish weight less Dead Fish Penalties: "): deliberate.
constexpr int kLabelX = 10;
constexpr int kValueX = 220;
constexpr int kTimeValueX = 196;
constexpr int kNetValueX = 270;
constexpr int kPromptY = 148;
constexpr double kFullTank = 20.0;

// The day's figures as the results screen and the printout show them.
struct DayFigures {
  double weighedIn = 0;  // the live-well total before the dead-fish deduction
  double net = 0;        // what goes to the scales after one pound per dead fish
  bool explainPenalty = false;
};

// The flag is compared with the row below the boat, so the reach runs from four rows
// north of the flag to two rows south of it; that lopsided reach is deliberate.
bool CloseToFlag() {
  return std::abs(gs.weighInColumn - gs.boatColumn) <= kReachColumns &&
         std::abs(gs.weighInRow - (gs.boatRow + 1)) <= kReachRows;
}

std::string SkillText() {
  switch (gs.skillLevel) {
    case '0':
      return "  Skill: Novice";
    case '1':
      return "  Skill: Intermediate";
    default:
      return "  Skill: PRO";
  }
}

std::string AreaLine() {
  return "Fishing Area: " + gs.lakeName + SkillText();
}

void SplitLostTime() {
  gs.lostHours = gs.secondsLost < 0 ? 0 : static_cast<std::int16_t>(gs.secondsLost / 3600);
  gs.lostMinutes = static_cast<std::int16_t>((gs.secondsLost - 3600 * gs.lostHours) / 60);
}

// Fish kept without enough air may be dead: at most all but one of them.
void CountDeadFish() {
  const bool starved = gs.aeratorSeconds * 4 <= gs.elapsedSeconds;
  gs.deadFish = starved ? static_cast<std::int16_t>(Random(gs.liveWellCount)) : 0;
}

// Exactly a quarter of the day under the aerator may still cost fish but brings no
// explanation; the two tests differ on purpose.
bool PenaltyExplained() {
  return gs.aeratorSeconds * 4 < gs.elapsedSeconds;
}

std::string Weight(double pounds) {
  return FormatFixed(pounds, 2);
}
std::string LostTimeText() {
  return IntText(gs.lostHours) + " hrs  " + IntText(gs.lostMinutes) + " min";
}
std::string GasUsed() {
  return Weight(kFullTank - gs.gasGallons);
}

struct ResultLine {
  int y;
  const char* label;
  std::string value;
  int valueX;
  const char* printedUnit = "";
};

std::vector<ResultLine> ResultLines(const DayFigures& day) {
  return {
      {20, "Number of Casts Made: ", IntText(gs.castsMade), kValueX},
      {30, "Number of Fish Landed: ", IntText(gs.fishLanded), kValueX},
      {40, "Weight of Fish Landed: ", Weight(gs.weightLanded) + " lbs.", kValueX},
      {50, "Weight of Fish Weighed In: ", Weight(day.weighedIn) + " lbs.", kValueX},
      {60, "Number of Lures Lost: ", IntText(gs.luresLost), kValueX},
      {70, "Fishing Time Lost: ", LostTimeText(), kTimeValueX},
      {80, "Cash Penalties & expenses: ", "$" + IntText(gs.dollarsOwed), kValueX},
      {90, "Citations Received: ", IntText(gs.citations), kValueX},
      {100, "Dead Fish Penalties: ", IntText(gs.deadFish), kValueX},
      // The printed gas figure runs straight into its unit, as it always has.
      {110, "Gasoline Consumed: ", GasUsed(), kValueX, "Gallons"},
  };
}

void DrawResults(const DayFigures& day) {
  const int ink = gs.colourWindowText;
  TextAt(kLabelX, 5, ink, "Your Fishing Results For Today:");
  for (const ResultLine& line : ResultLines(day)) {
    TextAt(kLabelX, line.y, ink, line.label);
    TextAt(line.valueX, line.y, ink, line.value);
  }
  if (day.explainPenalty) {
    TextAt(kLabelX, 130, ink, "You lose 1 lb. for each dead fish:");
    TextAt(kLabelX, 140, ink, "Fish weight less Dead Fish Penalties: ");
    TextAt(kNetValueX, 140, ink, Weight(day.net));
  }
  TextAt(kLabelX, kPromptY, gs.colourWindowPrompt, "P to print, any other key to end");
}

void PrintResults(const DayFigures& day) {
  PrintLine("Your Fishing Results For Today:");
  PrintLine("Angler: " + gs.playerName);
  PrintLine(AreaLine());
  PrintLine(" ");
  for (const ResultLine& line : ResultLines(day)) {
    PrintLine(std::string(line.label) + line.value + line.printedUnit);
  }
  if (day.explainPenalty) {
    PrintLine("You lose 1 lb. for each dead fish:");
    PrintLine("Fish weight less Dead Fish Penalties: " + Weight(day.net));
  }
  PrintLine("\f");
}

// P prints once the printer is ready; a printer that is not ready leaves the screen up for
// another key. Any other key ends.
void WaitToPrint(const DayFigures& day) {
  for (;;) {
    gs.lastKey = ReadWholeKey();
    if (UpperCase(gs.lastKey) != 'P') return;
    CheckPrinter();
    if (gs.printerOk) {
      PrintResults(day);
      return;
    }
  }
}

}  // namespace

void WeighIn() {
  gs.dayWeighedIn = false;
  if (!CloseToFlag()) {
    ShowMessageLines({"You are not close enough to the", "weigh-in area. Try to get your",
                      "boat closer to the flag."});
    gs.lastKey = 0;
    return;
  }
  if (RefuseDisqualifiedWeighIn()) return;  // a citation's disqualification bars the day
  if (UpperCase(AskQuestion({"Are you sure you want to WEIGH IN now? <Y/N>"})) != 'Y') return;
  ShowDayResults();
  gs.dayWeighedIn = true;
  LogDayEnded(DayEnd::kWeighedIn, gs.liveWellWeight);  // less the dead fish's pounds
}

void ShowDayResults() {
  HidePointer();
  SaveArea(kWindowX1, kWindowY1, kWindowX2, kWindowY2, gs.statusScreenSave);
  DrawPanel(kWindowX1, kWindowY1, kWindowX2, kWindowY2, gs.colourWindowFill, gs.colourWindowText);
  SplitLostTime();
  SumLiveWell();
  CountDeadFish();
  DayFigures day;
  day.weighedIn = gs.liveWellWeight;
  day.net = gs.liveWellWeight - gs.deadFish;
  day.explainPenalty = PenaltyExplained();
  DrawResults(day);
  // The weighed-in weight stays in the live-well total: the stringer record reads it there.
  gs.liveWellWeight = day.net;
  ShowPointer();
  WaitToPrint(day);
  HidePointer();
  RestoreArea(kWindowX1, kWindowY1, gs.statusScreenSave);
  ShowPointer();
  if (EarnsRecord(gs.liveWellWeight, gs.stringerRollThreshold)) RecordStringer();
}
