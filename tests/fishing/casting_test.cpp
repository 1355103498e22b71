/*
 * Tests casting from the choice of aim to the end of the retrieve. A case rigs a rod, sets the
 * cursor relative to the boat and types keys, all before MakeCast, then reads casts, clock and
 * messages back from the shared game state and the recorded texts. The script is part of the
 * check: with a key too few the cast throws ScriptUsedUp. Aim and reach are also tested on their
 * own, without a cast.
 */
#include "fishing/casting.h"

#include <string>

#include "tests/fishing/fishing_fixture.h"
#include "ui/status_fields.h"

namespace {

using CastingTest = FishingTest;

// dx > 0: the aim is west of the boat; dy > 0: north of it.
struct AimCase {
  // 'a' is north and the letters go clockwise in steps of 45 degrees, so 'c' is east and 'h'
  // north-west.
  char heading;
  int dx, dy;
  bool behind;
  const char* what;
};

TEST(AimTest, RefusesOnlyTheSectorBehindTheBoat) {
  // Heading north, 97 down for 100 across is 44.1 degrees and allowed, 104 for 100 is 46.1 and
  // refused. Zero offsets have no direction of their own, so the two (0, 0) rows fix which way
  // they fall.
  const AimCase cases[] = {
      {'a', -50, 0, false, "N: due east counts as a hair north"},
      {'a', -100, -97, false, "N: 44 degrees below the horizontal"},
      {'a', -100, -104, true, "N: 46 degrees below, to the east"},
      {'a', 100, -104, true, "N: 46 degrees below, to the west"},
      {'a', -50, -50, true, "N: the exact diagonal is a little above 45"},
      {'a', 0, 0, false, "N: the boat's own cell"},
      {'e', 0, 0, true, "S: the boat's own cell reads as a hair north-west"},
      {'e', 0, 50, true, "S: due north"},
      {'e', 50, -50, false, "S: south-west is ahead"},
      {'b', 0, -50, false, "NE: due south is within a degree of straight"},
      {'b', 50, -50, true, "NE: south-west"},
      {'b', -50, -50, false, "NE: south-east"},
      {'c', 50, 10, true, "E: west"},
      {'c', 10, 50, false, "E: nearly north"},
      {'d', 50, 50, true, "SE: north-west"},
      {'d', 0, 50, false, "SE: due north"},
      {'f', -50, 50, true, "SW: north-east"},
      {'g', -50, 0, true, "W: due east"},
      {'h', -50, -50, true, "NW: south-east"},
      {'h', 0, -50, false, "NW: due south"},
  };
  for (const AimCase& c : cases) {
    EXPECT_EQ(AimBehindBoat(c.heading, c.dx, c.dy), c.behind) << c.what;
  }
}

TEST_F(CastingTest, ReachByRodJacketAndSkill) {
  struct {
    int rod;
    char skill;
    bool jacket;
    int reach;
  } cases[] = {
      {4, '0', true, 46},  {4, '2', true, 54},  {5, '1', false, 80},
      {1, '0', false, 61}, {3, '2', false, 78}, {7, '1', false, 0},
  };
  for (const auto& c : cases) {
    gs.selectedRod = static_cast<std::int16_t>(c.rod);
    gs.skillLevel = c.skill;
    gs.lifeJacketOn = c.jacket;
    EXPECT_EQ(RodReach(), c.reach) << "rod " << c.rod << " skill " << c.skill;
  }
}

// A novice with rod 4 and the life jacket reaches 46 pixels: exactly that far is cast and
// charged, one pixel more is refused and costs nothing.
TEST_F(CastingTest, ExactlyTheReachIsCastOneMoreIsRefused) {
  gs.skillLevel = '0';
  gs.lifeJacketOn = true;
  Rig(4, 5, 1);
  gs.castCursorX = static_cast<std::int16_t>(OriginX() + 47);
  gs.castCursorY = static_cast<std::int16_t>(OriginY());
  Type("x");
  MakeCast();
  EXPECT_TRUE(Shown("You cannot cast that far with this rod!"));
  EXPECT_EQ(gs.castsMade, 0);
  EXPECT_EQ(gs.elapsedSeconds, 0);
  EXPECT_EQ(gs.badLuckCounter, 0);

  gs.castCursorX = static_cast<std::int16_t>(OriginX() + 46);
  Type(std::string(11, ' '));  // 46 / 4 rounds to 12: eleven reeling steps
  MakeCast();
  EXPECT_EQ(gs.castsMade, 1);
  EXPECT_EQ(gs.badLuckCounter, 1);
  EXPECT_EQ(gs.castsSinceStep, 1);
  EXPECT_EQ(gs.elapsedSeconds, 30);
  EXPECT_EQ(gs.castCursorX, OriginX() + 46);  // back on the cast point
}

TEST_F(CastingTest, RefusalsCostNothing) {
  struct {
    const char* rodText;
    const char* lureName;
    int dx;  // cursor offset east of the boat
    int dy;  // cursor offset south of it
    const char* message;
  } cases[] = {
      {"No Rod Selected", "Some Lure", 10, 0, "You have not selected a rod to use...."},
      {"Spin Rod, 6 lb line, ", "No Bait", 10, 0, "The rod you selected has no bait attached."},
      {"Spin Rod, 6 lb line, ", "Some Lure", 0, 30, "You cannot cast in that direction"},
  };
  for (const auto& c : cases) {
    Rig(5, 5, 1);
    // Rig has just filled in a valid rod text and lure name, so these overrides must come after
    // it.
    gs.rodText = c.rodText;
    gs.lureName = c.lureName;
    gs.castCursorX = static_cast<std::int16_t>(OriginX() + c.dx);
    gs.castCursorY = static_cast<std::int16_t>(OriginY() + c.dy);
    Type("x");
    MakeCast();
    EXPECT_TRUE(Shown(c.message)) << c.message;
    EXPECT_EQ(gs.castsMade, 0) << c.message;
    EXPECT_EQ(gs.elapsedSeconds, 0) << c.message;
  }
}

// The retrieve makes D / 4 rounded, less one, steps; each waits for Space.
TEST_F(CastingTest, RetrieveStepCountFollowsTheDistance) {
  // 10 / 4 = 2.5 rounds up to 3, leaving two steps; rounding halves to even would leave one. 5 / 4
  // rounds to 1 and leaves none, and distance 0 must not turn into -1 steps.
  struct {
    int distance;
    int steps;
  } cases[] = {{0, 0}, {5, 0}, {6, 1}, {10, 2}, {46, 11}};
  for (const auto& c : cases) {
    Rig(5, 5, 1);
    gs.castCursorX = static_cast<std::int16_t>(OriginX() + c.distance);
    gs.castCursorY = static_cast<std::int16_t>(OriginY());
    // One key too few must throw and the exact number must not, which together pin the step count.
    // With no steps there is no shorter script to try, and c.steps - 1 would wrap round as a size.
    if (c.steps > 0) {
      Type(std::string(static_cast<std::size_t>(c.steps - 1), ' '));
      EXPECT_THROW(MakeCast(), ScriptUsedUp) << c.distance << " px waits for another step";
    }
    // Drops whatever the interrupted cast charged, so the 30 seconds below belong to the full cast
    // alone.
    gs.elapsedSeconds = 0;
    Type(std::string(static_cast<std::size_t>(c.steps), ' '));
    EXPECT_NO_THROW(MakeCast()) << c.distance << " px";
    EXPECT_EQ(gs.elapsedSeconds, 30) << "every cast is charged, even at the boat";
  }
}

TEST_F(CastingTest, LastFishFormulaCastKeepsItForItsFirstStepOnly) {
  struct {
    int castsLeft;
    bool activeAfter;
    int castsAfter;
  } cases[] = {{1, false, 0}, {2, true, 1}};
  for (const auto& c : cases) {
    Rig(5, 5, 1);
    gs.fishFormulaActive = true;
    gs.fishFormulaCasts = static_cast<std::int16_t>(c.castsLeft);
    gs.castCursorX = static_cast<std::int16_t>(OriginX() + 10);
    gs.castCursorY = static_cast<std::int16_t>(OriginY());
    // Ten pixels take two reeling steps, one space each. The state is read only after both, when a
    // count of 1 has run out and a count of 2 has one cast left.
    Type("  ");
    MakeCast();
    EXPECT_EQ(gs.fishFormulaActive, c.activeAfter);
    EXPECT_EQ(gs.fishFormulaCasts, c.castsAfter);
  }
}

// The pixels of the lake view, without the status bar the clock is redrawn in.
std::vector<std::uint8_t> LakeView() {
  const std::uint8_t* page = gfx::PagePixels(gfx::GetActivePage());
  // Pixels are stored a byte each, row by row, so this copies rows 16 to 335. A copy is needed
  // because the page itself is drawn on afterwards.
  return {page + 16 * gfx::kWidth, page + 336 * gfx::kWidth};
}

// The line goes and the cross at the cast point stays intact, also when the drift check
// (12 casts at PRO, no wind) has drawn a cross above the boat meanwhile.
TEST_F(CastingTest, ScreenComesBackWithTheCrossAtTheCastPoint) {
  for (char skill : {'1', '2'}) {
    gfx::ClearDevice();
    gs.skillLevel = skill;
    // This cast becomes the twelfth, which sets off the drift check for skill '2' but not for '1'.
    gs.castsSinceStep = 11;
    gs.castsMade = 0;
    gs.castModeActive = true;
    Rig(5, 5, 1);
    gs.castCursorX = static_cast<std::int16_t>(OriginX() + 24);
    gs.castCursorY = static_cast<std::int16_t>(OriginY() + 16);
    DrawCastCursor();
    const std::vector<std::uint8_t> before = LakeView();
    SeedFor([] { return Random(400) != 0 && Random(600) != 0; });  // no backlash
    Type("          ");
    MakeCast();
    EXPECT_EQ(gs.castsMade, 1);
    const std::vector<std::uint8_t> after = LakeView();
    EXPECT_EQ(after, before) << "skill " << skill;
    EXPECT_FALSE(gs.crossSave.empty());
    // Taking the cross off must uncover the blank lake. If the drift check's cross had been saved
    // as background, it would be put back here.
    EraseCastCursor();
    const std::vector<std::uint8_t> erased = LakeView();
    EXPECT_EQ(erased, std::vector<std::uint8_t>(erased.size(), 0)) << "skill " << skill;
    gs.crossSave.clear();
  }
}

}  // namespace
