/*
 * Checks the directory listing that ShowBossScreen puts over the game until a key is pressed.
 * Scripted input has to be queued before the call, because the script takes its shots and presses
 * its key while the listing is up. The shots and drawn texts are examined after it returns.
 */
#include "shell/boss.h"

#include <set>

#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "tests/boat/hazard_fixture.h"

namespace {

using BossTest = HazardFixture;

TEST_F(BossTest, TheListingHidesEveryPixelOfTheGame) {
  StartLake("{WAIT 500}{SHOT boss}x");
  gs.clockHours = 3;
  gs.outboardRunning = true;  // no step is taken: the hidden minutes are free
  gs.outboardSpeed = 5;
  gfx::SetColor(2);
  gfx::SetFillStyle(gfx::kSolidFill, 2);
  // Fills the whole page with colour 2, so a pixel the listing failed to cover would add a third
  // colour to the set below.
  gfx::Bar(0, 0, 639, 349);
  ShowBossScreen();
  const auto& shot = shots["boss"];
  ASSERT_FALSE(shot.empty());
  const std::set<std::uint8_t> colours(shot.begin(), shot.end());
  EXPECT_EQ(colours, (std::set<std::uint8_t>{0, 15}));
  EXPECT_TRUE(Shown("Volume in drive A has no label"));
  EXPECT_TRUE(Shown("COMMAND    COM     14380    10-10-87  11:31a"));
  EXPECT_TRUE(Shown("C:>"));
  EXPECT_EQ(gs.lastKey, 0);
  EXPECT_EQ(Elapsed(), 0);
  EXPECT_EQ(gs.clockHours, 3);
  EXPECT_EQ(gs.boatColumn, 10);
}

TEST_F(BossTest, TheDirectoryLinesKeepTheColumnsOfTheFirst) {
  ShowBossScreen();
  int lines = 0;
  for (const DrawnText& t : texts) {
    if (t.x != 5 || t.y < 35 || t.y > 75) continue;
    ++lines;
    ASSERT_EQ(t.text.size(), 44u) << t.text;
    EXPECT_NE(t.text[23], ' ') << "the size ends in column 24: " << t.text;
    EXPECT_EQ(t.text[24], ' ') << t.text;
    EXPECT_EQ(t.text.substr(30, 1), "-") << t.text;
    EXPECT_TRUE(t.text.back() == 'a' || t.text.back() == 'p') << t.text;
  }
  EXPECT_EQ(lines, 5);
}

TEST_F(BossTest, OnlyAKeyLeavesAndAnExtendedKeyLeavesNothingBehind) {
  StartLake("{CLICK 300 200}{WAIT 500}{SHOT still}{F1}");
  gs.mouseInUse = true;
  MouseAttached attached;
  ShowBossScreen();
  EXPECT_TRUE(shots.count("still")) << "the click did not end the listing";
  EXPECT_FALSE(kbd::KeyPressed());
}

}  // namespace
