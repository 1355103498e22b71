#include "fishing/cast_mode.h"

#include <string>

#include "tests/fishing/fishing_fixture.h"

namespace {

class CastModeTest : public FishingTest {
 protected:
  void SetUp() override {
    FishingTest::SetUp();
    PlaceBoat(3, 4);  // the cursor above the boat is at (168, 72)
  }
  static int AboveBoatX() { return 16 * (gs.boatColumn - gs.viewColumn + 7) + 8; }
  static int AboveBoatY() { return 16 * (gs.boatRow - gs.viewRow) + 8; }
  static std::string Repeat(const std::string& key, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += key;
    return s;
  }
};

TEST_F(CastModeTest, EntryPlacesTheCrossAboveTheBoatAndEscLeaves) {
  Type("{ESC}");
  RunCastMode();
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
    RunCastMode();
    EXPECT_EQ(gs.castCursorX, c.x) << c.key;
    EXPECT_EQ(gs.castCursorY, c.y) << c.key;
  }
}

// ESC closing the lake-change refusal does not end cast mode: the next arrow still moves
// the cursor.
TEST_F(CastModeTest, LakeChangeIsRefusedAndItsEscIsForgotten) {
  Type("{ALT-L}{ESC}{RIGHT}{ESC}");
  RunCastMode();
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
    RunCastMode();
    EXPECT_EQ(Shown("You seem to be having bad luck. How about changing baits"), c.shown)
        << c.skill << " " << c.liveWell;
    EXPECT_EQ(gs.badLuckCounter, c.shown ? 0 : 15);
  }
}

TEST_F(CastModeTest, SpaceCastsAndUnknownKeysAreIgnored) {
  Type("{ALT-C}{F5}{ALT-F9}%{SPACE}x{ESC}");
  RunCastMode();
  EXPECT_TRUE(Shown("You have not selected a rod to use...."));
  EXPECT_FALSE(gs.castModeActive);
}

}  // namespace
