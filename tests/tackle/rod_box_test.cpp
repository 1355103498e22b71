// The rod box: moving the highlight, what ENTER and ESC take from the chosen rod, the time.
#include "tackle/rod_box.h"

#include <gtest/gtest.h>

#include "tackle/catalogue.h"
#include "tests/tackle/box_fixture.h"

namespace {

using RodBoxTest = BoxTest;

// Sets the numbers and the stored name together. The box copies the numbers to the current bait on
// ENTER but shows the name in the rod's line, so a test needs both to agree.
void TieOnRod(int rod, int drawer, int lure, int colour, const char* name) {
  gs.rods[rod] = {static_cast<std::int16_t>(drawer), static_cast<std::int16_t>(lure),
                  static_cast<std::int16_t>(colour), 0};
  gs.rodBaitNames[rod] = name;
}

TEST_F(RodBoxTest, TheHighlightWrapsRoundTheSevenLines) {
  struct Case {
    int startRod;
    const char* keys;
    int rod;
  } cases[] = {
      {7, "{ENTER}", 7},         {7, "{DOWN}{ENTER}", 1}, {1, "{UP}{ENTER}", 7},
      {7, "{UP}{ENTER}", 6},     {6, "{DOWN}{ENTER}", 7}, {3, "{UP}{UP}{ENTER}", 1},
      {4, "xq{HOME}{ENTER}", 4},
  };
  for (const Case& c : cases) {
    Begin(c.keys);
    gs.selectedRod = static_cast<std::int16_t>(c.startRod);
    ShowRodBox();
    EXPECT_EQ(gs.selectedRod, c.rod) << c.keys;
  }
}

TEST_F(RodBoxTest, EnterMakesTheRodsBaitCurrent) {
  Begin("{DOWN}{DOWN}{ENTER}");
  TieOnRod(2, 6, 5, 3, "Grass Frog");
  ShowRodBox();
  EXPECT_EQ(gs.selectedRod, 2);
  EXPECT_EQ(gs.currentDrawer, 6);
  EXPECT_EQ(gs.currentLure, 5);
  EXPECT_EQ(gs.currentColour, 3);
  EXPECT_EQ(gs.lureName, "Grass Frog");
  EXPECT_EQ(gs.colourName, "Black/White");
  EXPECT_EQ(gs.rodText, "Two Hand Cast, 12 lb line, Grass Frog");
  ExpectCharged(15);
}

TEST_F(RodBoxTest, ARodWithoutBaitLeavesNoBaitCurrent) {
  Begin("{ENTER}");
  gs.selectedRod = 5;
  ShowRodBox();
  // An empty rod slot is loaded like any other, and its drawer 0 is what yields "No Bait" and
  // "None".
  EXPECT_EQ(gs.currentDrawer, 0);
  EXPECT_EQ(gs.currentLure, 0);
  EXPECT_EQ(gs.lureName, "No Bait");
  EXPECT_EQ(gs.colourName, "None");
  EXPECT_EQ(gs.rodText, "Spin Rod, 6 lb line, No Bait");
}

// ESC keeps the highlighted rod in hand but does not load its bait; the time is charged.
TEST_F(RodBoxTest, EscapeKeepsTheRodButNotItsBait) {
  Begin("{DOWN}{DOWN}{ESC}");
  TieOnRod(2, 6, 5, 3, "Grass Frog");
  gs.currentDrawer = 1;
  gs.currentLure = 1;
  ShowRodBox();
  EXPECT_EQ(gs.selectedRod, 2);
  // The two names differ on purpose: the rod text uses the bait tied on rod 2, while the lure name
  // is worked out from the current drawer 1 and lure 1.
  EXPECT_EQ(gs.rodText, "Two Hand Cast, 12 lb line, Grass Frog");
  EXPECT_EQ(gs.currentDrawer, 1);
  EXPECT_EQ(gs.currentLure, 1);
  EXPECT_EQ(gs.lureName, "Straight Rapala");
  ExpectCharged(15);
}

TEST_F(RodBoxTest, TheSeventhLineMakesNoRodCurrentAndKeepsTheBait) {
  Begin("{UP}{ENTER}");
  gs.selectedRod = 1;
  gs.currentDrawer = 3;
  gs.currentLure = 7;
  gs.lureName = "Heddon Zara Pup";
  ShowRodBox();
  EXPECT_EQ(gs.selectedRod, kNoRod);
  EXPECT_EQ(gs.rodText, "No Rod Selected");
  EXPECT_EQ(gs.currentDrawer, 3);
  EXPECT_EQ(gs.currentLure, 7);
  EXPECT_EQ(gs.lureName, "Heddon Zara Pup");
}

TEST_F(RodBoxTest, ShowsEveryRodAndPutsTheScreenBack) {
  Begin("{DOWN}{ENTER}");
  TieOnRod(4, 4, 2, 1, "Little Cleo Spoon ");
  // The picture is taken before the box opens, so that it can be compared once the box has closed.
  const auto before = Page();
  ShowRodBox();
  ExpectRestored(before);
  EXPECT_TRUE(DrewText("Your Rod Box Contains:"));
  EXPECT_TRUE(DrewText("Pist Grip Cast, 10 lb line, No Bait"));
  EXPECT_TRUE(DrewText("Flippin Stick, 20 lb line, Little Cleo Spoon "));
  EXPECT_TRUE(DrewText("* No Rod Selected"));  // first drawing of the seventh line
  EXPECT_TRUE(DrewText("No Rod Selected"));    // redrawn by the highlight
  EXPECT_TRUE(DrewText("Use UP or DOWN arrows to select"));
  EXPECT_TRUE(DrewText("your rod...press ENTER to resume..."));
}

}  // namespace
