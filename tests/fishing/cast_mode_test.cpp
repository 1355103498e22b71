#include "fishing/cast_mode.h"

#include <string>
#include <vector>

#include "boat/day_clock.h"
#include "shell/dispatch.h"
#include "tests/fishing/fishing_fixture.h"
#include "ui/status_fields.h"

namespace {

class CastModeTest : public FishingTest {
 protected:
  void SetUp() override {
    FishingTest::SetUp();
    PlaceBoat(3, 4);  // the cursor above the boat is at (168, 72)
  }
  static int AboveBoatX() { return 16 * (gs.boatColumn - gs.viewColumn + 7) + 8; }
  static int AboveBoatY() { return 16 * (gs.boatRow - gs.viewRow) + 8; }
  static std::vector<std::uint8_t> Page() {
    const std::uint8_t* page = gfx::PagePixels(gfx::GetActivePage());
    return {page, page + gfx::kWidth * gfx::kHeight};
  }
  static std::string Repeat(const std::string& key, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += key;
    return s;
  }
};

TEST_F(CastModeTest, EntryPlacesTheCrossAboveTheBoatAndEscLeaves) {
  Type("{ESC}");
  RunCastMode(kCastModeDispatch);
  EXPECT_FALSE(gs.castModeActive);
  EXPECT_EQ(gs.castCursorX, AboveBoatX());
  EXPECT_EQ(gs.castCursorY, AboveBoatY());
  EXPECT_TRUE(gs.crossSave.empty()) << "the cross is taken off on leaving";
  EXPECT_EQ(gs.lastKey, 0);
}

// The keyboard cursor moves on an 8-pixel grid within x 8..632 and y 8..336.
TEST_F(CastModeTest, CursorKeysStayWithinTheirLimits) {
  struct {
    const char* key;
    int presses;
    int x, y;
  } cases[] = {
      {"{LEFT}", 30, 8, 72},    {"{RIGHT}", 80, 632, 72}, {"{UP}", 30, 168, 8},
      {"{DOWN}", 60, 168, 336}, {"{HOME}", 30, 104, 8},   {"{PGDN}", 60, 432, 336},
      {"{END}", 2, 152, 88},    {"{PGUP}", 1, 176, 64},
  };
  for (const auto& c : cases) {
    Type(Repeat(c.key, c.presses) + "{ESC}");
    RunCastMode(kCastModeDispatch);
    EXPECT_EQ(gs.castCursorX, c.x) << c.key;
    EXPECT_EQ(gs.castCursorY, c.y) << c.key;
  }
}

// ESC closing the lake-change refusal does not end cast mode: the next arrow still moves
// the cursor.
TEST_F(CastModeTest, LakeChangeIsRefusedAndItsEscIsForgotten) {
  Type("{ALT-L}{ESC}{RIGHT}{ESC}");
  RunCastMode(kCastModeDispatch);
  EXPECT_TRUE(Shown("Changing lakes while in cast mode"));
  EXPECT_TRUE(Shown("Press any key..."));
  EXPECT_EQ(gs.castCursorX, AboveBoatX() + 8);
}

TEST_F(CastModeTest, BadLuckSuggestionForNovicesWithALightLiveWell) {
  struct {
    char skill;
    double liveWell;
    bool shown;
  } cases[] = {{'0', 5.9, true}, {'0', 6.0, false}, {'1', 0, false}, {'2', 0, false}};
  for (const auto& c : cases) {
    gs.skillLevel = c.skill;
    gs.badLuckCounter = 15;
    gs.liveWellWeight = c.liveWell;
    Type(c.shown ? "x{ESC}" : "{ESC}");
    RunCastMode(kCastModeDispatch);
    EXPECT_EQ(Shown("You seem to be having bad luck. How about changing baits"), c.shown)
        << c.skill << " " << c.liveWell;
    EXPECT_EQ(gs.badLuckCounter, c.shown ? 0 : 15);
  }
}

// At PRO the twelfth cast without a step runs the drift check, which puts the cursor above
// the boat: where the cross already stands when the player casts without aiming. With no
// wind to drift the boat, the casts and leaving cast mode give back the lake as it was; only
// the clock has moved on.
TEST_F(CastModeTest, TwelveCastsAtTheCrossAboveTheBoatLeaveNothingBehind) {
  gs.skillLevel = '2';
  gs.windSpeed = 2;
  gs.anchorNotHolding = true;
  Rig(5, 5, 1);
  // A picture in which every pixel differs from its neighbours, so any block put back in
  // the wrong place or holding a cross shows.
  for (int y = 16; y <= 200; ++y)
    for (int x = 112; x <= 300; ++x) gfx::PutPixel(x, y, (x * 7 + y * 3) % 16);
  DrawBottomLine();
  DrawTimeField();
  const std::vector<std::uint8_t> before = Page();
  // The cast point is 16 pixels from the boat's centre: three reeling steps each.
  Type(Repeat("{SPACE}{SPACE}{SPACE}{SPACE}", 12) + "{ESC}");
  RunCastMode(kCastModeDispatch);
  ASSERT_EQ(gs.castsMade, 12);
  EXPECT_EQ(gs.castsSinceStep, 0) << "the drift check ran";
  EXPECT_FALSE(Shown("Your reel backlashed!....")) << "the fixture's seed gives none";
  const std::vector<std::uint8_t> after = Page();
  for (int y = 0; y < gfx::kHeight; ++y)
    for (int x = 0; x < gfx::kWidth; ++x) {
      const bool timeField = y <= 15 && x >= 153 && x <= 207;
      const std::size_t i = static_cast<std::size_t>(y * gfx::kWidth + x);
      if (!timeField) {
        ASSERT_EQ(after[i], before[i]) << "pixel (" << x << ", " << y << ")";
      }
    }
  EXPECT_TRUE(gs.crossSave.empty());
}

TEST_F(CastModeTest, SpaceCastsAndUnknownKeysAreIgnored) {
  Type("{ALT-C}{F5}{ALT-F9}%{SPACE}x{ESC}");
  RunCastMode(kCastModeDispatch);
  EXPECT_TRUE(Shown("You have not selected a rod to use...."));
  EXPECT_FALSE(gs.castModeActive);
}

}  // namespace
