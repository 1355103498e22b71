// What the boat runs into after a step: shallow water, rocks, stumps, docks, other boats,
// the floating NO WAKE sign and submerged logs, each with the "CRUNCH!" shake.
#include "boat/hazards.h"

#include <array>
#include <string>
#include <string_view>

#include "base/random.h"
#include "boat/day_clock.h"
#include "lake/lake_file.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "shell/game_state.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "ui/status_fields.h"
#include "ui/tunes.h"

namespace {

constexpr int kMinute = 60;

// One to ten minutes, in seconds.
int DrawMinutes() {
  return (Random(10) + 1) * kMinute;
}

// What of a hazard's cost comes after its time is charged. It matters only when the charge
// ends the day: whatever comes after counts against the new day.
enum class AfterCharge { kNothing, kPoints, kTotalsAndPoints };

// How a hazard's cost lands: the time and dollars go to the day's totals, the points are
// taken away, and the time is charged.
struct Cost {
  int seconds = 0;
  int points = 0;
  int dollars = 0;
  AfterCharge after = AfterCharge::kNothing;
};

void SubtractPoints(int points) {
  gs.points = static_cast<std::int16_t>(gs.points - points);
  HidePointer();
  DrawPointsField();
  ShowPointer();
}

void ShowTime() {
  HidePointer();
  DrawTimeField();
  ShowPointer();
}

void AddToTotals(const Cost& cost) {
  gs.secondsLost = static_cast<std::int16_t>(gs.secondsLost + cost.seconds);
  gs.dollarsOwed = static_cast<std::int16_t>(gs.dollarsOwed + cost.dollars);
}

void Pay(const Cost& cost) {
  if (cost.after != AfterCharge::kTotalsAndPoints) AddToTotals(cost);
  if (cost.after == AfterCharge::kNothing) SubtractPoints(cost.points);
  gs.pendingSeconds = static_cast<std::int16_t>(cost.seconds);
  ChargeTime();
  if (cost.after == AfterCharge::kTotalsAndPoints) AddToTotals(cost);
  if (cost.after != AfterCharge::kNothing) SubtractPoints(cost.points);
}

using Message = std::array<std::string_view, 4>;  // unused lines stay empty

void ShowWaitingForKey(const Message& message) {
  int k = 1;
  for (std::string_view line : message) gs.messageLines[k++] = line;
  ShowMessage(BoxCloses::kOnKey);
}

// Every hazard starts the same way: the shake, the boat stuck, the explanation.
void Strike(const Message& message) {
  CrunchEffect();
  gs.stuck = true;
  ShowWaitingForKey(message);
}

void RunAground() {
  const int seconds = DrawMinutes();
  Strike({"You have RUN AGROUND!",
          "This accident costs you " + std::to_string(seconds / kMinute) + " Minutes"});
  Pay({seconds, 5, 0, AfterCharge::kPoints});
}

void BreakPropeller() {
  Strike({"You have hit some ROCKS!", "Your prop has been broken, and",
          "you have no spare. Now you cannot", "use the outboard motor!"});
  gs.outboardRunning = false;
  StartTune(kTuneStop, 1, 1);  // the engine hum stops with the motor
  gs.propIntact = false;
  ShowWaitingForKey({"This mistake will cost you $200", "to repair and you lose 10 minutes",
                     "while you regain your composure...."});
  // The repair is charged first and then totalled, so a charge that ends the day leaves
  // the $200, the ten minutes and the points to the new day.
  Pay({10 * kMinute, 25, 200, AfterCharge::kTotalsAndPoints});
  ShowTime();
}

void HitRocksSlowly() {
  int seconds = DrawMinutes();
  if (seconds == 9 * kMinute) {
    // Deliberately a draw of nine minutes, not a tenth of its own: one strike in ten.
    seconds = 30 * kMinute;
    Strike({"You have struck some ROCKS! You waste", "30 minutes of fishing time doing a",
            "hasty repair job. It will cost $100", "to fix it right later."});
    Pay({seconds, 5, 100});
    return;
  }
  Strike({"You have hit some ROCKS!", "Although no damage was done, you",
          "lose " + std::to_string(seconds / kMinute) + " minutes."});
  Pay({seconds, 5, 0});
}

bool IsRock(char c) {
  return c >= 'a' && c <= 'j';
}
bool IsStump(char c) {
  return c >= '[' && c <= '_';
}
bool IsDock(char c) {
  return c == 'k' || c == 'l' || c == 'p';
}
bool IsOtherBoat(char c) {
  return c == 'u' || c == 'v' || c == '}' || c == '~';
}
bool IsNoWakeSign(char c) {
  return c == '|';
}
bool IsLog(char c) {
  return c == 'Y' || c == 'Z';
}

// The hazards with fixed costs, in the order they are tested after the rocks.
struct FixedHazard {
  bool (*test)(char);
  Cost cost;
  Message message;
};

const FixedHazard kFixedHazards[] = {
    {IsStump,
     {5 * kMinute, 5, 0},
     {"You have struck a STUMP!", "5 minutes of fishing time is lost",
      "while you extract your boat."}},
    {IsDock,
     {10 * kMinute, 5, 75},
     {"Your boat hits a BOAT DOCK! The owner", "is irate! It costs you $75 and you lose",
      "10 minutes while you argue over the damage", "to the dock."}},
    {IsOtherBoat,
     {10 * kMinute, 5, 50},
     {"You have run into ANOTHER BOAT!", "10 Minutes are lost while you pay $50",
      "to the owner of the boat for the damage."}},
    {IsNoWakeSign,
     {5 * kMinute, 5, 0},
     {"You have run into a floating sign", "that reads \"NO WAKE\". Aside from a scratch",
      "or two there is no damage. 5 minutes are lost!"}},
    {IsLog,
     {5 * kMinute, 5, 0},
     {"You have struck a submerged LOG!", "Nothing appears to be damaged, but you",
      "lose 5 minutes fishing time checking your boat"}},
};

// The whole screen, shifted 16 pixels to the left, onto the second page, with the word.
void PrepareShakenPage() {
  const gfx::ViewPort saved = gfx::GetViewSettings();
  const int activePage = gfx::GetActivePage();
  gfx::SetViewPort(0, 0, gfx::kWidth - 1, gfx::kHeight - 1, true);
  gfx::SetActivePage(gfx::GetVisualPage());
  gfx::Image screen;
  gfx::GetImage(16, 0, gfx::kWidth - 1, gfx::kHeight - 1, screen);
  gfx::SetActivePage(1);
  gfx::PutImage(0, 0, screen, gfx::kCopyPut);
  gfx::SetColor(15);
  gfx::SetTextJustify(gfx::kLeftText, gfx::kTopText);
  gfx::SetTextStyle(gfx::kTriplexFont, gfx::kHorizDir, 8);
  gfx::OutTextXY(20, 50, "CRUNCH!");
  gfx::OutTextXY(21, 49, "CRUNCH!");
  gfx::OutTextXY(22, 58, "CRUNCH!");
  gfx::SetTextStyle(gfx::kDefaultFont, gfx::kHorizDir, 1);
  gfx::SetActivePage(activePage);
  gfx::SetViewPort(saved.x1, saved.y1, saved.x2, saved.y2, saved.clip);
}

}  // namespace

void CrunchEffect() {
  PrepareShakenPage();
  if (gs.soundOn) StartTune(kTuneCrash, 3, 1);
  for (int i = 0; i < 15; ++i) {
    gfx::SetVisualPage(1);
    clk::Delay(20);
    gfx::SetVisualPage(0);
    clk::Delay(20);
  }
}

bool IsHazardChar(char c) {
  if (IsRock(c)) return true;
  for (const FixedHazard& hazard : kFixedHazards)
    if (hazard.test(c)) return true;
  return false;
}

void CheckHazards() {
  const int c = gs.boatColumn;
  const int r = gs.boatRow;
  const char ch = MapChar(c, r);
  if (InsideLake(c, r) && gs.depth.at(c, r) == 0) RunAground();
  if (IsRock(ch)) {
    if (gs.outboardRunning && gs.outboardSpeed == 5) {
      BreakPropeller();
      return;  // a broken propeller ends the checks
    }
    HitRocksSlowly();
  }
  for (const FixedHazard& hazard : kFixedHazards) {
    if (!hazard.test(ch)) continue;
    Strike(hazard.message);
    Pay(hazard.cost);
  }
  ShowTime();
}
