// The boat on a lake whose flag stands in the woods and whose only open water lies at its
// east end, columns 50..74 of rows 2..4 (the end-to-end cases' eastend.map): the day starts
// on the last open-water cell, (74, 4), far outside the window drawn at the origin.
#include <algorithm>
#include <filesystem>
#include <string>

#include "boat/movement.h"
#include "lake/depths.h"
#include "lake/lake_file.h"
#include "shell/game_state.h"
#include "shell/main_loop.h"
#include "shell/save_game.h"
#include "tests/common/playable_state.h"
#include "tests/common/scratch_current_dir.h"
#include "tests/ui/scripted_screen.h"

namespace {

constexpr const char* kMapEnd = "You have reached the end of the map.";
constexpr const char* kDamaged = "The saved game file is damaged and cannot be restored.";

class EastEndLake : public ScriptedScreen, protected ScratchCurrentDir {
 protected:
  void SetUp() override {
    ScriptedScreen::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterScratchDir("eastend"));
    gs = PlayableState();
    std::filesystem::copy_file(std::string(FW_E2E_FIXTURES) + "/eastend.map", "eastend.map");
    LoadLake("eastend.map", false);
    GenerateDepths();
    LocateWeighInFlag();
    gs.skillLevel = '1';
    ASSERT_EQ(gs.weighInColumn, 20);
    ASSERT_EQ(gs.weighInRow, 5);
  }
  void TearDown() override {
    LeaveScratchDir();
    ScriptedScreen::TearDown();
  }

  bool Shown(const std::string& text) const {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const DrawnText& t) { return t.text == text; });
  }
};

// The view comes over the boat for nothing: the ten seconds are the depth finder's, which
// every day switches off.
TEST_F(EastEndLake, TheDayStartsWithTheViewOverTheBoat) {
  DayStart();
  EXPECT_EQ(gs.boatColumn, 74);
  EXPECT_EQ(gs.boatRow, 4);
  EXPECT_EQ(gs.viewColumn, 42);
  EXPECT_EQ(gs.viewRow, 0);
  EXPECT_EQ(gs.heading, 'a');
  EXPECT_EQ(gs.elapsedSeconds, 10);
}

TEST_F(EastEndLake, EastIsRefusedAtTheMapsEndAndTheSaveMadeThereRestores) {
  DayStart();
  gs.paddling = true;
  const int used = gs.elapsedSeconds;
  MoveInDirection('D');
  EXPECT_TRUE(Shown(kMapEnd));
  EXPECT_EQ(gs.boatColumn, 74);
  EXPECT_EQ(gs.elapsedSeconds, used) << "a refused move costs nothing";
  SaveGame();
  gs = GameState{};
  ASSERT_TRUE(RestoreGame());
  EXPECT_FALSE(Shown(kDamaged));
  EXPECT_EQ(gs.boatColumn, 74);
  EXPECT_EQ(gs.boatRow, 4);
  EXPECT_EQ(gs.viewColumn, 42);
}

// A game saved before the view followed the boat can hold a boat outside the window; it
// comes back with the view over the boat, so the view's edge keeps it on the map again.
TEST_F(EastEndLake, AGameSavedWithTheBoatOutsideTheWindowComesBackWithTheViewOverIt) {
  DayStart();
  gs.viewColumn = 0;
  SaveGame();
  gs = GameState{};
  ASSERT_TRUE(RestoreGame());
  ResumeRestored();
  EXPECT_EQ(gs.viewColumn, 42);
  EXPECT_EQ(gs.viewRow, 0);
  gs.paddling = true;
  MoveInDirection('D');
  EXPECT_TRUE(Shown(kMapEnd));
  EXPECT_EQ(gs.boatColumn, 74);
}

}  // namespace
