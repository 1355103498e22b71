// Depth generation over small hand-made maps with a fixed seed, and its rules over every
// lake the game ships with.
#include "lake/depths.h"

#include <filesystem>

#include "lake/lake_file.h"
#include "lake/map_chars.h"
#include "platform/files.h"
#include "tests/lake/lake_fixture.h"

namespace {

constexpr std::uint32_t kSeed = 77;

void UseMap(const std::vector<std::string>& rows) {
  for (int r = 0; r < kLakeRows; ++r) gs.lakeRows[r + 1] = rows[static_cast<std::size_t>(r)];
}

void Set(std::vector<std::string>& rows, int c, int r, char ch) {
  rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = ch;
}

// The draws a fresh generator with kSeed gives, in order.
std::vector<int> Draws(std::initializer_list<int> ranges) {
  SetRandomSeed(kSeed);
  std::vector<int> values;
  for (int n : ranges) values.push_back(Random(n));
  return values;
}

struct Case {
  const char* name;
  // Cells written over a map of weeds ('S', 2 feet: neither land nor open water).
  std::vector<std::tuple<int, int, char>> cells;
  int column, row;
  int base;      // the depth before the random addition
  bool oneDraw;  // Random(6) is added once, and no other number is drawn
};

class DepthCases : public LakeTest, public ::testing::WithParamInterface<Case> {};

TEST_P(DepthCases, GivesTheDepthOfTheRules) {
  const Case& c = GetParam();
  std::vector<std::string> rows = MapRows('S');
  for (auto [col, row, ch] : c.cells) Set(rows, col, row, ch);
  UseMap(rows);
  const std::vector<int> withDraw = Draws({6, 1000});
  const int firstDraw = Draws({1000})[0];
  SetRandomSeed(kSeed);
  GenerateDepths();
  EXPECT_EQ(gs.depth.at(c.column, c.row), c.base + (c.oneDraw ? withDraw[0] : 0)) << c.name;
  // Nothing else drew a number: the next draw is the one after those of the cell.
  const int next = Random(1000);
  EXPECT_EQ(next, c.oneDraw ? withDraw[1] : firstDraw) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    SmallMaps, DepthCases,
    ::testing::Values(
        Case{"seeds are kept without open water", {{10, 10, 'g'}, {11, 10, '!'}}, 10, 10, 4, false},
        Case{"land beside it only diagonally makes shore water",
             {{10, 10, 'R'}, {11, 11, '!'}},
             10,
             10,
             1,
             false},
        Case{"land at the far side of a window edge counts",
             {{0, 0, 'R'}, {1, 1, '{'}},
             0,
             0,
             1,
             false},
        // The window holds 4, 3 and then only 2s: each lower value replaces `low` without
        // being compared with `high`, so the 4 never counts as the high value.
        Case{"a value that lowers low is not compared with high",
             {{10, 10, 'R'}, {9, 9, 'g'}, {9, 10, '['}},
             10,
             10,
             2,
             true},
        // In the corner only four cells exist; the cell itself comes first and is pending.
        Case{"a corner cell uses only the cells inside the lake",
             {{0, 0, 'R'}, {1, 0, 'g'}},
             0,
             0,
             3,
             true},
        Case{
            "the last corner too", {{74, 29, 'R'}, {73, 28, 'g'}, {74, 28, 'g'}}, 74, 29, 3, true}),
    [](const auto& info) {
      std::string name = info.param.name;
      std::replace_if(
          name.begin(), name.end(),
          [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
      return name;
    });

using DepthGeneration = LakeTest;

TEST_F(DepthGeneration, OpenWaterFarFromTheShoreStartsAtTwentyFeet) {
  // Only open water: the first cell sees nothing but pending cells, (99 + 0) / 2 plus a
  // draw, capped at 20. Its smoothing comes last, so it keeps 20 or drops to at most 5
  // feet more than the shallowest of its (by then smoothed) neighbours.
  UseMap(MapRows('R'));
  GenerateDepths();
  const int first = gs.depth.at(0, 0);
  int m = 99;
  for (int c = 0; c <= 1; ++c)
    for (int r = 0; r <= 1; ++r)
      if (c || r) m = std::min<int>(m, gs.depth.at(c, r));
  EXPECT_TRUE(first == 20 || (first >= m + 1 && first <= m + 5)) << first << " beside " << m;
  for (int c = 0; c < kLakeColumns; ++c)
    for (int r = 0; r < kLakeRows; ++r) {
      EXPECT_GE(gs.depth.at(c, r), 1);
      EXPECT_LE(gs.depth.at(c, r), 20);
    }
}

TEST_F(DepthGeneration, ShortRowsAndForeignCharactersAreLand) {
  std::vector<std::string> rows = MapRows('R');
  rows[5] = std::string(40, 'R');
  rows[6][3] = '\t';
  rows[6][4] = static_cast<char>(0xE9);
  UseMap(rows);
  GenerateDepths();
  EXPECT_EQ(gs.depth.at(40, 5), 0);
  EXPECT_EQ(gs.depth.at(74, 5), 0);
  EXPECT_EQ(gs.depth.at(3, 6), 0);
  EXPECT_EQ(gs.depth.at(4, 6), 0);
  EXPECT_EQ(gs.depth.at(39, 5), 1);  // beside the land the short row leaves
  EXPECT_EQ(gs.depth.at(2, 7), 1);
}

// The lakes the game ships with: land 0, water beside land 1, every depth 0..20 and the
// seeds of other characters kept.
TEST_F(DepthGeneration, EverySuppliedLakeFollowsTheRules) {
  std::vector<std::filesystem::path> lakes;
  if (std::filesystem::is_directory(FW_SOURCE_LAKES))
    for (const auto& entry : std::filesystem::directory_iterator(FW_SOURCE_LAKES))
      if (entry.path().extension() == ".map") lakes.push_back(entry.path());
  if (lakes.empty()) GTEST_SKIP() << "no lakes in " << FW_SOURCE_LAKES;
  for (const auto& path : lakes) {
    std::filesystem::copy_file(path, path.filename());
    PutIdentityTranslate();
    LoadLake(path.filename().string(), true);
    GenerateDepths();
    for (int c = 0; c < kLakeColumns; ++c)
      for (int r = 0; r < kLakeRows; ++r) {
        const char ch = MapChar(c, r);
        const int d = gs.depth.at(c, r);
        ASSERT_LE(d, 20) << path << " " << c << "," << r;
        if (ch != 'R') {
          ASSERT_EQ(d, DepthSeed(ch)) << path << " " << c << "," << r;
          continue;
        }
        bool besideLand = false;
        for (int wc = c - 1; wc <= c + 1; ++wc)
          for (int wr = r - 1; wr <= r + 1; ++wr)
            besideLand = besideLand || (InsideLake(wc, wr) && DepthSeed(MapChar(wc, wr)) == 0);
        if (besideLand)
          ASSERT_EQ(d, 1) << path << " " << c << "," << r;
        else
          ASSERT_GE(d, 1) << path << " " << c << "," << r;
      }
  }
}

}  // namespace
