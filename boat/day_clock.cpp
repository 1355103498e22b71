// The day clock: six hours of game time, counted down by the seconds each action costs; the
// warning at half an hour, the end of the day, the new day on the same lake, and the bottom
// line of the screen.
#include "boat/day_clock.h"

#include <string>

#include "base/upper_case.h"
#include "shell/game_state.h"
#include "ui/draw.h"
#include "ui/message_box.h"
#include "ui/pointer.h"
#include "ui/quit.h"
#include "ui/status_fields.h"

namespace {

void (*dayRanOutCall)() = nullptr;
void (*nextDayBegunCall)() = nullptr;

constexpr int kDaySeconds = 21600;

void ShowTimeField() {
  HidePointer();
  DrawTimeField();
  ShowPointer();
}

// The remaining time runs as a clock of its own beside elapsedSeconds.
void CountClockDown(int seconds) {
  for (int i = 0; i < seconds; ++i) {
    if (--gs.clockSeconds < 0) {
      gs.clockSeconds = 59;
      if (--gs.clockMinutes < 0) {
        gs.clockMinutes = 59;
        --gs.clockHours;
      }
    }
  }
}

void SetClock(int hours) {
  gs.clockHours = static_cast<std::int16_t>(hours);
  gs.clockMinutes = 0;
  gs.clockSeconds = 0;
}

// The day ran out: the catch is lost, and the player may quit or fish on the same lake. The
// action that used up the time still finishes after this returns.
void EndOfDay() {
  if (dayRanOutCall != nullptr) dayRanOutCall();  // with the live well it loses now
  ShowMessageLines({"Sorry...you have run out of time to fish.",
                    "Next time, try to get your fish weighed", "in before the time has expired!"},
                   BoxCloses::kAfterSevenSeconds);
  FlushKeys();
  for (double& slot : gs.liveWell) slot = 0.0;
  gs.liveWellWeight = 0.0;
  SetClock(0);
  ShowTimeField();
  const char answer =
      AskQuestion({"Press Q to QUIT, any other key", "to fish again on the same lake.",
                   "After this message clears, you", "can change lakes by pressing ALT-L.",
                   "To change SKILL levels, you must", "quit then restart the game."});
  if (UpperCase(answer) == 'Q') QuitGame();
  NewDayOnSameLake();
}

const char* SkillName(char skill) {
  switch (skill) {
    case '1':
      return "INTERMEDIATE";
    case '2':
      return "PRO";
    default:
      return "NOVICE";
  }
}

}  // namespace

void ChargeTime() {
  const int seconds = gs.pendingSeconds;
  gs.elapsedSeconds = static_cast<std::int16_t>(gs.elapsedSeconds + seconds);
  if (gs.aeratorOn) gs.aeratorSeconds = static_cast<std::int16_t>(gs.aeratorSeconds + seconds);
  CountClockDown(seconds);
  gs.pendingSeconds = 0;
  gs.rotating = false;
  if (gs.elapsedSeconds >= kDaySeconds) return EndOfDay();
  // The first charge that leaves 30:59 or less brings the warning, once a day.
  if (gs.clockHours <= 0 && gs.clockMinutes <= 30 && !gs.halfHourWarned) {
    ShowMessageLines({"WARNING...less than 30 minutes left!"});
    gs.halfHourWarned = true;
  }
}

void ChargeAndShowTime(int seconds) {
  gs.pendingSeconds = static_cast<std::int16_t>(seconds);
  ChargeTime();
  ShowTimeField();
}

// Only the clock, the supplies and the day's tallies start again: the boat, its equipment,
// the lake, its fish and its weather stay as they were.
void NewDayOnSameLake() {
  gs.elapsedSeconds = 0;
  gs.points = 0;
  gs.deadFish = 0;
  gs.lostHours = 0;
  gs.lostMinutes = 0;
  gs.secondsLost = 0;
  gs.dollarsOwed = 0;
  gs.citations = 0;
  gs.disqualified = false;  // a disqualification lasts its own day
  gs.liveWellCount = 0;
  gs.luresLost = 0;
  gs.weightLanded = 0.0;
  gs.fishLanded = 0;
  gs.castsMade = 0;
  SetClock(6);
  gs.gasGallons = 20.0;
  gs.batteryUnits = 10000.0;
  gs.batteryPercent = 100.0;
  HidePointer();
  DrawTimeField();
  DrawBatteryField();
  DrawGasField();
  DrawPointsField();
  ShowPointer();
  gs.halfHourWarned = false;
  if (nextDayBegunCall != nullptr) nextDayBegunCall();
}

void DrawBottomLine() {
  const int height = gs.screenMaxY + 1;
  const int textY = height - 10;
  HidePointer();
  FillBox(0, height - 14, gs.screenMaxX, gs.screenMaxY, 7);
  if (gs.castModeActive) {
    const char* hints = gs.mouseInUse ? "MOUSE moves cast   LFT button to cast   RGT button exits"
                                      : "Arrows move cast   SPACE make cast   ESC to exit";
    TextAt(1, textY, 4, hints);
  } else {
    TextAt(5, textY, 8, std::string("SKILL: ") + SkillName(gs.skillLevel));
    TextAt(240, textY, 8, gs.lakeName.str());
    TextAt(440, textY, 8, "Finwater version 1.3");
  }
  ShowPointer();
}

void SetDayRunOutCalls(void (*ranOut)(), void (*nextDayBegun)()) {
  dayRanOutCall = ranOut;
  nextDayBegunCall = nextDayBegun;
}
