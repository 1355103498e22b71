// The tiles and pictures, the map window, the boat, scrolling and the boat's start cell.
#include "lake/map_window.h"

#include "lake/boat_start.h"
#include "lake/lake_file.h"
#include "lake/scrolling.h"
#include "tests/lake/lake_fixture.h"
#include "ui/draw.h"

namespace {

// Terrain tiles carry their number in a pattern; the boat tiles are a white cross.
int TileColour(int k, int x, int y) {
  // The cross is the tile's two diagonals. Its other pixels are 0, so that terrain can show
  // through when the boat is combined with it.
  if (k >= 97 && k <= 104) return (x == y || x == 15 - y) ? 15 : 0;
  // Blocks of 4 x 4 pixels, each one colour: tile 5 starts with 5 at its top left and ends with (5
  // + 3 + 9) % 16 = 1 at its bottom right. Tiles 16 apart look alike.
  return (k + x / 4 + 3 * (y / 4)) % 16;
}

// Gives each test loaded tiles and a patterned lake. The view, boat and heading live in gs, so a
// test sets them there before it draws.
class MapWindow : public LakeTest {
 protected:
  void SetUp() override {
    LakeTest::SetUp();
    PutTiles(TileColour);
    LoadTiles();
    PutIdentityTranslate();
    // Every cell its own character, so a cell drawn in the wrong place shows.
    std::vector<std::string> rows(kLakeRows, std::string(kLakeColumns, ' '));
    // Codes stay within 32..127, which the identity table turns into tiles 1..96, never a boat
    // tile. Column 42, row 10 gives (294 + 30) % 96 = 36, so code 68 and tile 37. A step east adds
    // 7, so no character repeats within a row of 75.
    for (int r = 0; r < kLakeRows; ++r)
      for (int c = 0; c < kLakeColumns; ++c)
        rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
            static_cast<char>(32 + (c * 7 + r * 3) % 96);
    PutLake("m.map", "M", rows);
    // Passing true reads "map.trn" as well, so both files must have been written by now.
    LoadLake("m.map", true);
  }
  // The window as a fresh drawing at the current view shows it.
  static std::vector<std::uint8_t> FreshWindow() {
    // This wipes the whole page, not just the window, so a caller that wants to keep the old
    // picture must copy it with Page() first.
    gfx::ClearDevice();
    DrawMapWindow(gs.viewColumn, gs.viewRow);
    // The boat comes after the terrain, which would otherwise cover it.
    DrawBoat();
    return Page();
  }
};

TEST_F(MapWindow, TilesAreReadFromTheTileFile) {
  EXPECT_EQ(gs.tileImages[1].size(), 134u);
  DrawTile(5, 200, 100, gfx::kCopyPut);
  // The first and last pixels of the tile, 5 and 1, show that its full 16 x 16 extent lands at the
  // given corner.
  EXPECT_EQ(gfx::GetPixel(200, 100), TileColour(5, 0, 0));
  EXPECT_EQ(gfx::GetPixel(215, 115), TileColour(5, 15, 15));
  // A tile number outside 1..118 draws tile 1.
  for (int tile : {0, 119, 255}) {
    DrawTile(tile, 300, 100, gfx::kCopyPut);
    // Tile 1 has 1 + 0 + 3 = 4 here, while the pattern carried on to 119 would give 10.
    EXPECT_EQ(gfx::GetPixel(301, 105), TileColour(1, 1, 5)) << tile;
  }
}

TEST_F(MapWindow, AMissingOrShortTileFileEndsTheProgram) {
  std::remove("fwmap.pic");
  // The statement runs in a child process, so the program's end there leaves this test running to
  // try the short file next.
  EXPECT_EXIT(
      {
        ::dup2(2, 1);
        LoadTiles();
      },
      ::testing::ExitedWithCode(2), "fwmap.pic");
  PutTiles(TileColour, 117);
  EXPECT_EXIT(
      {
        ::dup2(2, 1);
        LoadTiles();
      },
      ::testing::ExitedWithCode(2), "fwmap.pic.*117");
}

TEST_F(MapWindow, DrawsEachCellAtItsPlaceForTheOrigin) {
  // CellScreenX and CellScreenY take no origin, so the view in gs has to agree with the one passed
  // to DrawMapWindow.
  gs.viewColumn = 42;
  gs.viewRow = 10;
  DrawMapWindow(42, 10);
  // The window shows 33 columns and 20 rows of 16 pixels, so from (42, 10) its corners are the
  // cells (42, 10) and (74, 29). Both are tried, with one cell between them.
  for (auto [c, r] : {std::pair{42, 10}, {74, 29}, {50, 20}}) {
    const int x = CellScreenX(c), y = CellScreenY(r);
    EXPECT_EQ(gfx::GetPixel(x + 5, y + 9), TileColour(gs.terrain.at(c, r), 5, 9)) << c << "," << r;
  }
  EXPECT_EQ(CellScreenX(42), 112);
  EXPECT_EQ(CellScreenY(29), 320);
  // Column 111 and row 15 are the last pixels before the window starts at (112, 16).
  EXPECT_EQ(gfx::GetPixel(111, 100), 0);  // the command panel is left alone
  EXPECT_EQ(gfx::GetPixel(200, 15), 0);   // and so is the status bar
}

TEST_F(MapWindow, TheBoatDrawnTwiceLeavesTheScreenUnchanged) {
  gs.boatColumn = 10;
  gs.boatRow = 4;
  gs.heading = 'c';
  DrawMapWindow(0, 0);
  const std::vector<std::uint8_t> terrainOnly = Page();
  DrawBoat();
  const std::vector<std::uint8_t> once = Page();
  EXPECT_NE(once, terrainOnly);
  // Combined with the terrain, not pasted over it.
  const int x = CellScreenX(10), y = CellScreenY(4);
  // Cell (10, 4) holds tile 83, whose colour here is 3. Combining by OR gives 3 | 15 = 15, where
  // XOR would give 12.
  EXPECT_EQ(PixelOf(once, x + 3, y + 3), 15);
  // The boat's pixel is 0 here, so the terrain's 10 must survive; a plain copy would leave 0.
  EXPECT_EQ(PixelOf(once, x + 5, y + 9), PixelOf(terrainOnly, x + 5, y + 9));
  DrawBoat();
  // OR-ing the same pixels again changes nothing, so drawing the boat twice neither erases nor
  // alters it. Code that needs the boat gone has to redraw the terrain.
  EXPECT_EQ(Page(), once);
}

TEST_F(MapWindow, APictureIsDrawnOnlyAfterTheOneBeforeIt) {
  // One block of 10 x 5 pixels in colour 12 serves as both pictures. With "prof.pic" starting at
  // (100, 225), its last pixel is (109, 229).
  gfx::SetFillStyle(gfx::kSolidFill, 12);
  gfx::Bar(0, 0, 9, 4);
  gfx::Image picture;
  gfx::GetImage(0, 0, 9, 4, picture);
  gfx::ClearDevice();
  Put("prof.pic", std::string(picture.begin(), picture.end()));
  ShowTitlePictures();
  EXPECT_EQ(gfx::GetPixel(100, 225), 0);  // no "bboard.pic": "prof.pic" is not drawn either
  Put("bboard.pic", std::string(picture.begin(), picture.end()));
  ShowTitlePictures();
  EXPECT_EQ(gfx::GetPixel(5, 205), 12);
  EXPECT_EQ(gfx::GetPixel(109, 229), 12);
  // A missing picture is reported by the return value and does not end the program, unlike a
  // missing tile file.
  EXPECT_FALSE(DrawPictureFile("none.pic", 0, 0));
}

// The keys name the way the picture moves, so the view goes the opposite way: '4' raises
// viewColumn, '6' lowers it, '8' raises viewRow and '2' lowers it. A refused case expects the
// message and an unchanged view.
struct ScrollCase {
  const char* name;
  char key;
  int viewColumn, viewRow, boatColumn, boatRow;
  int endColumn, endRow;
  bool refused;
};

class Scrolling : public MapWindow, public ::testing::WithParamInterface<ScrollCase> {};

void RunScrollKey(char key) {
  switch (key) {
    case '4':
      return ScrollLeft();
    case '6':
      return ScrollRight();
    case '8':
      return ScrollUp();
    case '2':
      return ScrollDown();
  }
}

TEST_P(Scrolling, MovesTheViewWithinItsLimits) {
  const ScrollCase& c = GetParam();
  gs.viewColumn = static_cast<std::int16_t>(c.viewColumn);
  gs.viewRow = static_cast<std::int16_t>(c.viewRow);
  gs.boatColumn = static_cast<std::int16_t>(c.boatColumn);
  gs.boatRow = static_cast<std::int16_t>(c.boatRow);
  gs.heading = 'e';
  // Called for its drawing only. It has to come before the three coloured boxes, since it clears
  // the page.
  FreshWindow();
  FillBox(0, 0, 111, 349, 5);      // panel
  FillBox(112, 0, 639, 15, 6);     // status bar
  FillBox(112, 336, 639, 349, 7);  // bottom line
  // Only a refusal gets a key to read; the other cases must finish with an empty script.
  if (c.refused) Type("x");
  RunScrollKey(c.key);
  EXPECT_EQ(gs.viewColumn, c.endColumn) << c.name;
  EXPECT_EQ(gs.viewRow, c.endRow) << c.name;
  EXPECT_EQ(FindText("You cannot scroll the boat off the screen!") != nullptr, c.refused) << c.name;
  // Copied now because FreshWindow below overwrites the page. The three pixels that follow show
  // that the scroll moved nothing outside the window.
  const std::vector<std::uint8_t> after = Page();
  EXPECT_EQ(PixelOf(after, 50, 200), 5) << c.name;
  EXPECT_EQ(PixelOf(after, 300, 8), 6) << c.name;
  EXPECT_EQ(PixelOf(after, 300, 340), 7) << c.name;
  if (c.refused) return;
  EXPECT_EQ(gs.castCursorX, CellScreenX(gs.boatColumn) + 8);
  // The cursor sits at the middle of the boat's cell, but its y counts from the top of the window,
  // not of the screen. With the boat 5 rows down it is 5 * 16 + 8 = 88, while the screen row is
  // 104.
  EXPECT_EQ(gs.castCursorY, (gs.boatRow - gs.viewRow) * 16 + 8);
  // The moved picture with its new cells matches the window drawn afresh.
  const std::vector<std::uint8_t> fresh = FreshWindow();
  // Only the window is compared, because the fresh drawing has lost the coloured surroundings.
  for (int y = 16; y <= 335; ++y)
    for (int x = 112; x <= 639; ++x)
      ASSERT_EQ(PixelOf(after, x, y), PixelOf(fresh, x, y)) << c.name << " at " << x << "," << y;
}

// A scroll moves by the least of ten cells, the distance to the map's limit and the distance that
// keeps the boat in view. For '2' from row 3 with the boat in row 20, the bottom row is 3 + 19 =
// 22, so the view moves 2 and ends at 1. A view already at its limit stays put without a message.
// For '8' the boat is refused in the second row as well as the top one, though a longer scroll may
// bring it to the top row.
INSTANTIATE_TEST_SUITE_P(
    Keys, Scrolling,
    ::testing::Values(
        ScrollCase{"left_as_far_as_the_boat", '4', 0, 0, 5, 5, 5, 0, false},
        ScrollCase{"left_at_most_ten", '4', 0, 0, 30, 5, 10, 0, false},
        ScrollCase{"left_at_the_lakes_edge_does_nothing", '4', 42, 0, 60, 5, 42, 0, false},
        ScrollCase{"left_stops_at_the_edge", '4', 40, 0, 60, 5, 42, 0, false},
        ScrollCase{"left_refused_in_the_leftmost_column", '4', 12, 0, 12, 5, 12, 0, true},
        ScrollCase{"right_at_most_ten", '6', 20, 0, 20, 5, 10, 0, false},
        ScrollCase{"right_stops_at_column_0", '6', 5, 0, 20, 5, 0, 0, false},
        ScrollCase{"right_refused_in_the_rightmost_column", '6', 5, 0, 37, 5, 5, 0, true},
        ScrollCase{"up_refused_in_the_second_row", '8', 0, 0, 5, 1, 0, 0, true},
        ScrollCase{"up_refused_in_the_top_row", '8', 3, 3, 5, 3, 3, 3, true},
        ScrollCase{"up_as_far_as_the_boat", '8', 0, 0, 5, 5, 0, 5, false},
        ScrollCase{"up_stops_at_row_10", '8', 8, 8, 10, 23, 8, 10, false},
        ScrollCase{"down_refused_in_the_bottom_row", '2', 0, 4, 5, 23, 0, 4, true},
        ScrollCase{"down_at_most_ten", '2', 0, 10, 5, 12, 0, 0, false},
        ScrollCase{"down_as_far_as_the_bottom_row", '2', 0, 3, 5, 20, 0, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A boat put down outside the window brings the view over it by the fewest whole cells,
// never past the map's last origin (42, 10); a boat in the window leaves the view alone.
TEST_F(MapWindow, TheViewComesOverABoatOutsideItByTheFewestCells) {
  // The last visible cell is the origin plus (32, 19). From (10, 5) that is (42, 24), so the first
  // boat is just inside and nothing moves. A boat in column 33 needs origin 33 - 32 = 1, and one
  // in row 25 needs 25 - 19 = 6. To the north-west, the boat's own cell becomes the origin.
  struct Case {
    const char* name;
    int viewColumn, viewRow, boatColumn, boatRow;
    int wantColumn, wantRow;
  } cases[] = {
      {"in the window", 10, 5, 42, 24, 10, 5},
      {"at the lake's east end", 0, 0, 74, 4, 42, 0},
      {"one cell east of the window", 0, 0, 33, 7, 1, 0},
      {"below the window", 20, 0, 30, 25, 20, 6},
      {"north-west of the window", 42, 10, 3, 2, 3, 2},
      {"in the lake's corner", 0, 0, 74, 29, 42, 10},
  };
  for (const Case& c : cases) {
    gs.viewColumn = static_cast<std::int16_t>(c.viewColumn);
    gs.viewRow = static_cast<std::int16_t>(c.viewRow);
    gs.boatColumn = static_cast<std::int16_t>(c.boatColumn);
    gs.boatRow = static_cast<std::int16_t>(c.boatRow);
    gs.heading = 'c';
    gfx::ClearDevice();
    DrawMapWindow(gs.viewColumn, gs.viewRow);
    ScrollViewOverBoat();
    EXPECT_EQ(gs.viewColumn, c.wantColumn) << c.name;
    EXPECT_EQ(gs.viewRow, c.wantRow) << c.name;
    EXPECT_EQ(gs.heading, 'c') << c.name;
    DrawBoat();
    EXPECT_EQ(Page(), FreshWindow()) << c.name << ": the window is drawn at the new origin";
  }
}

// Cells not named in water are land, and the flag's own cell becomes '{'. The end flag cell
// differs from the start only where the search has to leave the flag's surroundings.
struct StartCase {
  const char* name;
  int flagColumn, flagRow;
  std::vector<std::tuple<int, int, char>> water;  // over a lake of land
  int boatColumn, boatRow;
  int endFlagColumn, endFlagRow;
};

class BoatStart : public LakeTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(BoatStart, TakesTheFirstCellThatHoldsWater) {
  const StartCase& c = GetParam();
  std::vector<std::string> rows = MapRows('!');
  for (auto [col, row, ch] : c.water)
    rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = ch;
  rows[static_cast<std::size_t>(c.flagRow)][static_cast<std::size_t>(c.flagColumn)] = '{';
  // The rows go straight into gs, whose map rows count from 1, so no lake file or translate table
  // is needed.
  for (int r = 0; r < kLakeRows; ++r) gs.lakeRows[r + 1] = rows[static_cast<std::size_t>(r)];
  gs.weighInColumn = static_cast<std::int16_t>(c.flagColumn);
  gs.weighInRow = static_cast<std::int16_t>(c.flagRow);
  PlaceBoatAtStart();
  EXPECT_EQ(gs.boatColumn, c.boatColumn) << c.name;
  EXPECT_EQ(gs.boatRow, c.boatRow) << c.name;
  EXPECT_EQ(gs.weighInColumn, c.endFlagColumn) << c.name;
  EXPECT_EQ(gs.weighInRow, c.endFlagRow) << c.name;
}

// The cases fix the order of the search. Close to the flag, below comes before above and east
// before west, and water such as 'S' or 'W' serves. The diagonal wants 'R': it passes the 'S' at
// (11, 7) and takes (12, 8). After that the whole lake is searched, open water first and other
// water such as 'T' only if there is none, and the flag moves to the boat's cell.
INSTANTIATE_TEST_SUITE_P(
    Flags, BoatStart,
    ::testing::Values(
        StartCase{"below_before_above", 10, 5, {{10, 4, 'R'}, {10, 6, 'R'}}, 10, 6, 10, 5},
        StartCase{"any_start_water_serves", 10, 5, {{10, 4, 'W'}, {11, 5, 'R'}}, 10, 4, 10, 5},
        StartCase{"east_before_west", 10, 5, {{9, 5, 'R'}, {11, 5, 'S'}}, 11, 5, 10, 5},
        StartCase{"two_cells_away_last", 10, 5, {{10, 3, 'R'}, {10, 7, 'R'}}, 10, 7, 10, 5},
        StartCase{"corner_north_west", 0, 0, {{2, 0, 'R'}}, 2, 0, 0, 0},
        StartCase{"corner_south_east", 74, 29, {{74, 27, 'R'}}, 74, 27, 74, 29},
        StartCase{"corner_north_east", 74, 0, {{72, 0, 'X'}}, 72, 0, 74, 0},
        StartCase{
            "down_the_diagonal", 10, 5, {{12, 8, 'R'}, {11, 7, 'S'}, {70, 29, 'R'}}, 12, 8, 10, 5},
        StartCase{"the_last_open_water_of_the_lake",
                  70,
                  20,
                  {{3, 3, 'R'}, {50, 10, 'R'}, {50, 2, 'R'}},
                  50,
                  10,
                  50,
                  10},
        StartCase{"corner_south_west_has_no_diagonal", 0, 29, {{40, 1, 'R'}}, 40, 1, 40, 1},
        StartCase{"no_open_water_takes_other_water", 5, 5, {{30, 20, 'T'}}, 30, 20, 30, 20}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
