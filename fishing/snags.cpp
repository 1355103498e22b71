// What the lure can catch on while it is reeled in, and the suggestions for novices.
#include "fishing/snags.h"

#include <array>
#include <string>
#include <string_view>

#include "base/format.h"
#include "base/random.h"
#include "boat/angler_log.h"
#include "boat/day_clock.h"
#include "fishing/lure_cell.h"
#include "shell/game_state.h"
#include "tackle/catalogue.h"
#include "ui/message_box.h"
#include "ui/status_fields.h"
#include "ui/tunes.h"

namespace {

// Decides what happens to a lure at the cast cursor while it is reeled in, and gives novices
// advice on baits. CheckSnag prices the current lure, looks up the map cell and runs three tests
// in a fixed order: the partner's hat, the cover, then the shore. The tests share one StepCharge
// and gs.castEndedEarly; each event overwrites the charge, while dollars and lost lures go
// straight into gs and add up. Time and points are booked once, after the last test. The weed,
// stump and shore hints share one counter, which spaces them out.
enum class Hint { kNone, kWeed, kStump };

// One kind of cover: the map characters that stand for it and what a snag there costs. Unused
// message lines are empty and stand at the end.
struct Cover {
  std::string_view mapChars;
  std::array<int, 5> oddsByClass;  // percent, by snag class 0..4
  std::array<std::string_view, 4> lines;
  int seconds;
  // When set, a snag also counts a lost lure and adds its price to the money owed.
  bool lureLost;
  Hint hint;
};

// No map character appears in two rows, so the order of the rows does not matter; a repeated one
// would always find the earlier row.
constexpr Cover kCovers[] = {
    {"STUVWXw",
     {0, 5, 10, 50, 80},
     {"You have hung up your bait on some", "vegetation. There is no way to free",
      "it. You will have to break it off!", ""},
     120,
     true,
     Hint::kWeed},
    {"klnp",
     {0, 0, 10, 30, 50},
     {"Your bait has snagged on a boat", "dock!. It will not come loose so",
      "you take the time to free it.", ""},
     120,
     false,
     Hint::kNone},
    {"[\\]^_",
     {0, 0, 5, 20, 40},
     {"A stump seems to have locked", "onto your lure. It may be tricky",
      "to get the boat close enough to", "free it so you just break it off."},
     60,
     true,
     Hint::kStump},
    {"YZo",
     {0, 0, 10, 30, 50},
     {"Your bait has snagged on a dead", "tree that has blown down. Three",
      "minutes are required to get it", "loose!"},
     180,
     false,
     Hint::kNone},
    {"|",
     {1, 5, 10, 20, 30},
     {"Your line looped around a NO", "WAKE sign. It takes two minutes", "for you to untangle it.",
      ""},
     120,
     false,
     Hint::kNone},
    {"uv}~",
     {2, 2, 2, 2, 2},
     {"Your lure landed too close to", "another boat! Five minutes are",
      "consumed while you gingerly move", "you boat close enough to get it."},
     300,
     false,
     Hint::kNone},
    {"abcdefghij",
     {1, 5, 10, 15, 20},
     {"Your lure has become lodged in some", "rocks. While you attempt to free it,",
      "four minutes are lost.", ""},
     240,
     false,
     Hint::kStump},
};

// The time and points of the step's last event; earlier events of the same step are
// replaced, while the money and lures of every event count.
struct StepCharge {
  int seconds = 0;
  int points = 0;
};

bool IsNovice() {
  return gs.skillLevel == '0';
}

// Relies on gs.lurePrice, which CheckSnag sets before any test runs. A cover snag and a shore snag
// in the same step count two lures.
void LoseLure() {
  ++gs.luresLost;
  gs.dollarsOwed = static_cast<std::int16_t>(gs.dollarsOwed + gs.lurePrice);
}

// Gives nullptr both for a cell without cover and for a character that no row lists.
const Cover* CoverOf(char mapChar) {
  if (mapChar == 0) return nullptr;
  for (const Cover& cover : kCovers) {
    if (cover.mapChars.find(mapChar) != std::string_view::npos) return &cover;
  }
  return nullptr;
}

void ShowLines(const std::array<std::string_view, 4>& lines) {
  int n = 0;
  for (int k = 0; k < 4; ++k) {
    if (!lines[static_cast<std::size_t>(k)].empty()) {
      // gs.messageLines is filled from index 1, hence k + 1; n ends as the number of the last line
      // with text.
      gs.messageLines[k + 1] = lines[static_cast<std::size_t>(k)];
      n = k + 1;
    }
  }
  if (n > 0) ShowMessage();
}

void PartnersHat(StepCharge& charge) {
  ShowMessageLines({"You have hooked your partners hat!", "The anger on his face prompts you to",
                    "offer him a $10 bill to buy a new hat!"});
  gs.dollarsOwed = static_cast<std::int16_t>(gs.dollarsOwed + 10);
  // A later event may replace this minute and these 10 points, but the $10 stays owed.
  charge = {60, -10};
  gs.castEndedEarly = true;
}

void CoverTest(const LureCell& cell, StepCharge& charge) {
  const Cover* cover = CoverOf(cell.mapChar);
  if (cover == nullptr) return;
  // A class outside 0 to 4 counts as 2, which keeps the index inside the odds array: class 7 among
  // weeds gets 10 percent.
  const int snagClass = gs.snagClass >= 0 && gs.snagClass <= 4 ? gs.snagClass : 2;
  // Random(100) gives 0 to 99, so odds of 50 snag on 0 to 49, and odds of 0 never snag.
  if (Random(100) >= cover->oddsByClass[static_cast<std::size_t>(snagClass)]) return;
  ShowLines(cover->lines);
  charge = {cover->seconds, -2};
  gs.castEndedEarly = true;
  if (cover->lureLost) LoseLure();  // the rod keeps its bait: a similar lure is tied on
  if (!IsNovice()) return;
  // Once a hint has been shown, further snags of its kind no longer advance the shared counter.
  if (cover->hint == Hint::kWeed && !gs.suggestionShown1) ShowWeedHint();
  if (cover->hint == Hint::kStump && !gs.suggestionShown2) ShowStumpHint();
}

void ShoreTest(const LureCell& cell, StepCharge& charge) {
  // Depth 0 is land, and also any cell off the map, since LureCellAt leaves the depth at 0 there.
  if (cell.depth != 0) return;
  // Two of the five values, 0 and 1, lose the bait: 40 percent. A bait of class 0 always gets away
  // with the near miss below.
  if (Random(5) < 2 && gs.snagClass > 0) {
    if (gs.soundOn) StartTune(kTuneCrash, 3, 1);
    ShowMessageLines({"You have lost your bait on a SNAG!", "3 minutes of valuable time are lost",
                      "while you tie on another bait",
                      "similar to it. It will cost $" + IntText(gs.lurePrice), "to replace it."});
    charge = {180, -3};
    LoseLure();
    // Losing the bait here also ends the fish formula; a near miss leaves it active.
    gs.fishFormulaActive = false;
  } else {
    ShowMessageLines({"You almost lost your bait in a snag...."});
    charge = {60, -1};
  }
  // Both outcomes end the cast, so a lure over land never passes this test without a charge.
  gs.castEndedEarly = true;
  if (!gs.suggestionShown3) ShowShoreHint();
}

// Every suggestion waits for the fifth qualifying snag, whatever kinds the four before were.
bool SuggestionDue() {
  // Other skill levels leave the counter untouched.
  if (!IsNovice()) return false;
  // One step can count twice, when a novice's lure snags on cover in a cell of depth 0.
  ++gs.suggestionCounter;
  if (gs.suggestionCounter < 5) return false;
  // Starting again from 0 puts four more qualifying snags between this suggestion and the next.
  gs.suggestionCounter = 0;
  return true;
}

void ShowSuggestion(std::initializer_list<std::string_view> lines) {
  ShowMessageLines(lines, BoxCloses::kOnKeyOrClick);
  gs.lastKey = 0;
}

}  // namespace

void CheckSnag() {
  gs.lurePrice = static_cast<std::int16_t>(gs.currentDrawer >= 1 && gs.currentDrawer <= kDrawerCount
                                               ? DrawerInfo(gs.currentDrawer).price
                                               : 0);
  gs.castEndedEarly = false;
  const LureCell cell = LureCellAt(gs.castCursorX, gs.castCursorY);
  StepCharge charge;
  if (gs.castCursorX == gs.castOriginX && gs.castCursorY == gs.castOriginY) PartnersHat(charge);
  CoverTest(cell, charge);
  ShoreTest(cell, charge);
  if (!gs.castEndedEarly) return;
  LogSnag();
  gs.secondsLost = static_cast<std::int16_t>(gs.secondsLost + charge.seconds);
  ChargeAndShowTime(charge.seconds);
  gs.points = static_cast<std::int16_t>(gs.points + charge.points);
  DrawPointsField();
}

void ShowWeedHint() {
  if (!SuggestionDue()) return;
  // Set only when the hint really appears, so a call that comes too early leaves it still to be
  // shown.
  gs.suggestionShown1 = true;
  ShowSuggestion({"SUGGESTION:", "The bait you have selected is not suitable for fishing",
                  "in this type of cover. Try something less likely to snag.",
                  "For surface baits, try a WEEDWALKER or a SUPER FROG",
                  "Other good baits in weedy areas are PLASTIC WORMS, THE RAT or",
                  "a STUMP JUMPER. SPINNERBAITS also work well in lily pads &", "weeds.",
                  "Press any key or CLICK to continue...."});
}

void ShowStumpHint() {
  if (!SuggestionDue()) return;
  gs.suggestionShown2 = true;
  ShowSuggestion({"SUGGESTION:", "The bait you are using is easily snagged when fishing",
                  "in stumps or rocks. Try something less likely to snag.",
                  "For surface baits, try a BURKE SNAKE or a SNAGLESS SALLY",
                  "Other good baits in brush or stumps are PLASTIC WORMS or",
                  "STANLEY JIG, or a FLIPPIN CRAW. SPINNERBAITS also work",
                  "well around stumps or rocks.", "Press any key or CLICK to continue...."});
}

// ShoreTest calls this at every skill level; SuggestionDue holds it back from all but novices.
void ShowShoreHint() {
  if (!SuggestionDue()) return;
  gs.suggestionShown3 = true;
  ShowSuggestion({"SUGGESTION:", "Be more careful where you cast. Any bait will tangle",
                  "when cast onto shore or brush. Some types are much more",
                  "easily snagged and lost than others. Try a GRASS FROG or",
                  "a WEEDLESS SPOON. Of course, it is hard to go wrong with",
                  "a PLASTIC WORM when fishing shallow, snag filled areas.", " ",
                  "Press any key or CLICK to continue...."});
}

// Has no skill test, shared counter or shown flag: it appears on every call, and the caller
// chooses the moment. Clearing gs.badLuckCounter starts that count afresh.
void ShowBadLuckHint() {
  gs.badLuckCounter = 0;
  ShowSuggestion({"SUGGESTION:", "You seem to be having bad luck. How about changing baits",
                  "or trying a different area of the lake? Keep in mind that",
                  "you can rig up all of your rods with a different bait on",
                  "each one. Then you can use a different rod as the type of",
                  "cover you encounter changes. Also, you can add FISH FORMULA",
                  "to your bait which may \"turn on\" less aggressive fish.",
                  "Press any key or CLICK to continue...."});
}
