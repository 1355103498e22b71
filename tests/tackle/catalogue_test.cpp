// The catalogue's derived values and the routines that turn the current bait into names.
#include "tackle/catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/game_state.h"

namespace {

class CatalogueTest : public ::testing::Test {
 protected:
  // The game state is global, so it is put back to its defaults before each test.
  void SetUp() override { gs = GameState{}; }
};

TEST_F(CatalogueTest, SnagClassComesFromTheLureAndIsTwoForAnythingElse) {
  struct Case {
    int drawer, lure, snagClass;
  } cases[] = {
      {1, 1, 4}, {1, 13, 3}, {1, 27, 4}, {2, 9, 0}, {2, 13, 2}, {3, 22, 1}, {3, 24, 0},
      {4, 2, 3}, {5, 17, 1}, {5, 20, 1}, {6, 3, 3}, {6, 5, 0},  {0, 0, 2},  {0, 1, 2},
      {7, 1, 2}, {6, 6, 2},  {2, 14, 2}, {1, 0, 2}, {-1, 1, 2},
  };
  for (const Case& c : cases) {
    // 9 is not an expected class in any row, so a routine that stored nothing would be noticed.
    gs.snagClass = 9;
    gs.currentDrawer = static_cast<std::int16_t>(c.drawer);
    gs.currentLure = static_cast<std::int16_t>(c.lure);
    ComputeSnagClass();
    EXPECT_EQ(gs.snagClass, c.snagClass) << "drawer " << c.drawer << " lure " << c.lure;
  }
}

// The same colour number names different colours in different drawers.
TEST_F(CatalogueTest, DrawerColoursFollowTheDrawersOwnList) {
  struct Case {
    int drawer, count;
    const char* first;
    const char* last;
  } cases[] = {
      {1, 24, "Black/Yellow", "Tiger"}, {2, 21, "Black", "Gold"}, {3, 22, "Black", "Tiger"},
      {4, 20, "Black", "Copper"},       {5, 25, "Black", "Shad"}, {6, 18, "Black", "Copper"},
  };
  for (const Case& c : cases) {
    // Filling the list first shows that the entries past the drawer's count are cleared, not
    // merely left unused: drawer 6 has 18 colours, so 19 to 28 must come out empty.
    for (auto& entry : gs.drawerColours) entry = "stale";
    gs.currentDrawer = static_cast<std::int16_t>(c.drawer);
    BuildDrawerColours();
    EXPECT_EQ(gs.drawerColourCount, c.count) << c.drawer;
    EXPECT_EQ(gs.drawerColours[1], c.first) << c.drawer;
    EXPECT_EQ(gs.drawerColours[c.count], c.last) << c.drawer;
    for (int k = c.count + 1; k <= 28; ++k)
      EXPECT_TRUE(gs.drawerColours[k].empty()) << c.drawer << " " << k;
  }
}

TEST_F(CatalogueTest, NoDrawerEmptiesTheColoursButKeepsTheirCount) {
  gs.currentDrawer = 2;
  BuildDrawerColours();
  gs.currentDrawer = 0;
  BuildDrawerColours();
  // The 21 is left from drawer 2, so after this call the count does not tell how many names the
  // list holds.
  EXPECT_EQ(gs.drawerColourCount, 21);
  for (const auto& entry : gs.drawerColours) EXPECT_TRUE(entry.empty());
}

// Catalogue indices 7 and 29 belong to no drawer; every other one to at least one.
TEST_F(CatalogueTest, EveryCatalogueColourButTwoIsOffered) {
  std::set<std::string> offered;
  for (int drawer = 1; drawer <= kDrawerCount; ++drawer) {
    // Colours are numbered from 1, and asking for one past the count gives an empty name.
    for (int k = 1; k <= DrawerInfo(drawer).colourCount; ++k)
      offered.insert(std::string(DrawerColourName(drawer, k)));
    EXPECT_TRUE(DrawerColourName(drawer, DrawerInfo(drawer).colourCount + 1).empty());
  }
  // The six drawers offer 130 colours between them, 24 + 21 + 22 + 20 + 25 + 18; the set folds the
  // repeated names down to 50.
  EXPECT_EQ(offered.size(), 50u);
  EXPECT_FALSE(offered.count(std::string(ColourCatalogueName(7))));
  EXPECT_FALSE(offered.count(std::string(ColourCatalogueName(29))));
  EXPECT_EQ(ColourCatalogueName(7), "Black/Silver");
  EXPECT_EQ(ColourCatalogueName(29), "Red/Brown");
}

// A rod's bait name holds 25 characters: no lure may need more than 24.
TEST_F(CatalogueTest, LureNamesFitTheRodsBaitName) {
  int lures = 0;
  for (int drawer = 1; drawer <= kDrawerCount; ++drawer) {
    for (int lure = 1; lure <= DrawerInfo(drawer).lureCount; ++lure) {
      EXPECT_LE(LureInfo(drawer, lure).name.size(), 24u) << LureInfo(drawer, lure).name;
      ++lures;
    }
  }
  EXPECT_EQ(lures, 108);
  // The trailing space is part of the name, and other tests compare against it.
  EXPECT_EQ(LureInfo(4, 2).name, "Little Cleo Spoon ");
}

TEST_F(CatalogueTest, NoBaitNamesNothingAndLeavesTheRodsAlone) {
  gs.selectedRod = 2;
  gs.rodBaitNames[2] = "Grub";
  gs.drawerColours[1] = "Black";
  gs.currentDrawer = 0;
  gs.currentLure = 5;
  RefreshBaitNames();
  EXPECT_EQ(gs.lureName, "No Bait");
  EXPECT_EQ(gs.colourName, "None");
  // With no drawer the lure number is meaningless, so the 5 set above is put back to 0.
  EXPECT_EQ(gs.currentLure, 0);
  EXPECT_EQ(gs.rodBaitNames[2], "Grub");
  // The colour list is not rebuilt on this path, so the entry put there by hand survives.
  EXPECT_EQ(gs.drawerColours[1], "Black");
}

TEST_F(CatalogueTest, RefreshNamesTheLureTheColourAndTheRodsBait) {
  // Colours 1 to 28 are read from the drawer's list, so 23 in drawer 2 finds a cleared entry and
  // empties the name, while 0 and 29 fall outside the list and leave the old name standing. A lure
  // number the drawer lacks leaves the lure name alone too.
  struct Case {
    int rod, drawer, lure, colour;
    const char* lureName;
    const char* colourName;
  } cases[] = {
      {3, 6, 5, 1, "Grass Frog", "Black"},
      {1, 1, 1, 1, "Straight Rapala", "Black/Yellow"},
      {6, 4, 2, 20, "Little Cleo Spoon ", "Copper"},
      {2, 2, 9, 23, "Stanley Jig", ""},  // past the drawer's 21 colours
      {4, 5, 1, 25, "Culprit Worm", "Shad"},
      {5, 6, 9, 0, "kept", "kept"},  // no such lure, no such colour number
      {5, 6, 1, 29, "Shoestrings Tornado", "kept"},
  };
  for (const Case& c : cases) {
    gs = GameState{};
    gs.lureName = "kept";
    gs.colourName = "kept";
    gs.selectedRod = static_cast<std::int16_t>(c.rod);
    gs.currentDrawer = static_cast<std::int16_t>(c.drawer);
    gs.currentLure = static_cast<std::int16_t>(c.lure);
    gs.currentColour = static_cast<std::int16_t>(c.colour);
    RefreshBaitNames();
    EXPECT_EQ(gs.lureName, c.lureName) << c.drawer << "/" << c.lure;
    EXPECT_EQ(gs.colourName, c.colourName) << c.drawer << "/" << c.colour;
    // The rod receives whatever the lure name holds after the refresh, so for lure 9 of drawer 6
    // it is given the old "kept".
    EXPECT_EQ(gs.rodBaitNames[c.rod], c.lureName);
    EXPECT_EQ(gs.drawerColourCount, DrawerInfo(c.drawer).colourCount);
  }
}

TEST_F(CatalogueTest, WithoutARodNoBaitNameChanges) {
  gs.selectedRod = kNoRod;
  gs.currentDrawer = 6;
  gs.currentLure = 5;
  RefreshBaitNames();
  EXPECT_EQ(gs.lureName, "Grass Frog");
  // The current names are still refreshed; only the copy to a rod is left out.
  for (const auto& name : gs.rodBaitNames) EXPECT_EQ(name, "No Bait");
}

}  // namespace
