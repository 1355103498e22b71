// The restore takes back every state the game can be in, and refuses a save file whose
// state disagrees with itself, leaving the file and the running game as they were.
#include <cmath>
#include <functional>

#include "boat/motors.h"
#include "lake/map_window.h"
#include "shell/lake_select.h"
#include "shell/save_game.h"
#include "shell/startup.h"
#include "tests/common/playable_state.h"
#include "tests/crashsafe/crash_safe_fixture.h"
#include "ui/tunes.h"

namespace {

struct RestoreCase {
  const char* name;
  std::function<void(GameState&)> change;
  bool restores;
};

// A state in the middle of a day: an hour and a bit used, two fish in the well, a rod with
// a bait and the outboard's tank partly used.
GameState MidDay() {
  GameState s = PlayableState();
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
                    false},
        // Values that agree with their partners but that play never gives: each once passed
        // the checks and then ended the program at the first screen that showed it.
        // -1.15e20 units, their percentage exactly a hundredth of them in the file's reals.
        RestoreCase{"ABatteryFarBelowEmpty",
                    [](GameState& s) {
                      s.batteryUnits = std::ldexp(-100.0, 60);
                      s.batteryPercent = std::ldexp(-1.0, 60);
                    },
                    false},
        RestoreCase{"ABarometerOfTenBillionBillion", [](GameState& s) { s.barometer = 1e19; },
                    false},
        RestoreCase{"AGasUseThatFillsTheTank", [](GameState& s) { s.gasPerStep = -1e30; }, false},
        RestoreCase{"AFishOfAMillionBillionBillionPounds",
                    [](GameState& s) {
                      s.liveWell[3] = 1e30;
                      s.liveWellCount = 3;
                      s.liveWellWeight = 3.75 + 1e30;
                    },
                    false},
        RestoreCase{"AFishUnderTheLegalLimitKept",
                    [](GameState& s) {
                      s.liveWell[3] = 0.75;
                      s.liveWellCount = 3;
                      s.liveWellWeight = 4.5;
                    },
                    false},
        RestoreCase{"SecondsStillPending", [](GameState& s) { s.pendingSeconds = 120; }, false}),
    [](const ::testing::TestParamInfo<RestoreCase>& info) { return info.param.name; });

// The steps that take the supplies furthest: the battery's last draws and the tank's last
// step leave states whose saves restore.
struct LastDraw {
  const char* name;
  std::function<void(GameState&)> before;
  double units, gallons;  // what is left afterwards
};

class LastDraws : public CrashSafeTest, public ::testing::WithParamInterface<LastDraw> {};

TEST_P(LastDraws, LeaveAStateTheRestoreTakes) {
  gs = MidDay();
  gs.lcdOn = false;
  GetParam().before(gs);
  gs.batteryPercent = gs.batteryUnits / 100;
  TypeAnswers();
  ConsumeEnergy();
  EXPECT_DOUBLE_EQ(gs.batteryUnits, GetParam().units);
  EXPECT_NEAR(gs.gasGallons, GetParam().gallons, 1e-9);
  GameState restored = gs;
  LoadImage(SaveImage(gs), &restored);
  EXPECT_EQ(RestoredStateFault(restored), "");
}

INSTANTIATE_TEST_SUITE_P(
    Supplies, LastDraws,
    ::testing::Values(
        // Anchor down, depth finder and aerator on: the trolling motor's 42 units go first,
        // and the battery-dead sequence switches the rest off before they draw.
        LastDraw{"TrollingWithEverythingOn",
                 [](GameState& s) {
                   s.batteryUnits = 0.5;
                   s.trollingMotorOn = s.lcdOn = s.aeratorOn = true;
                   s.anchorState = "Down";
                 },
                 0.5 - 42, 17.3},
        LastDraw{"TheDepthFindersDraw",
                 [](GameState& s) {
                   s.batteryUnits = 1;
                   s.lcdOn = s.aeratorOn = true;
                 },
                 -1, 17.3},
        // Speed 5 with the anchor down burns twice its 0.06 gallons.
        LastDraw{"TheOutboardsLastStep",
                 [](GameState& s) {
                   s.gasGallons = 0.001;
                   s.outboardRunning = true;
                   s.outboardSpeed = 5;
                   s.gasPerStep = GasPerStepAtSpeed(5);
                   s.anchorState = "Down";
                 },
                 9312, 0.001 - 0.12}),
    [](const ::testing::TestParamInfo<LastDraw>& info) { return info.param.name; });

// States at the far ends of what the restore takes, resumed as a player answering "R"
// resumes them and played through every screen that shows their numbers.
class WidestStates : public CrashSafeTest {
 protected:
  // An open lake with its flag near the north-west corner; rows and columns all water.
  void PutEdgeLake() {
    std::vector<std::string> rows = MapRows('R');
    rows[5][10] = '{';
    PutLake("EDGE.MAP", "EDGE LAKE", rows);
    PutIdentityTranslate();
    PutTiles([](int k, int, int) { return k % 16; });
  }

  // The status screen, the live well, the weather report, the outboard switched twice with
  // two steps after each switch, and a save; an ENTER answers each command's message.
  void PlayRestored(const GameState& saved) {
    PutEdgeLake();
    Put(kSaveFileName, ImageOf(saved));
    Type(
        "R{ENTER}{ENTER}{ENTER}S{ENTER}L{ESC}{ALT-F4}{ENTER}"
        "O{ENTER}D{ENTER}X{ENTER}O{ENTER}A{ENTER}W{ENTER}{ALT-S}{ENTER}{ENTER}");
    InitTunePlayer();
    LoadTiles();
    try {
      SelectLake();
      EnterPlay();
    } catch (const ScriptUsedUp&) {
    }
    EXPECT_EQ(FindText("The saved game file is damaged and cannot be restored."), nullptr);
    EXPECT_NE(FindText("Saving the game....please wait"), nullptr) << "the round was played";
  }

  static GameState Edge(char skill) {
    GameState s = PlayableState();
    s.skillLevel = skill;
    s.lakeFile = "EDGE.MAP";
    s.playerName = "EDGE";
    s.barometerTrend = "S";
    return s;
  }
};

TEST_F(WidestStates, TheHighEndsPlayOn) {
  GameState s = Edge('2');
  s.boatColumn = 74, s.boatRow = 29, s.viewColumn = 42, s.viewRow = 10, s.heading = 'h';
  s.castCursorX = 1315, s.castCursorY = 499, s.castOriginX = 1304, s.castOriginY = 488;
  s.lureDrawnX = 1315, s.lureDrawnY = 499, s.castDistance = 1964;
  s.sideCell1 = {75, 29}, s.sideCell2 = {75, 29};
  for (int slot = 1; slot <= 5; ++slot) s.liveWell[slot] = 18.17;
  s.liveWellCount = 5, s.liveWellWeight = 5 * 18.17, s.fishWeight = 18.17;
  s.fishLanded = 240, s.weightLanded = 240 * 18.17;
  s.windSpeed = 20, s.windDirection = 8, s.skyCode = 6, s.airTemp = 89, s.humidity = 99;
  s.barometer = 30.9, s.waterTemp = 89, s.waterClarity = 6;
  s.gasPerStep = 0.06, s.batteryPerStep = 42, s.outboardSpeed = 5, s.lcdScale = 10;
  s.dollarsOwed = 13190, s.lurePrice = 4, s.castsMade = 720, s.luresLost = 1440;
  s.secondsLost = 22200, s.lostHours = 6, s.lostMinutes = 59, s.citations = 24;
  s.points = 32767, s.castsSinceStep = 32767, s.aeratorSeconds = 32767;
  s.badLuckCounter = 32767, s.refusedMoves = 4, s.suggestionCounter = 4, s.deadFish = 4;
  s.fishFormulaCasts = 7, s.helpTopic = 19, s.pageRecord = 32767, s.snagClass = 4;
  s.selectedRod = 6, s.rods[6] = RodSlot{6, 5, 18, 0};
  s.currentDrawer = 6, s.currentLure = 5, s.currentColour = 18;
  s.elapsedSeconds = 10800, s.clockHours = 3;
  PlayRestored(s);
  EXPECT_NE(FindText("Fish #5 18.17 lbs."), nullptr);
  EXPECT_NE(FindText("Total Weight: 90.85 lbs."), nullptr);
  EXPECT_NE(FindText("Barometer: 30.9S"), nullptr);
  EXPECT_NE(FindText("32767"), nullptr) << "the points field";
}

TEST_F(WidestStates, TheLowEndsPlayOn) {
  GameState s = Edge('0');
  s.castCursorX = -563, s.castCursorY = -163, s.castOriginX = -552, s.castOriginY = -136;
  s.lureDrawnX = -563, s.lureDrawnY = -163;
  s.sideCell1 = {-2, -2}, s.sideCell2 = {-2, -2};
  s.batteryUnits = -42, s.batteryPercent = -0.42, s.lcdOn = false, s.gasGallons = -0.12;
  s.windSpeed = 0, s.windDirection = 1, s.skyCode = 1, s.airTemp = 40, s.humidity = 0;
  s.barometer = 28.0, s.waterTemp = 50, s.waterClarity = 1;
  s.points = -32768, s.castsSinceStep = -32768, s.aeratorSeconds = -32768;
  s.badLuckCounter = -32768, s.lcdScale = 2, s.outboardSpeed = 0;
  s.selectedRod = 1, s.currentDrawer = 0, s.currentLure = 0, s.currentColour = 0;
  PlayRestored(s);
  EXPECT_NE(FindText("-0.4"), nullptr) << "the battery field";
  EXPECT_NE(FindText("-0.1"), nullptr) << "the gas field";
  EXPECT_NE(FindText("-32768"), nullptr) << "the points field";
  EXPECT_NE(FindText("Barometer: 28.0S"), nullptr);
}

}  // namespace
