// The tackle box: the chain of drawer, bait and colour lists, what each way out stores, and
// the minute the choice costs.
#include "tackle/tackle_box.h"

#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "tackle/catalogue.h"
#include "tests/tackle/box_fixture.h"

namespace {

class TackleBoxTest : public BoxTest {
 protected:
  // A rod in hand that already carries a bait, and a current bait that is not the first.
  void WithRod(const std::string& keys) {
    Begin(keys);
    gs.selectedRod = 3;
    gs.rods[3] = {2, 4, 7, 0};
    gs.rodBaitNames[3] = "Spin Bait Dbl Cop Blade";
    gs.currentDrawer = 4;
    gs.currentLure = 9;
    gs.currentColour = 5;
    gs.lureName = "Red Eye Spoon";
    gs.colourName = "White";
    gs.snagClass = 9;
  }
  void ExpectRodUnchanged() {
    EXPECT_EQ(gs.rods[3], (RodSlot{2, 4, 7, 0}));
    EXPECT_EQ(gs.rodBaitNames[3], "Spin Bait Dbl Cop Blade");
  }
};

TEST_F(TackleBoxTest, EscapeAtOnceOnlyOpensTheFirstDrawer) {
  WithRod("{ESC}");
  ShowTackleBox();
  EXPECT_EQ(gs.currentDrawer, 1);
  EXPECT_EQ(gs.currentLure, 9);
  EXPECT_EQ(gs.currentColour, 5);
  EXPECT_EQ(gs.lureName, "Red Eye Spoon");
  EXPECT_EQ(gs.colourName, "White");
  ExpectRodUnchanged();
  ExpectCharged(0);
}

TEST_F(TackleBoxTest, ChoosingTiesTheBaitOnTheRod) {
  struct Case {
    const char* keys;
    RodSlot slot;
    const char* lureName;
    const char* colourName;
  } cases[] = {
      {"{ENTER}{ENTER}{ENTER}", {1, 1, 1, 0}, "Straight Rapala", "Black/Yellow"},
      {"{UP}{ENTER}{UP}{ENTER}{ENTER}", {6, 5, 1, 0}, "Grass Frog", "Black"},
      {"{UP}{ENTER}{UP}{DOWN}{ENTER}{ENTER}", {6, 1, 1, 0}, "Shoestrings Tornado", "Black"},
      // ESC in the colour list keeps the highlighted colour like ENTER.
      {"{DOWN}{ENTER}{DOWN}{ENTER}{UP}{ESC}", {2, 2, 21, 0}, "Spin Bait Dbl Sil Blade", "Gold"},
      {"{UP}{UP}{ENTER}{ENTER}{UP}{ENTER}", {5, 1, 25, 0}, "Culprit Worm", "Shad"},
      {"{DOWN}{DOWN}{DOWN}{ENTER}{DOWN}{ENTER}{ENTER}",
       {4, 2, 1, 0},
       "Little Cleo Spoon ",
       "Black"},
      {"{UP}{ENTER}{ENTER}{UP}{ENTER}", {6, 1, 18, 0}, "Shoestrings Tornado", "Copper"},
  };
  for (const Case& c : cases) {
    WithRod(c.keys);
    ShowTackleBox();
    EXPECT_EQ(gs.rods[3], c.slot) << c.keys;
    EXPECT_EQ(gs.currentDrawer, c.slot.drawer) << c.keys;
    EXPECT_EQ(gs.currentLure, c.slot.lure) << c.keys;
    EXPECT_EQ(gs.currentColour, c.slot.colour) << c.keys;
    EXPECT_EQ(gs.rodBaitNames[3], c.lureName) << c.keys;
    EXPECT_EQ(gs.lureName, c.lureName) << c.keys;
    EXPECT_EQ(gs.colourName, c.colourName) << c.keys;
    EXPECT_EQ(gs.snagClass, 9) << "the next cast works the snag class out";
    ExpectCharged(60);
  }
}

// ESC in the bait list keeps the browsing: drawer, lure and name stay on the highlight.
TEST_F(TackleBoxTest, EscapeInTheBaitListKeepsTheHighlightedLure) {
  WithRod("{DOWN}{DOWN}{ENTER}{UP}{UP}{ESC}");
  ShowTackleBox();
  EXPECT_EQ(gs.currentDrawer, 3);
  EXPECT_EQ(gs.currentLure, 26);
  EXPECT_EQ(gs.lureName, "Snagless Sally");
  EXPECT_EQ(gs.currentColour, 5);
  EXPECT_EQ(gs.colourName, "White");
  ExpectRodUnchanged();
  ExpectCharged(0);
}

TEST_F(TackleBoxTest, EscapeInTheDrawerListKeepsTheHighlightedDrawer) {
  WithRod("{UP}{UP}{ESC}");
  ShowTackleBox();
  EXPECT_EQ(gs.currentDrawer, 5);
  EXPECT_EQ(gs.currentLure, 9);
  ExpectRodUnchanged();
  ExpectCharged(0);
}

TEST_F(TackleBoxTest, WithoutARodOnlyTheRefusalIsShown) {
  struct Case {
    const char* keys;
    int seconds;
  } cases[] = {{"x", 60}, {"{ENTER}", 60}, {"{ESC}", 0}};
  for (const Case& c : cases) {
    Begin(c.keys);
    gs.currentDrawer = 4;
    gs.lastKey = kbd::kEsc;  // an old key must not decide how the refusal was answered
    const auto before = Page();
    ShowTackleBox();
    ExpectRestored(before);
    EXPECT_TRUE(DrewText("You need to select a rod first!"));
    EXPECT_TRUE(DrewText("Press any key to EXIT"));
    EXPECT_FALSE(DrewText("The Tackle Box Has six drawers:"));
    EXPECT_EQ(gs.currentDrawer, 4);
    EXPECT_EQ(gs.selectedRod, kNoRod);
    for (const auto& name : gs.rodBaitNames) EXPECT_EQ(name, "No Bait");
    ExpectCharged(c.seconds);
  }
}

TEST_F(TackleBoxTest, EveryWindowPutsTheScreenBack) {
  WithRod("{UP}{ENTER}{ENTER}{ENTER}");
  const auto before = Page();
  ShowTackleBox();
  ExpectRestored(before);
  EXPECT_TRUE(DrewText("The Tackle Box Has six drawers:"));
  EXPECT_TRUE(DrewText("Drawer #6: Miscellaneous"));
  EXPECT_TRUE(DrewText("Colors:"));
  EXPECT_TRUE(DrewText("press ENTER for colors"));
  EXPECT_TRUE(DrewText("ENTER to resume"));
}

// The colour window always has 25 rows; those past the drawer's list are written blank.
TEST_F(TackleBoxTest, TheColourWindowShowsTwentyFiveRows) {
  WithRod("{UP}{ENTER}{ENTER}{ENTER}");
  ShowTackleBox();
  int rows = 0, blank = 0;
  for (const DrawnText& t : texts) {
    if (t.x == 180 && t.y >= 15 && t.y <= 9 + 6 * 25 && t.colour == 1) {
      ++rows;
      blank += t.text.empty() ? 1 : 0;
    }
  }
  EXPECT_EQ(rows, 25);
  EXPECT_EQ(blank, 7);
}

}  // namespace
