// The strike test, the fight with its outcomes, the weight of a fish and Fish Formula.
#include "fishing/fight.h"

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/format.h"
#include "base/random.h"
#include "boat/angler_log.h"
#include "boat/day_clock.h"
#include "boat/drift.h"
#include "fishing/honor_rolls.h"
#include "fishing/live_well.h"
#include "fishing/lure_cell.h"
#include "lake/map_window.h"
#include "platform/clock.h"
#include "shell/game_state.h"
#include "tackle/catalogue.h"
#include "ui/draw.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "ui/status_fields.h"
#include "ui/tunes.h"

namespace {

// How choosy the fish are, by skill level '0' novice, '1' intermediate, '2' PRO. A
// tolerance of -1 means the test is not made.
struct Choosiness {
  int gateOdds;  // a fish is looked at 1 time in this many
  int colourTolerance;
  int lureTolerance;
  int drawerTolerance;
  bool formulaWorks;
};
constexpr Choosiness kNovice = {3, 2, -1, -1, false};
constexpr Choosiness kIntermediate = {4, 1, 1, 2, true};
constexpr Choosiness kPro = {4, 0, 0, 0, true};

const Choosiness& ChoosinessOfSkill() {
  if (gs.skillLevel == '1') return kIntermediate;
  if (gs.skillLevel == '2') return kPro;
  return kNovice;
}

bool Near(int a, int b, int tolerance) {
  return tolerance >= 0 && std::abs(a - b) <= tolerance;
}

// Each fish that passes its gate may set or clear the cell's one shared flag, so the last
// of them has the final word (deliberately: a fish that dislikes the drawer cancels the
// strike of an earlier fish).
void TestOneFish(int column, int row, int slot, const Choosiness& skill) {
  if (Random(skill.gateOdds) != 0) return;
  const int threshold = skill.formulaWorks && gs.fishFormulaActive ? 7 : 8;
  if (gs.fishAggression.at(column, row, slot) > threshold) gs.fishOn = true;
  if (Near(gs.currentColour, gs.fishColour.at(column, row, slot), skill.colourTolerance))
    gs.fishOn = true;
  if (Near(gs.currentLure, gs.fishLure.at(column, row, slot), skill.lureTolerance))
    gs.fishOn = true;
  if (skill.drawerTolerance >= 0 &&
      !Near(gs.currentDrawer, gs.fishDrawer.at(column, row, slot), skill.drawerTolerance))
    gs.fishOn = false;
}

// The splash sequences, drawn from the tile set.
constexpr std::array<std::array<int, 3>, 10> kSplashFrames = {{
    {105, 106, 107},
    {108, 109, 110},
    {113, 111, 0},
    {112, 0, 0},
    {105, 107, 0},
    {108, 111, 0},
    {110, 113, 0},
    {113, 108, 0},
    {113, 110, 0},
    {113, 0, 0},
}};

void Splash(int x, int y) {
  const auto& frames = kSplashFrames[static_cast<std::size_t>(Random(10))];
  HidePointer();
  gfx::Image under;
  SaveArea(x - 8, y - 8, x + 8, y + 8, under);
  bool first = true;
  for (int tile : frames) {
    if (tile == 0) break;
    if (!first) clk::Delay(100);
    first = false;
    DrawTile(tile, x - 8, y - 8, gfx::kOrPut);
    clk::Delay(200);
    gfx::PutImage(x - 8, y - 8, under, gfx::kCopyPut);
  }
  ShowPointer();
}

constexpr int kFrogDrawer = 3;
constexpr int kFrogLure = 24;

bool FrogOnTheLine() {
  return gs.currentDrawer == kFrogDrawer && gs.currentLure == kFrogLure;
}

void LoseFrogLeg() {
  ChargeAndShowTime(180);
  gs.lurePrice = static_cast<std::int16_t>(DrawerInfo(kFrogDrawer).price);
  gs.dollarsOwed = static_cast<std::int16_t>(gs.dollarsOwed + gs.lurePrice);
  ++gs.luresLost;
  gs.secondsLost = static_cast<std::int16_t>(gs.secondsLost + 180);
}

void AddPoints(int change) {
  gs.points = static_cast<std::int16_t>(gs.points + change);
  DrawPointsField();
}

constexpr std::string_view kLostLines[7] = {
    "The fish jumped and threw the bait!",
    "The hook was not set well, and pulled free!",
    "The fish got off after a brief struggle!",
    "It is a Northern Pike! The fish does not count!",
    "The fish you hooked was a PICKEREL!",
    "The fish was a large CRAPPIE! It will not help.",
    "It is a BOWFIN! Your lure has been mangled!",
};

void LoseFish(int r) {
  gs.messageLines[1] = kLostLines[r];
  if (r == 3 && FrogOnTheLine()) {
    gs.messageLines[2] = "The pike chomped one of the legs off your frog!";
    gs.messageLines[3] = "You will have to replace it. 3 Minutes are lost.";
    LoseFrogLeg();
  } else if (r == 4 && FrogOnTheLine()) {
    gs.messageLines[2] = "The pickerel bit a leg off your frog!";
    gs.messageLines[3] = "3 Minutes are lost while you tie on a new one.";
    LoseFrogLeg();
  }
  ShowMessage();
  ChargeAndShowTime(30);
  AddPoints(-1);
}

// A light line breaks under a fish heavier than it is rated for; 6.0 lb on the 6 lb line
// still comes in.
bool LineTooLight() {
  return (gs.selectedRod == 5 && gs.fishWeight > 6.0) ||
         (gs.selectedRod == 6 && gs.fishWeight > 8.0);
}

void FishGetsAway() {
  if (Random(2) != 0) return;  // it slips away without a word
  ShowMessageLines({"The fish was heavy and snapped your line!"});
  ChargeAndShowTime(60);
  AddPoints(-5);
  gs.fishWeight = 0;
}

std::string_view LandingLine(int r) {
  if (r <= 19) return "You got him!";
  if (r <= 26) return "After an wild fight you landed the fish!";
  return "This fish was a fighter, but you got him!";
}

struct Comment {
  double above;
  std::string_view text;
};
constexpr Comment kComments[] = {
    {15.0, "A once in a lifetime fish!!"},
    {13.0, "A money fish for sure!!"},
    {11.0, "A fish to brag about!!"},
    {10.0, "It is a real LUNKER!"},
    {8.0, "A wall-hanger for most people!"},
    {6.0, "This should help your standings!"},
    {4.0, "A decent fish!"},
    {3.0, "Not a bad fish!"},
};

std::string_view CommentFor(double weight) {
  for (const Comment& comment : kComments) {
    if (weight > comment.above) return comment.text;
  }
  return "";
}

constexpr int kPointsByPound[19] = {1,  2,  3,  4,  6,   8,   10,  15,  20,  25,
                                    30, 40, 50, 75, 100, 150, 200, 300, 1000};

void LandFish(int r, const LureCell& cell) {
  const double weight = gs.fishWeight;
  gs.messageLines[1] = LandingLine(r);
  gs.messageLines[2] = "The fish weighs " + FormatFixed(weight, 2) + " lbs.";
  gs.messageLines[3] = CommentFor(weight);
  if (weight < 8.0 && Random(20) == 0) gs.messageLines[4] = "It is a SMALLMOUTH!";
  ShowMessage();
  gs.points = static_cast<std::int16_t>(gs.points + FishPoints(weight));
  ChargeAndShowTime(60);
  DrawPointsField();
  ++gs.fishLanded;
  gs.weightLanded += weight;
  LogFishLanded({cell.onMap, cell.column, cell.row, cell.depth, cell.mapChar}, weight,
                AdmissionOf(weight));
  AdmitFish();
  // A fish under the legal limit goes back into the lake: it was never kept, so it is no
  // record, however light the roll's tenth entry.
  if (weight >= kLegalLimit && EarnsRecord(weight, gs.fishRollThreshold)) AwardCertificate();
}

// Whole pounds of a new fish: most fish are small, a few classes reach further.
int WholePounds() {
  const int s = Random(21);
  if (s <= 8 || s == 12 || s == 13 || s == 16) return Random(2);
  if (s <= 11 || s == 18) return Random(3);
  if (s <= 15 || s == 19) return Random(5);
  if (s == 17) return Random(7);
  const int j = Random(1000);
  if (j == 777) return Random(16);
  if (j == 444) return Random(18);
  return Random(9);
}

}  // namespace

int FishPoints(double weight) {
  long pounds = RoundToWhole(weight);
  if (pounds < 0) pounds = 0;
  if (pounds > 18) pounds = 18;
  return kPointsByPound[pounds];
}

void TestStrike(int column, int row) {
  gs.fishOn = false;
  if (!InsideLake(column, row)) return;
  const Choosiness& skill = ChoosinessOfSkill();
  const int count = gs.fishCount.at(column, row) < 3 ? gs.fishCount.at(column, row) : 3;
  for (int slot = 0; slot < count; ++slot) TestOneFish(column, row, slot, skill);
}

void FightFish(int x, int y) {
  gs.badLuckCounter = 0;
  if (gs.soundOn) StartTune(kTuneFishOn, 3, 1);
  Splash(x, y);
  const LureCell cell = LureCellAt(x, y);
  // The fish leaves the lake whatever happens next.
  if (cell.onMap && cell.fishCount > 0) --gs.fishCount.at(cell.column, cell.row);
  FlashMessage("    FISH ON !!!");
  const int r = Random(40);
  if (r < 7) {
    LoseFish(r);
    return;
  }
  WeighFish();
  if (LineTooLight()) {
    FishGetsAway();
    return;
  }
  LandFish(r, cell);
}

void WeighFish() {
  const int pounds = WholePounds();
  const int hundredths = Random(100);
  // The last fish's weight adds a little to the hundredths (deliberately).
  gs.fishWeight = (hundredths + gs.fishWeight) / 100 + pounds;
  if (gs.fishWeight < 0.5) gs.fishWeight = 0.5;
}

void AddFishFormula() {
  if (gs.rodText == "No Rod Selected") {
    ShowMessageLines({"You have not selected a rod to use...."});
    return;
  }
  if (gs.lureName == "No Bait") {
    ShowMessageLines({"This rod has no bait attached!"});
    return;
  }
  ShowMessageLines({"Adding shot of Fish Formula...."});
  gs.fishFormulaActive = true;
  ChargeAndShowTime(10);
  gs.fishFormulaCasts = 7;  // also when it was already working
}
