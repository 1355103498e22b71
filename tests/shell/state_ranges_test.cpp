// The restore's table of ranges: a row for every numeric field, the states play leaves
// taken, and the lines drawn where the game's rules draw them.
#include "shell/state_ranges.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "shell/game_state_image.h"
#include "shell/save_game.h"
#include "tests/common/playable_state.h"

namespace {

// Through the save image, so the file's six-byte reals round the values as a save does.
std::string FaultAfterSave(const GameState& s) {
  // The check sees the values as they come back from the image, so a limit has to allow for the
  // rounding of reals such as -0.12 or 18.17.
  GameState restored = s;
  LoadImage(SaveImage(s), &restored);
  return RestoredStateFault(restored);
}

TEST(RangeTable, HasARowForEveryNumericFieldAndNoOther) {
  EXPECT_EQ(RangeTableGaps(), std::vector<std::string>{});
}

TEST(RangeTable, TakesAStateOfPlayAndSaysWhatItRefuses) {
  GameState s = PlayableState();
  EXPECT_EQ(FaultAfterSave(s), "");
  // This goes straight to the range check without a save, so the message shows the value exactly
  // as it was set.
  s.barometer = 1e19;
  EXPECT_EQ(FirstFieldOutOfRange(s), "barometer is 1e+19, not 28..30.9");
}

// Units and percent move together, 10000 units being 100 percent and -42 units -0.42, so a fault
// at an edge cannot come from the two disagreeing.
void SetBattery(GameState& s, double units) {
  s.batteryUnits = units;
  s.batteryPercent = units / 100;
}
// One fish in slot 2, with the count and the total weight made to match it, so that only the
// weight itself is put to the test.
void SetFish(GameState& s, double pounds) {
  s.liveWell[2] = pounds;
  s.liveWellCount = 1;
  s.liveWellWeight = pounds;
}

struct Edge {
  const char* name;
  std::function<void(GameState&, double)> set;
  // The last value that must be taken and a value just beyond it that must be refused.
  double inside, outside;
};

const Edge kEdges[] = {
    {"a battery drained past empty", SetBattery, -42, -42.5},
    {"a full battery", SetBattery, 10000, 10000.5},
    {"a tank run below empty", [](GameState& s, double v) { s.gasGallons = v; }, -0.12, -0.125},
    {"a full tank", [](GameState& s, double v) { s.gasGallons = v; }, 20, 20.05},
    {"gas a step", [](GameState& s, double v) { s.gasPerStep = v; }, 0.06, 0.07},
    {"a low barometer", [](GameState& s, double v) { s.barometer = v; }, 28.0, 27.9},
    {"a high barometer", [](GameState& s, double v) { s.barometer = v; }, 30.9, 31.0},
    {"wind from the north-west", [](GameState& s, double v) { s.windDirection = v; }, 8, 9},
    {"wind from the north", [](GameState& s, double v) { s.windDirection = v; }, 1, 0},
    {"warm water", [](GameState& s, double v) { s.waterTemp = v; }, 89, 90},
    {"the heaviest fish", [](GameState& s, double v) { s.fishWeight = v; }, 18.17, 18.2},
    {"the heaviest fish kept", SetFish, 18.17, 18.2},
    {"a day's expenses", [](GameState& s, double v) { s.dollarsOwed = v; }, 13190, 13191},
    {"money paid back", [](GameState& s, double v) { s.dollarsOwed = v; }, 0, -1},
    {"a day's casts", [](GameState& s, double v) { s.castsMade = v; }, 720, 721},
    {"a day's time lost", [](GameState& s, double v) { s.secondsLost = v; }, 22200, 22201},
    {"a day's citations", [](GameState& s, double v) { s.citations = v; }, 24, 25},
    {"the cursor far west", [](GameState& s, double v) { s.castCursorX = v; }, -563, -564},
    {"the cursor far east", [](GameState& s, double v) { s.castCursorX = v; }, 1315, 1316},
    {"seconds pending", [](GameState& s, double v) { s.pendingSeconds = v; }, 0, 1},
    {"the outboard's speed", [](GameState& s, double v) { s.outboardSpeed = v; }, 5, 6},
    {"the mouse's buttons", [](GameState& s, double v) { s.mouseButtons = v; }, 7, 8},
    {"the graphics driver", [](GameState& s, double v) { s.graphDriver = v; }, 3, 4},
};

TEST(RangeTable, TakesEachEdgeAndRefusesTheValueJustPastIt) {
  for (const Edge& edge : kEdges) {
    // A fresh state for each row keeps the refused value of one edge from spoiling the next.
    GameState s = PlayableState();
    edge.set(s, edge.inside);
    EXPECT_EQ(FaultAfterSave(s), "") << edge.name;
    edge.set(s, edge.outside);
    // Any fault counts here, whichever field it names, so the inside value passing first is what
    // ties the refusal to this edge.
    EXPECT_NE(FaultAfterSave(s), "") << edge.name;
  }
}

// A save file's reals cannot hold them, but a state can: the check never lets one through.
TEST(RangeTable, RefusesEveryRealThatIsNoNumber) {
  const std::function<void(GameState&, double)> setters[] = {
      [](GameState& s, double v) { s.gasGallons = v; },
      [](GameState& s, double v) { s.barometer = v; },
      [](GameState& s, double v) { s.fishRollThreshold = v; },
      SetFish,
  };
  for (const auto& set : setters) {
    // Every ordered comparison with a NaN is false, so a test written as "below the low end or
    // above the high end" would let it through; a value has to be shown to lie inside its range.
    for (double value :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()}) {
      GameState s = PlayableState();
      set(s, value);
      EXPECT_NE(FirstFieldOutOfRange(s), "") << value;
    }
  }
}

}  // namespace
