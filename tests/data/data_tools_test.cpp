// The lake checker and the image compiler, run as the build runs them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Gives each test its own scratch directory, in which it writes source files, runs one of the
// tools as a separate program, and then looks at the exit status and the files left behind.
// Sources and error output stand in the directory itself. What the lake and roll installers put in
// place goes to its "out" subdirectory, so a test can tell an installed file from a source of the
// same name.
class DataToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name together keep tests that run side by side out of each
    // other's files.
    dir_ = fs::temp_directory_path() /
           ("fw_data_tools_" + std::to_string(::getpid()) + "_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was killed never reached TearDown; a later one that gets the same process id must
    // not find its files.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "out");
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // Binary mode keeps the line ends as given, which the CR LF tests depend on. The stream is a
  // temporary, so the file is flushed and closed before the caller can start a tool on it.
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(Path(name), std::ios::binary) << text;
  }

  // A file that is not there reads as an empty string, so a comparison with expected bytes fails
  // instead of throwing.
  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // The command goes through the shell, so names must hold no blanks or shell characters. The
  // result is the status as std::system gives it, not a plain exit code: compare it with 0 only.
  // Each run overwrites errors.txt, which therefore holds the messages of the last run alone.
  int Run(const std::string& command) const {
    return std::system((command + " 2>" + Path("errors.txt")).c_str());
  }

  fs::path dir_;
};

// A translate table that maps every character to tile 1, and a tiny valid lake: open water
// with the flag at column 3, row 2, and water below it.
std::string PlainTranslate() {
  std::string text;
  // The number of lines matters as well as their content: BadTranslateTablesFail adds a 97th and
  // expects a refusal.
  for (int k = 0; k < 96; ++k) text += "1 any\n";
  return text;
}

std::vector<std::string> PlainRows() {
  // Rows and columns count from 0 here and in kBadLakes.
  std::vector<std::string> rows(30, std::string(75, 'R'));
  rows[2][3] = '{';
  return rows;
}

// Three header lines come before the rows, so a full lake has 3 + 30 = 33 lines. They end in a
// bare LF; the CR is for the installer to add.
std::string LakeText(const std::vector<std::string>& rows) {
  std::string text = "Test Lake\n1\n0\n";
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

TEST_F(DataToolsTest, GoodLakeIsInstalledWithCrLf) {
  Write("map.trn", PlainTranslate());
  Write("good.map", LakeText(PlainRows()));
  ASSERT_EQ(Run(std::string(FWLAKE) + " install " + Path("map.trn") + " " + Path("out") + " " +
                Path("good.map")),
            0);
  std::string installed = Read("out/good.map");
  EXPECT_EQ(installed.substr(0, 11), "Test Lake\r\n");
  // One CR for each of the 33 LFs: none is missing and none doubled.
  EXPECT_EQ(std::count(installed.begin(), installed.end(), '\n'), 33);
  EXPECT_EQ(std::count(installed.begin(), installed.end(), '\r'), 33);
}

// One way to spoil a lake. spoil gets a fresh copy of PlainRows, so each case stands alone.
struct BadLake {
  const char* what;
  void (*spoil)(std::vector<std::string>&);
};

// The cases that move the flag first put water back at its old place; otherwise the lake would
// have two flags and could be refused for that instead.
const BadLake kBadLakes[] = {
    {"short row", [](std::vector<std::string>& r) { r[7].pop_back(); }},
    {"control character", [](std::vector<std::string>& r) { r[9][40] = '\t'; }},
    {"character above 127", [](std::vector<std::string>& r) { r[9][40] = static_cast<char>(200); }},
    {"second flag", [](std::vector<std::string>& r) { r[10][20] = '{'; }},
    {"no flag", [](std::vector<std::string>& r) { r[2][3] = 'R'; }},
    {"flag beyond column 49", [](std::vector<std::string>& r) { r[2][3] = 'R', r[2][50] = '{'; }},
    {"flag below row 25", [](std::vector<std::string>& r) { r[2][3] = 'R', r[26][3] = '{'; }},
    {"land all round the flag",
     [](std::vector<std::string>& r) {
       // The 5 by 5 square round the flag, without the flag itself: rows 0 to 4 and columns 1 to
       // 5, all inside the grid.
       for (int dr = -2; dr <= 2; ++dr)
         for (int dc = -2; dc <= 2; ++dc)
           if (dr || dc) r[2 + dr][3 + dc] = '!';
     }},
    {"missing rows", [](std::vector<std::string>& r) { r.resize(29); }},
};

TEST_F(DataToolsTest, BadLakesFailAndLeaveNothingInstalled) {
  Write("map.trn", PlainTranslate());
  Write("good.map", LakeText(PlainRows()));
  for (const BadLake& bad : kBadLakes) {
    std::vector<std::string> rows = PlainRows();
    bad.spoil(rows);
    Write("bad.map", LakeText(rows));
    // The good lake comes first on the command line, so an installer that copied each file as soon
    // as it had checked it would leave good.map behind. One bad lake must stop the whole set.
    EXPECT_NE(Run(std::string(FWLAKE) + " install " + Path("map.trn") + " " + Path("out") + " " +
                  Path("good.map") + " " + Path("bad.map")),
              0)
        << bad.what;
    EXPECT_FALSE(fs::exists(dir_ / "out" / "bad.map")) << bad.what;
    EXPECT_FALSE(fs::exists(dir_ / "out" / "good.map")) << bad.what;
  }
}

TEST_F(DataToolsTest, BadTranslateTablesFail) {
  const std::pair<const char*, std::string> cases[] = {
      {"a line that is not a number", "x\n"},
      {"a tile above 118", "119\n"},
      {"a boat tile", "97\n"},
  };
  Write("good.map", LakeText(PlainRows()));
  for (const auto& [what, line] : cases) {
    std::string table = PlainTranslate();
    // Replaces the first line with its line end, so the table still has 96 lines and only the new
    // line can be at fault.
    table.replace(0, table.find('\n') + 1, line);
    Write("map.trn", table);
    EXPECT_NE(Run(std::string(FWLAKE) + " install " + Path("map.trn") + " " + Path("out") + " " +
                  Path("good.map")),
              0)
        << what;
  }
  Write("map.trn", PlainTranslate() + "1 one line too many\n");
  EXPECT_NE(Run(std::string(FWLAKE) + " install " + Path("map.trn") + " " + Path("out") + " " +
                Path("good.map")),
            0);
}

// Ten entries heaviest first, each as the game writes one.
std::vector<std::string> GoodRoll() {
  std::vector<std::string> lines;
  // Weights run from 19.25 down to 10.25 and dates from 1/2/92 to 10/2/92, so every entry is valid
  // and lighter than the one before. Four lines each make 40 in all.
  for (int i = 0; i < 10; ++i) {
    lines.insert(lines.end(), {"LAKE WHITMORE", std::to_string(19 - i) + ".25",
                               "ANGLER " + std::to_string(i + 1), std::to_string(i + 1) + "/2/92"});
  }
  return lines;
}

std::string RollText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST_F(DataToolsTest, GoodRollIsInstalledWithCrLf) {
  Write("BigFish.txt", RollText(GoodRoll()));
  ASSERT_EQ(Run(std::string(FWROLL) + " " + Path("out") + " " + Path("BigFish.txt")), 0);
  const std::string installed = Read("out/BigFish.txt");
  EXPECT_EQ(installed.substr(0, 15), "LAKE WHITMORE\r\n");
  EXPECT_EQ(std::count(installed.begin(), installed.end(), '\n'), 40);
  EXPECT_EQ(std::count(installed.begin(), installed.end(), '\r'), 40);
}

struct BadRoll {
  int line;  // the line the report names
  void (*spoil)(std::vector<std::string>&);
};

const BadRoll kBadRolls[] = {
    {39, [](std::vector<std::string>& l) { l.pop_back(); }},  // an entry cut short
    {44,
     [](std::vector<std::string>& l) {
       // Well formed and lighter than the tenth entry's 10.25, so only the count is wrong.
       l.insert(l.end(), {"X", "1.00", "X", "1/1/91"});
     }},
    {2, [](std::vector<std::string>& l) { l[1] = "heavy"; }},
    {2, [](std::vector<std::string>& l) { l[1] = "19.3"; }},  // not as the game writes it
    {2, [](std::vector<std::string>& l) { l[1] = "0.00"; }},
    {10, [](std::vector<std::string>& l) { l[9] = "18.50"; }},  // heavier than the one above
    {1, [](std::vector<std::string>& l) { l[0] = "Lake Whitmore"; }},
    {3, [](std::vector<std::string>& l) { l[2] = "Angler 1"; }},
    {3, [](std::vector<std::string>& l) { l[2] = "SEVENTEEN LETTERS"; }},  // comes back cut
    {1, [](std::vector<std::string>& l) { l[0] = std::string(26, 'A'); }},
    {5, [](std::vector<std::string>& l) { l[4] = ""; }},
    {5, [](std::vector<std::string>& l) { l[4] = "LAKE\tWHITMORE"; }},
    {5, [](std::vector<std::string>& l) { l[4] = "LAKE WHITMORE "; }},
    {4, [](std::vector<std::string>& l) { l[3] = "01/2/92"; }},
    {8, [](std::vector<std::string>& l) { l[7] = "2/30/92"; }},
    {8, [](std::vector<std::string>& l) { l[7] = "2/29/91"; }},
    {8, [](std::vector<std::string>& l) { l[7] = "2-2-92"; }},
    {8, [](std::vector<std::string>& l) { l[7] = "13/2/92"; }},
};

TEST_F(DataToolsTest, BadRollsFailAndLeaveNothingInstalled) {
  Write("BigStr.txt", RollText(GoodRoll()));
  for (const BadRoll& bad : kBadRolls) {
    std::vector<std::string> lines = GoodRoll();
    bad.spoil(lines);
    // The cases have no names; the index in the table tells which one failed.
    SCOPED_TRACE("bad roll " + std::to_string(&bad - kBadRolls));
    Write("BigFish.txt", RollText(lines));
    EXPECT_NE(Run(std::string(FWROLL) + " " + Path("out") + " " + Path("BigStr.txt") + " " +
                  Path("BigFish.txt")),
              0);
    EXPECT_NE(Read("errors.txt").find("BigFish.txt:" + std::to_string(bad.line) + ": "),
              std::string::npos)
        << Read("errors.txt");
    EXPECT_FALSE(fs::exists(dir_ / "out" / "BigFish.txt"));
    EXPECT_FALSE(fs::exists(dir_ / "out" / "BigStr.txt"));
  }
}

// Nine pixels wide: two bytes per plane row, plane 3 first, the leftmost pixel in bit 7 and
// the bits right of the image zero.
TEST_F(DataToolsTest, PictureUsesThePlaneLayout) {
  // Each digit is one pixel's colour in hexadecimal, and its bits go to the four planes: the 8 of
  // pixel 1 sets plane 3 only, the F of pixels 2 and 8 sets all four.
  Write("pic.txt", "# one row\npicture 9 1 test\n18F00000F\n");
  ASSERT_EQ(Run(std::string(FWPIC) + " picture " + Path("pic.txt") + " " + Path("pic.pic")), 0);
  // Built from a list of characters because a string literal would end at the first zero byte.
  const std::string expected = {8,
                                0,
                                0,
                                0,  // width - 1, height - 1
                                static_cast<char>(0x60),
                                static_cast<char>(0x80),  // plane 3: pixels 1, 2, 8
                                static_cast<char>(0x20),
                                static_cast<char>(0x80),  // plane 2: pixels 2, 8
                                static_cast<char>(0x20),
                                static_cast<char>(0x80),  // plane 1
                                static_cast<char>(0xA0),
                                static_cast<char>(0x80)};  // plane 0: pixels 0, 2, 8
  EXPECT_EQ(Read("pic.pic"), expected);
}

TEST_F(DataToolsTest, TileSourceMustHoldAll118Tiles) {
  std::string source;
  for (int t = 1; t <= 118; ++t) {
    source += "tile " + std::to_string(t) + " water\n";
    for (int y = 0; y < 16; ++y) source += std::string(16, '1') + "\n";
  }
  Write("tiles.txt", source);
  ASSERT_EQ(Run(std::string(FWPIC) + " tiles " + Path("tiles.txt") + " " + Path("fwmap.pic")), 0);
  std::string bytes = Read("fwmap.pic");
  ASSERT_EQ(bytes.size(), 118u * 134u);
  // Skips the 4 header bytes and the two bytes each of planes 3, 2 and 1. Colour 1 sets only plane
  // 0, so its eight left pixels give 0xFF.
  EXPECT_EQ(bytes[4 + 6], static_cast<char>(0xFF));  // row 0, plane 0, left byte: all blue

  // The source ends with the last row of tile 118. Cutting two characters takes that row's last
  // digit and its line end, which leaves 15 digits, or 16 with a G at the end.
  const std::pair<const char*, std::string> broken[] = {
      {"a tile missing", source.substr(0, source.rfind("tile 118"))},
      {"a short row", source.substr(0, source.size() - 2) + "\n"},
      {"a bad digit", source.substr(0, source.size() - 2) + "G\n"},
  };
  for (const auto& [what, text] : broken) {
    Write("tiles.txt", text);
    EXPECT_NE(Run(std::string(FWPIC) + " tiles " + Path("tiles.txt") + " " + Path("fwmap.pic")), 0)
        << what;
    // The good run above left a fwmap.pic here and the test does not remove it, so a failed run
    // must also take away the output of an earlier one.
    EXPECT_FALSE(fs::exists(dir_ / "fwmap.pic")) << what;
  }
}

}  // namespace
