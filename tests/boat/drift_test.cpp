/*
 * Checks what CheckDrift does with the boat, the view, the cast counter and the cast cursor, and
 * how XorLine draws the line that a drift has to erase. The fixture prepares a boat that is
 * certain to drift south, and a test then changes the one condition it is about. Tests that need a
 * second run call SetUp again, because CheckDrift changes the shared gs.
 */
#include "boat/drift.h"

#include "platform/graphics.h"
#include "tests/boat/hazard_fixture.h"

namespace {

class DriftTest : public HazardFixture {
 protected:
  // The base setup comes first because it puts the skill back to novice. With these values the
  // next CheckDrift moves the boat from row 10 to row 11.
  void SetUp() override {
    HazardFixture::SetUp();
    gs.skillLevel = '2';
    gs.anchorNotHolding = true;
    gs.windSpeed = 20;
    gs.windDirection = 1;  // from the north
    gs.castsSinceStep = 12;
  }
};

TEST_F(DriftTest, TheTwelfthCastAtProDriftsTheBoatDownwind) {
  struct Case {
    int direction, dc, dr;
  };
  // The direction says where the wind comes from, going clockwise from north, and the boat moves
  // the opposite way: 3 is an east wind and takes it from column 10 to 9.
  const Case cases[] = {{1, 0, 1},  {2, -1, 1}, {3, -1, 0}, {4, -1, -1},
                        {5, 0, -1}, {6, 1, -1}, {7, 1, 0},  {8, 1, 1}};
  for (const Case& c : cases) {
    SetUp();
    gs.windDirection = static_cast<std::int16_t>(c.direction);
    CheckDrift();
    EXPECT_TRUE(gs.driftedThisCheck) << c.direction;
    EXPECT_EQ(gs.boatColumn, 10 + c.dc) << c.direction;
    EXPECT_EQ(gs.boatRow, 10 + c.dr) << c.direction;
    EXPECT_TRUE(Shown("Your boat is drifting...")) << c.direction;
    EXPECT_EQ(gs.castsSinceStep, 0);
  }
}

TEST_F(DriftTest, NoDriftBelowProBeforeTheTwelfthCastOrWithTheAnchorDown) {
  struct Case {
    const char* name;
    char skill;
    int casts;
    bool anchorNotHolding;
    int castsAfter;
  };
  // The last column tells the refusals apart. Too low a skill or too few casts leaves the count as
  // it was, but with the anchor down the twelfth cast is used up and the count returns to 0.
  const Case cases[] = {
      {"novice", '0', 12, true, 12},
      {"intermediate", '1', 40, true, 40},
      {"the eleventh cast", '2', 11, true, 11},
      {"the anchor down", '2', 12, false, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    gs.skillLevel = c.skill;
    gs.castsSinceStep = static_cast<std::int16_t>(c.casts);
    gs.anchorNotHolding = c.anchorNotHolding;
    CheckDrift();
    EXPECT_FALSE(gs.driftedThisCheck) << c.name;
    EXPECT_EQ(gs.boatRow, 10) << c.name;
    EXPECT_EQ(gs.castsSinceStep, c.castsAfter) << c.name;
  }
}

TEST_F(DriftTest, TheCountStartsAgainAfterADriftCheck) {
  CheckDrift();
  ASSERT_TRUE(gs.driftedThisCheck);
  gs.castsSinceStep = 1;  // the 13th cast
  CheckDrift();
  EXPECT_FALSE(gs.driftedThisCheck);
  EXPECT_EQ(gs.boatRow, 11);
}

// Between these two speeds a drift may depend on the random draw, so thirty seeds are tried at
// each end. The seed is set after SetUp, which sets its own.
TEST_F(DriftTest, TheWindAtThreeNeverDriftsAndAtThirteenAlways) {
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    SetUp();
    SetRandomSeed(seed);
    gs.windSpeed = 3;
    CheckDrift();
    EXPECT_FALSE(gs.driftedThisCheck) << seed;
    SetUp();
    SetRandomSeed(seed);
    gs.windSpeed = 13;
    CheckDrift();
    EXPECT_TRUE(gs.driftedThisCheck) << seed;
  }
}

TEST_F(DriftTest, ADriftStepCostsThePropulsionsStepTime) {
  gs.paddling = true;
  CheckDrift();
  EXPECT_EQ(Elapsed(), 120);
  SetUp();
  CheckDrift();
  EXPECT_EQ(Elapsed(), 0) << "without propulsion the drift is free";
}

// The boat is on the map's last row, 29, and the north wind would push it to row 30. The refused
// drift still uses up the count.
TEST_F(DriftTest, AWindTowardTheMapsBorderDoesNotDrift) {
  gs.boatRow = 29;
  gs.viewRow = 10;
  CheckDrift();
  EXPECT_FALSE(gs.driftedThisCheck);
  EXPECT_EQ(gs.boatRow, 29);
  EXPECT_FALSE(Shown("Your boat is drifting..."));
  EXPECT_EQ(gs.castsSinceStep, 0);
}

TEST_F(DriftTest, TheViewFollowsTheBoatOutOfTheWindow) {
  gs.boatRow = 19;  // the last view row, with the view at row 0
  CheckDrift();
  EXPECT_EQ(gs.boatRow, 20);
  EXPECT_GT(gs.viewRow, 0);
  EXPECT_LE(gs.boatRow - gs.viewRow, 19);
  // The cursor is placed from the scrolled view, so the view has to be settled first. If it moved
  // to row 1, this would be (20 - 1) * 16 + 8 = 312.
  EXPECT_EQ(gs.castCursorY, (gs.boatRow - gs.viewRow) * 16 + 8);
}

TEST_F(DriftTest, TheCastCursorGoesAboveTheBoatWhetherOrNotItDrifted) {
  gs.windSpeed = 0;
  CheckDrift();
  EXPECT_FALSE(gs.driftedThisCheck);
  EXPECT_EQ(gs.castCursorX, (10 + 7) * 16 + 8);
  EXPECT_EQ(gs.castCursorY, 10 * 16 + 8);
}

TEST_F(DriftTest, ADriftErasesTheCastLineOnlyWhenOneIsDrawn) {
  gs.castCursorX = 400;
  gs.castCursorY = 100;
  // The centre of the boat's cell on the screen, (280, 184). The cursor's resting place has no + 1
  // in y, which puts it at 168, one cell higher.
  const int bx = (10 + 7) * 16 + 8, by = (10 + 1) * 16 + 8;
  XorLine(bx, by, 400, 100, 15);
  gs.castLineDrawn = true;
  CheckDrift();
  EXPECT_FALSE(gs.castLineDrawn);
  EXPECT_EQ(gfx::GetPixel(400, 100), 0) << "the line is gone";

  // Erasing is a second XOR of the same line, so doing it with no line on the screen would draw
  // one. That is what gs.castLineDrawn guards against.
  SetUp();
  gs.castCursorX = 400;
  gs.castCursorY = 100;
  CheckDrift();  // as when cast mode starts: no line on the screen
  EXPECT_EQ(gfx::GetPixel(400, 100), 0) << "no line is drawn by the erasing";
}

TEST(XorLineTest, HalvesRoundAwayFromZeroAndTwiceRestores) {
  gfx::InitGraph(gfx::kEga, gfx::kEgaHiMode);
  XorLine(14, 8, 10, 10, 15);  // the ends are put in order first
  // The offset from the first end is rounded, not the coordinate. From (10, 10) the slope is -0.5:
  // at x = 11 the offset -0.5 becomes -1 and y is 9, at x = 13 the offset -1.5 becomes -2 and y is
  // 8.
  const int expected[][2] = {{10, 10}, {11, 9}, {12, 9}, {13, 8}, {14, 8}};
  for (const auto& p : expected) EXPECT_EQ(gfx::GetPixel(p[0], p[1]), 15) << p[0];
  EXPECT_EQ(gfx::GetPixel(11, 10), 0);
  XorLine(20, 20, 21, 30, 15);  // steep: stepped along y
  EXPECT_EQ(gfx::GetPixel(20, 24), 15);
  EXPECT_EQ(gfx::GetPixel(21, 25), 15) << "5 x 0.1 = 0.5 rounds up";
  XorLine(14, 8, 10, 10, 15);
  XorLine(20, 20, 21, 30, 15);
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 40; ++y) ASSERT_EQ(gfx::GetPixel(x, y), 0) << x << "," << y;
}

}  // namespace
