// The lake catalogue and its listing: order, limits, the page pause and the window form.
#include "lake/lake_list.h"

#include "tests/lake/lake_fixture.h"

namespace {

// Each test writes lake files into the fresh current directory, runs ListLakes, then reads what
// was drawn from the recorded texts and what was catalogued from gs.lakeFiles, whose slots count
// from 1.
class LakeList : public LakeTest {
 protected:
  // Lakes "lake01.map" .. named "Lake 1" ..
  void PutLakes(int count) {
    for (int i = 1; i <= count; ++i) {
      char file[32];
      // Two digits keep name order equal to number order: unpadded, "lake10.map" would sort before
      // "lake2.map" and the expected pages would shift.
      std::snprintf(file, sizeof file, "lake%02d.map", i);
      PutLake(file, "Lake " + std::to_string(i), MapRows('R'));
    }
  }
  std::vector<std::string> Listed() const {
    std::vector<std::string> lines;
    // The record outlives a cleared page, so the lines of earlier pages are gathered too. The
    // bracket admits the restore line as well as the lakes.
    for (const DrawnText& t : texts)
      if (t.x == 425 && !t.text.empty() && t.text.front() == '[') lines.push_back(t.text);
    return lines;
  }
};

TEST_F(LakeList, ListsEveryLakeInNameOrderThenTheRestoreLine) {
  PutLake("b.map", "Bass Pond", MapRows('R'));
  PutLake("A.MAP", "Clear lake, as written in the file and longer than thirty", MapRows('R'));
  Put("empty.map", "");
  PutLake("toolongname.map", "Never listed", MapRows('R'));  // not an 8.3 name
  Put("notes.txt", "x");
  gfx::SetColor(2);
  ListLakes();
  // Three lakes and the restore line; the indexing below relies on this size.
  ASSERT_EQ(Listed().size(), 4u);
  EXPECT_EQ(Listed()[0], "[1] Clear lake, as written in the ");
  EXPECT_EQ(Listed()[1], "[2] Bass Pond");
  // An empty file has no name to show but still takes a number.
  EXPECT_EQ(Listed()[2], "[3] ");
  EXPECT_EQ(gs.lakeFiles[1], "A.MAP");
  EXPECT_EQ(gs.lakeFiles[3], "empty.map");
  EXPECT_TRUE(gs.lakeFiles[4].empty());
  const DrawnText* restore = FindText("[R] RESTORE saved game");
  ASSERT_NE(restore, nullptr);
  // Lines are 10 pixels apart from y 15, so the fourth is at 15 + 3 * 10 = 45.
  EXPECT_EQ(restore->y, 45);
  EXPECT_EQ(restore->colour, 14);
  EXPECT_EQ(texts.front().y, 15);
  EXPECT_EQ(texts.front().colour, 2);
  EXPECT_EQ(gs.listTextY, 57);
  EXPECT_TRUE(gs.lakeName.empty());  // the listing leaves the lake in play alone
}

TEST_F(LakeList, AnEmptyDirectoryListsOnlyTheRestoreLine) {
  ListLakes();
  ASSERT_EQ(Listed(), std::vector<std::string>{"[R] RESTORE saved game"});
  EXPECT_EQ(FindText("[R] RESTORE saved game")->y, 15);
}

TEST_F(LakeList, PausesAfterTwentyOneAndEnterShowsTheNextPageAtTheTop) {
  // One lake more than a page holds. Its 21 lines run from y 15 to 215, which puts the prompt's
  // two lines at 225 and 235.
  PutLakes(22);
  gfx::SetColor(2);
  Type("{ENTER}");
  ListLakes();
  const DrawnText* more = FindText("Press ENTER for more ");
  ASSERT_NE(more, nullptr);
  EXPECT_EQ(more->y, 235);
  EXPECT_EQ(more->colour, 15);
  ASSERT_NE(FindText("Enter your choice or"), nullptr);
  EXPECT_EQ(FindText("Enter your choice or")->y, 225);
  const DrawnText* last = FindText("[22] Lake 22");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->y, 15);
  EXPECT_EQ(last->colour, 2);  // the list's own colour again after the prompt
  EXPECT_EQ(FindText("[R] RESTORE saved game")->y, 25);
  // The first page was cleared before the second was written.
  for (int y = 40; y <= 250; ++y)
    for (int x = 420; x < 635; ++x) ASSERT_EQ(gfx::GetPixel(x, y), 0) << x << "," << y;
  EXPECT_TRUE(gs.inputText.empty());
}

TEST_F(LakeList, AChoiceTypedAtThePauseEndsTheListing) {
  PutLakes(22);
  Type("22{ENTER}");
  ListLakes();
  EXPECT_EQ(gs.inputText, "22");
  EXPECT_EQ(FindText("[22] Lake 22"), nullptr);
  EXPECT_EQ(FindText("[R] RESTORE saved game"), nullptr);
  EXPECT_EQ(gs.lakeFiles[22], "lake22.map");  // the whole catalogue is there to choose from
}

TEST_F(LakeList, KeepsTheFirstFiftyLakes) {
  PutLakes(53);
  Type("{ENTER}{ENTER}");
  ListLakes();
  EXPECT_EQ(gs.lakeFiles[50], "lake50.map");
  EXPECT_NE(FindText("[50] Lake 50"), nullptr);
  EXPECT_EQ(FindText("[51] Lake 51"), nullptr);
  EXPECT_EQ(CountText("Press ENTER for more "), 2);
  // The pages hold 21, 21 and 8 lakes, hence two pauses and the restore line in ninth place.
  EXPECT_EQ(FindText("[R] RESTORE saved game")->y, 15 + 8 * 10);
}

TEST_F(LakeList, InsideTheWindowOnlyTheMorePromptAndNoRestoreLine) {
  PutLakes(22);
  gs.listInWindow = true;
  Type("{ENTER}");
  ListLakes();
  EXPECT_EQ(FindText("Enter your choice or"), nullptr);
  EXPECT_NE(FindText("Press ENTER for more "), nullptr);
  EXPECT_NE(FindText("[22] Lake 22"), nullptr);
  EXPECT_EQ(FindText("[R] RESTORE saved game"), nullptr);
  // Lake 22 stands alone on the second page at y 15, and the text position ends 12 pixels below
  // the last line, as 57 follows 45 in the full listing.
  EXPECT_EQ(gs.listTextY, 27);
}

}  // namespace
