#include "fishing/snags.h"

#include <string>

#include "tests/fishing/fishing_fixture.h"

namespace {

class SnagTest : public FishingTest {
 protected:
  // The lure on the centre of cell (20, 12), well away from the boat.
  void LureOn(char mapChar, int depth) {
    SetCell(20, 12, mapChar, depth);
    gs.castCursorX = static_cast<std::int16_t>(CentreX(20));
    gs.castCursorY = static_cast<std::int16_t>(CentreY(12));
  }
};

struct CoverCase {
  char mapChar;
  int snagClass;
  int percent;
  const char* firstLine;
  int seconds;
  bool lureLost;
};

// The cover test snags when Random(100) falls below the percentage of the lure's class: the
// draw just below the figure snags, the draw equal to it does not.
TEST_F(SnagTest, CoverSnagsBelowThePercentageOfTheClass) {
  const CoverCase cases[] = {
      {'S', 3, 50, "You have hung up your bait on some", 120, true},
      {'w', 1, 5, "You have hung up your bait on some", 120, true},
      {'k', 4, 50, "Your bait has snagged on a boat", 120, false},
      {'^', 2, 5, "A stump seems to have locked", 60, true},
      {'Z', 3, 30, "Your bait has snagged on a dead", 180, false},
      {'|', 0, 1, "Your line looped around a NO", 120, false},
      {'~', 0, 2, "Your lure landed too close to", 300, false},
      {'e', 4, 20, "Your lure has become lodged in some", 240, false},
  };
  for (const CoverCase& c : cases) {
    for (int draw : {c.percent - 1, c.percent}) {
      gs = GameState{};
      gs.skillLevel = '1';
      OpenWaterLake();
      PlaceBoat(10, 10);
      gs.currentDrawer = 1;  // $4 a lure
      gs.snagClass = static_cast<std::int16_t>(c.snagClass);
      LureOn(c.mapChar, 5);
      SeedFor([draw] { return Random(100) == draw; });
      Type("x");
      CheckSnag();
      const bool snagged = draw < c.percent;
      const std::string what = std::string(1, c.mapChar) + " draw " + std::to_string(draw);
      EXPECT_EQ(gs.castEndedEarly, snagged) << what;
      EXPECT_EQ(Shown(c.firstLine), snagged) << what;
      EXPECT_EQ(gs.elapsedSeconds, snagged ? c.seconds : 0) << what;
      EXPECT_EQ(gs.secondsLost, snagged ? c.seconds : 0) << what;
      EXPECT_EQ(gs.points, snagged ? -2 : 0) << what;
      EXPECT_EQ(gs.luresLost, snagged && c.lureLost ? 1 : 0) << what;
      EXPECT_EQ(gs.dollarsOwed, snagged && c.lureLost ? 4 : 0) << what;
    }
  }
}

TEST_F(SnagTest, ClassZeroNeverSnagsOnWeedsDocksStumpsOrLogs) {
  gs.snagClass = 0;
  for (char mapChar : {'S', 'X', 'k', 'p', '[', '_', 'Y', 'o'}) {
    LureOn(mapChar, 5);
    SeedFor([] { return Random(100) == 0; });
    CheckSnag();
    EXPECT_FALSE(gs.castEndedEarly) << mapChar;
  }
}

// On the shore a snag-free lure is only ever almost lost; any other loses its bait 2 times
// in 5, which also ends Fish Formula.
TEST_F(SnagTest, ShoreLosesTheBaitOfAllButSnagFreeLures) {
  struct {
    int snagClass;
    int draw;
    bool lost;
  } cases[] = {{0, 0, false}, {0, 1, false}, {1, 1, true}, {4, 0, true}, {4, 2, false}};
  for (const auto& c : cases) {
    gs = GameState{};
    gs.skillLevel = '1';
    OpenWaterLake();
    PlaceBoat(10, 10);
    gs.currentDrawer = 5;  // $1 a lure
    gs.snagClass = static_cast<std::int16_t>(c.snagClass);
    gs.fishFormulaActive = true;
    LureOn('R', 0);
    SeedFor([&] { return Random(5) == c.draw; });
    Type("x");
    CheckSnag();
    EXPECT_TRUE(gs.castEndedEarly);
    EXPECT_EQ(Shown("You have lost your bait on a SNAG!"), c.lost) << c.snagClass << c.draw;
    EXPECT_EQ(Shown("You almost lost your bait in a snag...."), !c.lost);
    EXPECT_EQ(Shown("similar to it. It will cost $1"), c.lost);
    EXPECT_EQ(gs.secondsLost, c.lost ? 180 : 60);
    EXPECT_EQ(gs.points, c.lost ? -3 : -1);
    EXPECT_EQ(gs.luresLost, c.lost ? 1 : 0);
    EXPECT_EQ(gs.fishFormulaActive, !c.lost);
  }
}

// Rocks on the shoreline: two messages in one step; the time and points are the shore
// event's, the lures and money those of both.
TEST_F(SnagTest, TwoEventsInOneStepChargeTheLast) {
  gs.currentDrawer = 1;
  gs.snagClass = 4;
  gs.fishFormulaActive = true;
  LureOn('a', 0);
  SeedFor([] { return Random(100) < 20 && Random(5) < 2; });
  Type("xx");
  CheckSnag();
  EXPECT_TRUE(Shown("Your lure has become lodged in some"));
  EXPECT_TRUE(Shown("You have lost your bait on a SNAG!"));
  EXPECT_EQ(gs.secondsLost, 180);
  EXPECT_EQ(gs.elapsedSeconds, 180);
  EXPECT_EQ(gs.points, -3);
  EXPECT_EQ(gs.luresLost, 1);
  EXPECT_EQ(gs.dollarsOwed, 4);
}

TEST_F(SnagTest, BaitLostInWeedsKeepsFishFormula) {
  gs.currentDrawer = 3;
  gs.snagClass = 4;
  gs.fishFormulaActive = true;
  LureOn('T', 5);
  SeedFor([] { return Random(100) < 80; });
  Type("x");
  CheckSnag();
  EXPECT_EQ(gs.luresLost, 1);
  EXPECT_EQ(gs.dollarsOwed, 3);
  EXPECT_TRUE(gs.fishFormulaActive);
}

// A lure beyond the map, over the panel or the status bar, lies on land without cover: it
// is almost lost (class 0) and nothing is read outside the grids.
TEST_F(SnagTest, LureOffTheMapIsLandWithoutCover) {
  gs.snagClass = 0;
  struct {
    int viewColumn, viewRow, x, y;
  } cases[] = {{50, 0, 630, 100}, {0, 0, 40, 100}, {0, 0, 300, 4}, {0, 10, 300, 345}};
  for (const auto& c : cases) {
    gs.viewColumn = static_cast<std::int16_t>(c.viewColumn);
    gs.viewRow = static_cast<std::int16_t>(c.viewRow);
    gs.castCursorX = static_cast<std::int16_t>(c.x);
    gs.castCursorY = static_cast<std::int16_t>(c.y);
    gs.secondsLost = 0;
    Type("x");
    CheckSnag();
    EXPECT_TRUE(Shown("You almost lost your bait in a snag....")) << c.x << "," << c.y;
    EXPECT_EQ(gs.secondsLost, 60);
  }
}

TEST_F(SnagTest, PartnersHatAtTheBoat) {
  gs.castCursorX = gs.castOriginX;
  gs.castCursorY = gs.castOriginY;
  Type("x");
  CheckSnag();
  EXPECT_TRUE(Shown("You have hooked your partners hat!"));
  EXPECT_EQ(gs.dollarsOwed, 10);
  EXPECT_EQ(gs.points, -10);
  EXPECT_EQ(gs.secondsLost, 60);
}

// The three snag suggestions share one counter: the fifth request shows the suggestion of
// its own kind, whatever the four before asked for; only novices see them.
TEST_F(SnagTest, FifthSuggestionRequestShowsItsOwnKind) {
  gs.skillLevel = '0';
  for (int i = 0; i < 4; ++i) i % 2 ? ShowWeedHint() : ShowShoreHint();
  EXPECT_FALSE(Shown("SUGGESTION:"));
  EXPECT_EQ(gs.suggestionCounter, 4);
  Type("x");
  ShowStumpHint();
  EXPECT_TRUE(Shown("in stumps or rocks. Try something less likely to snag."));
  EXPECT_TRUE(gs.suggestionShown2);
  EXPECT_FALSE(gs.suggestionShown1);
  EXPECT_EQ(gs.suggestionCounter, 0);
  EXPECT_EQ(gs.lastKey, 0);

  for (char skill : {'1', '2'}) {
    gs.skillLevel = skill;
    for (int i = 0; i < 6; ++i) ShowWeedHint();
    EXPECT_EQ(gs.suggestionCounter, 0);
    EXPECT_FALSE(gs.suggestionShown1);
  }
}

// A novice's weed snag asks for the weed suggestion; once shown it is never asked for again.
TEST_F(SnagTest, NoviceSnagAsksForTheSuggestionOnlyUntilShown) {
  gs.skillLevel = '0';
  gs.snagClass = 4;
  LureOn('U', 5);
  gs.suggestionCounter = 4;
  SeedFor([] { return Random(100) == 0; });
  Type("xx");
  CheckSnag();
  EXPECT_TRUE(Shown("For surface baits, try a WEEDWALKER or a SUPER FROG"));
  EXPECT_TRUE(gs.suggestionShown1);
  gs.suggestionCounter = 4;
  SeedFor([] { return Random(100) == 0; });
  Type("x");
  CheckSnag();
  EXPECT_EQ(gs.suggestionCounter, 4);
}

TEST_F(SnagTest, BadLuckSuggestionClearsTheCounter) {
  gs.badLuckCounter = 15;
  Type("x");
  ShowBadLuckHint();
  EXPECT_TRUE(Shown("to your bait which may \"turn on\" less aggressive fish."));
  EXPECT_EQ(gs.badLuckCounter, 0);
}

}  // namespace
