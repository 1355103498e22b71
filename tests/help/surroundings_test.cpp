// The surroundings report: which neighbour cell each direction reads for each heading, and
// what the report calls the characters it finds.
#include "help/surroundings.h"

#include <string>

#include "tests/common/open_water.h"
#include "tests/help/help_fixture.h"

namespace {

class SurroundingsTest : public HelpTest {
 protected:
  // Open water everywhere; the eight cells round (10, 5) are the characters of "abcdefgh"
  // laid out as the compass points N, NE, E, SE, S, SW, W, NW.
  void CompassLake() {
    OpenWaterLake();
    SetMapChar(10, 4, 'N');
    SetMapChar(11, 4, 'E');  // north-east
    SetMapChar(11, 5, 'e');  // east
    SetMapChar(11, 6, 's');  // south-east
    SetMapChar(10, 6, 'S');
    SetMapChar(9, 6, 'w');  // south-west
    SetMapChar(9, 5, 'W');
    SetMapChar(9, 4, 'n');  // north-west
    gs.boatColumn = 10;
    gs.boatRow = 5;
  }
  std::string Report(char heading) {
    Type("x");
    CompassLake();
    gs.heading = heading;
    ShowSurroundings();
    return std::string(gs.surroundChars.begin(), gs.surroundChars.end());
  }
};

// Ahead, behind, left and right, as seen along the heading.
TEST_F(SurroundingsTest, EachHeadingReadsItsFourNeighbours) {
  struct Case {
    char heading;
    const char* chars;
  } cases[] = {
      {'a', "NSWe"}, {'b', "Ewns"}, {'c', "eWNS"}, {'d', "snEw"},
      {'e', "SNeW"}, {'f', "wEsn"}, {'g', "WeSN"}, {'h', "nswE"},
  };
  for (const Case& c : cases) EXPECT_EQ(Report(c.heading), c.chars) << "heading " << c.heading;
}

TEST_F(SurroundingsTest, TheReportNamesWhatLiesAround) {
  Type("x");
  OpenWaterLake();
  SetMapChar(3, 2, 'a');  // north of the boat
  SetMapChar(4, 3, '{');  // east of it
  gs.boatColumn = 3;
  gs.boatRow = 3;
  gs.heading = 'a';
  ShowSurroundings();
  for (const char* line : {"Ahead of you: Lots of rocks", "Behind you: Open water",
                           "Left of you: Open water", "Right of you: Weigh In area"}) {
    EXPECT_TRUE(Drew(line)) << line;
  }
  EXPECT_TRUE(Drew("The Area Near You:"));
  EXPECT_TRUE(Drew("Any key to continue...."));
}

// Beyond the map's edge lies the shore; the characters without words of their own are named
// after what they show, never by repeating the line before.
TEST_F(SurroundingsTest, EdgesAndUnnamedCharactersGetWordsOfTheirOwn) {
  Type("x");
  OpenWaterLake();
  SetMapChar(1, 0, 'm');  // east of the boat
  gs.boatColumn = 0;
  gs.boatRow = 0;
  gs.heading = 'a';
  ShowSurroundings();
  for (const char* line : {"Ahead of you: Shoreline", "Behind you: Open water",
                           "Left of you: Shoreline", "Right of you: A marker buoy"}) {
    EXPECT_TRUE(Drew(line)) << line;
  }
  struct Case {
    char ch;
    const char* text;
  } cases[] = {{'N', "Bare ground"},     {'O', "Meadow grass"},       {'Q', "A farm field"},
               {'x', "Open water"},      {'y', "Open water"},         {'\x7f', "Open water"},
               {' ', "Grass and Weeds"}, {'w', "Bulrushes or tules"}, {'}', "Another boat"}};
  for (const Case& c : cases) {
    gs.surroundText = "previous line";
    gs.surroundChar = c.ch;
    DescribeMapChar();
    EXPECT_EQ(gs.surroundText, c.text) << static_cast<int>(c.ch);
  }
}

}  // namespace
