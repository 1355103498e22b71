// The restore takes back every state the game can be in, and refuses a save file whose
// state disagrees with itself, leaving the file and the running game as they were.
#include <functional>

#include "shell/save_game.h"
#include "tests/crashsafe/crash_safe_fixture.h"

namespace {

struct RestoreCase {
  const char* name;
  std::function<void(GameState&)> change;
  bool restores;
};

// A state in the middle of a day: an hour and a bit used, two fish in the well, a rod with
// a bait and the outboard's tank partly used.
GameState MidDay() {
  GameState s;
  s.skillLevel = '1';
  s.elapsedSeconds = 3725;  // 1:02:05 used, 4:57:55 left
  s.clockHours = 4;
  s.clockMinutes = 57;
  s.clockSeconds = 55;
  s.liveWell[1] = 2.5;
  s.liveWell[3] = 1.25;
  s.liveWellCount = 2;
  s.liveWellWeight = 3.75;
  s.gasGallons = 17.3;
  s.batteryUnits = 9312.0;
  s.batteryPercent = 93.12;
  s.rods[2] = RodSlot{3, 4, 5, 0};
  s.selectedRod = 2;
  s.currentDrawer = 3;
  s.currentLure = 4;
  s.currentColour = 5;
  s.boatColumn = 30;
  s.boatRow = 12;
  s.viewColumn = 20;
  s.viewRow = 5;
  return s;
}

class RestoreValidation : public CrashSafeTest,
                          public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreValidation, TakesBackOnlyStatesTheGameCanBeIn) {
  GameState saved = MidDay();
  GetParam().change(saved);
  const std::string image = ImageOf(saved);
  Put(kSaveFileName, image);
  gs.playerName = "THIS RUN";
  TypeAnswers();
  EXPECT_EQ(RestoreGame(), GetParam().restores);
  EXPECT_EQ(Get(kSaveFileName), image);
  if (GetParam().restores) {
    EXPECT_EQ(gs.elapsedSeconds, saved.elapsedSeconds);
    EXPECT_EQ(gs.currentLure, saved.currentLure);
  } else {
    EXPECT_EQ(gs.playerName, "THIS RUN");
    EXPECT_NE(FindText("The saved game file is damaged and cannot be restored."), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(
    States, RestoreValidation,
    ::testing::Values(
        RestoreCase{"MidDay", [](GameState&) {}, true},
        // A rod without bait taken in hand leaves no current lure or colour.
        RestoreCase{"NoBaitInHand",
                    [](GameState& s) {
                      s.selectedRod = 1;
                      s.currentDrawer = 0;
                      s.currentLure = 0;
                      s.currentColour = 0;
                    },
                    true},
        // ESC in the tackle box keeps the browsed drawer with the old lure and colour.
        RestoreCase{"BrowsedDrawer", [](GameState& s) { s.currentDrawer = 6; }, true},
        RestoreCase{"DeadBatteryDrainedOn",
                    [](GameState& s) {
                      s.batteryUnits = -40.0;
                      s.batteryPercent = -0.4;
                    },
                    true},
        RestoreCase{"ClockDisagreesWithSecondsUsed", [](GameState& s) { s.clockHours = 5; }, false},
        RestoreCase{"SecondsUsedBeyondTheDay",
                    [](GameState& s) {
                      s.elapsedSeconds = 30000;
                      s.clockHours = -3;
                    },
                    false},
        RestoreCase{"MinutesPastSixty", [](GameState& s) { s.clockMinutes = 75; }, false},
        RestoreCase{"CountWithoutFish", [](GameState& s) { s.liveWellCount = 3; }, false},
        RestoreCase{"WeightNotTheSlotsSum", [](GameState& s) { s.liveWellWeight = 9.0; }, false},
        RestoreCase{"BatteryPercentNotItsUnits", [](GameState& s) { s.batteryPercent = 50.0; },
                    false},
        RestoreCase{"MoreGasThanTheTank", [](GameState& s) { s.gasGallons = 45.0; }, false},
        RestoreCase{"ARodsBaitOutsideItsDrawer",
                    [](GameState& s) {
                      s.rods[4] = RodSlot{5, 0, 0, 0};
                    },
                    false}),
    [](const ::testing::TestParamInfo<RestoreCase>& info) { return info.param.name; });

}  // namespace
