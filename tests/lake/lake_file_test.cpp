// Reading a lake file and "map.trn", the terrain built from them, and the fatal ends when
// either cannot be read as required.
#include "lake/lake_file.h"

#include "lake/map_chars.h"
#include "tests/lake/lake_fixture.h"

namespace {

using LakeFile = LakeTest;

TEST_F(LakeFile, ReadsNameHeadersAndRowsWithinTheirWidths) {
  std::string text = "Lake Wobegon of the far northern woods, Minnesota\r\n1234\r\nxy\r\n";
  text += std::string(75, 'R') + "abcdXYZ\r\n";  // 82 characters: the row keeps 79
  for (int r = 1; r < kLakeRows; ++r) text += std::string(75, 'R') + "\r\n";
  Put("big.map", text);
  PutIdentityTranslate();
  LoadLake("big.map", true);
  EXPECT_EQ(gs.lakeName, "LAKE WOBEGON OF THE FAR NORTHE");
  EXPECT_EQ(gs.lakeHeader2, "123");
  EXPECT_EQ(gs.lakeHeader3, "xy");
  EXPECT_EQ(gs.lakeRows[1].size(), 79);
  EXPECT_EQ(gs.lakeRows[1][78], 'd');
}

TEST_F(LakeFile, UpperCasesOnlyTheLettersAToZ) {
  PutLake("a.map", "lac \xe9t\xe9 2-b", MapRows('R'));
  PutIdentityTranslate();
  LoadLake("a.map", true);
  EXPECT_EQ(gs.lakeName, "LAC \xe9T\xe9 2-B");
}

TEST_F(LakeFile, TerrainComesThroughTheTranslateTable) {
  std::string table;
  for (int k = 1; k <= 96; ++k) table += std::to_string(k == 51 ? 117 : (k % 118) + 1) + "\r\n";
  Put("map.trn", table);
  std::vector<std::string> rows = MapRows('!', {"R {\x7f"});
  rows[29] = "ab";  // a short row: the rest reads as shoreline
  rows[3][74] = static_cast<char>(0x81);
  PutLake("t.map", "T", rows);
  LoadLake("t.map", true);
  struct Cell {
    int c, r;
    char mapChar;
    int tile;
  } cells[] = {
      {0, 0, 'R', 117},             // code 82 is line 51
      {1, 0, ' ', 2},               // code 32 is line 1
      {2, 0, '{', (92 % 118) + 1},  // code 123 is line 92
      {3, 0, '\x7f', 97},           // code 127 is line 96
      {1, 29, 'b', (67 % 118) + 1},
      {2, 29, kShoreChar, 3},  // beyond the short row
      {74, 3, kShoreChar, 3},  // a character outside 32..127
  };
  for (const Cell& cell : cells) {
    EXPECT_EQ(MapChar(cell.c, cell.r), cell.mapChar) << cell.c << "," << cell.r;
    EXPECT_EQ(gs.terrain.at(cell.c, cell.r), cell.tile) << cell.c << "," << cell.r;
  }
  EXPECT_EQ(MapChar(-1, 0), kShoreChar);
  EXPECT_EQ(MapChar(75, 0), kShoreChar);
  EXPECT_EQ(MapChar(0, 30), kShoreChar);
}

TEST_F(LakeFile, TranslateEntriesOutsideTheTileNumbersDrawTileOne) {
  const char* entries[] = {"0", "119", "-4", "256", "99999999999999999999999", "118", "  +7 spare"};
  std::string table;
  for (int k = 1; k <= 96; ++k) table += std::string(k <= 7 ? entries[k - 1] : "5") + "\r\n";
  Put("map.trn", table);
  PutLake("t.map", "T", MapRows('R'));
  LoadLake("t.map", true);
  const int expected[] = {1, 1, 1, 1, 1, 118, 7};
  for (int k = 0; k < 7; ++k)
    EXPECT_EQ(gs.translate[static_cast<std::size_t>(k)], expected[k]) << entries[k];
}

TEST_F(LakeFile, ChangingLakeKeepsTheTableAlreadyRead) {
  PutIdentityTranslate();
  PutLake("a.map", "A", MapRows('R'));
  LoadLake("a.map", true);
  Put("map.trn", "garbage\r\n");
  LoadLake("a.map", false);  // would end the program if the table were read again
  EXPECT_EQ(gs.terrain.at(0, 0), 'R' - 31);
}

TEST_F(LakeFile, UsableOnlyWithACellTheBoatCanStartOn) {
  PutLake("dry.map", "Dry", MapRows('!'));
  PutLake("pads.map", "Pads", MapRows('!', {"", "", "!!!!T"}));
  std::vector<std::string> beyond = MapRows('!');
  beyond[0] += "RRRR";  // water only in the columns never shown
  PutLake("beyond.map", "Beyond", beyond);
  EXPECT_FALSE(LakeFileUsable("missing.map"));
  EXPECT_FALSE(LakeFileUsable("dry.map"));
  EXPECT_FALSE(LakeFileUsable("beyond.map"));
  EXPECT_TRUE(LakeFileUsable("pads.map"));
}

struct FatalCase {
  const char* name;
  std::string lake;     // contents of "x.map"; empty: no file
  std::string table;    // contents of "map.trn"; empty: no file
  const char* message;  // the part of the message that names file and line
};

class FatalReads : public LakeTest, public ::testing::WithParamInterface<FatalCase> {};

TEST_P(FatalReads, EndTheProgramNamingFileAndLine) {
  const FatalCase& c = GetParam();
  if (!c.lake.empty()) Put("x.map", c.lake);
  if (!c.table.empty()) Put("map.trn", c.table);
  // The message goes to the text screen; the child sends it where the check can see it.
  EXPECT_EXIT(
      {
        ::dup2(2, 1);
        LoadLake("x.map", true);
      },
      ::testing::ExitedWithCode(2), c.message)
      << c.name;
}

std::string LakeText(int rows) {
  std::string text = "Short\r\n1\r\n2\r\n";
  for (int r = 0; r < rows; ++r) text += std::string(75, 'R') + "\r\n";
  return text;
}

std::string TableWithBadLine(int bad) {
  std::string text;
  for (int k = 1; k <= 96; ++k)
    text += (k == bad ? std::string("tile") : std::to_string(k)) + "\r\n";
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    BadFiles, FatalReads,
    ::testing::Values(
        FatalCase{"no lake file", "", TableWithBadLine(0), "x.map"},
        FatalCase{"a missing map row", LakeText(29), TableWithBadLine(0), "x.map.*line 33"},
        FatalCase{"no header", "Name only\r\n", TableWithBadLine(0), "x.map.*line 2"},
        FatalCase{"no map.trn", LakeText(30), "", "map.trn"},
        FatalCase{"a word in map.trn", LakeText(30), TableWithBadLine(40), "map.trn.*line 40"},
        FatalCase{"map.trn cut short", LakeText(30), "1\r\n2\r\n", "map.trn.*line 3"}));

}  // namespace
