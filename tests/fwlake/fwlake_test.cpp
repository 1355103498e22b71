// fwlake as a player runs it: `check` on the supplied lakes and on a table of broken ones,
// `preview` finding the game's data or saying where it looked.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/scratch_current_dir.h"

namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::string>;

// The tests write lake files into a scratch directory, run fwlake through a shell and look for
// phrases of its report beside the exit code. A check ends with 0 when there is nothing to report,
// 1 for warnings and 2 for errors. PondRows() makes a lake without complaints, and the table of
// broken lakes changes one thing at a time in it or in its file. Rows and columns count from 0 in
// the code and from 1 in reports, and three header lines precede the map, so cell (r, c) is
// reported as line r + 4, column c + 1.
struct Outcome {
  int code;
  std::string output;  // standard output and standard error together
};

class FwlakeTest : public ::testing::Test, protected ScratchCurrentDir {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(EnterScratchDir("fwlake")); }
  void TearDown() override { LeaveScratchDir(); }

  // Runs fwlake with the arguments (a shell command line) and the environment settings
  // given before it; no play directory is found unless the test makes one.
  Outcome Fwlake(const std::string& args, const std::string& env = "") {
    // The caller's own settings are taken away first, so a play directory on the machine cannot
    // influence a test. The test's settings come last and therefore win over these defaults.
    const std::string command =
        "env -u FINWATER_HOME -u XDG_DATA_HOME HOME=" + (dir_ / "home").string() + " " + env +
        " " FWLAKE " " + args + " >output.txt 2>&1";
    const int status = std::system(command.c_str());
    // A shell that did not exit normally gives -1, which no test expects.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Get("output.txt")};
  }
};

// A pond of open water in rows 2..8 and columns 2..20, the flag on the shore above it at
// column 3, row 1, and meadow all round: a lake with nothing to complain about.
Rows PondRows() {
  Rows rows(30, std::string(75, 'O'));
  for (int r = 2; r <= 8; ++r)
    for (int c = 2; c <= 20; ++c) rows[r][c] = 'R';
  rows[1][3] = '{';
  return rows;
}

std::string LakeText(const Rows& rows, const std::string& name = "Test Pond") {
  std::string text = name + "\r\n1\r\n0\r\n";
  for (const std::string& row : rows) text += row + "\r\n";
  return text;
}

void MoveFlag(Rows& rows, int c, int r) {
  // The old place turns back into meadow, so the map still has just one flag. This relies on the
  // flag being where PondRows() puts it.
  rows[1][3] = 'O';
  rows[r][c] = '{';
}

// The README's worked example too.
TEST_F(FwlakeTest, SuppliedLakesHaveNothingToComplainAbout) {
  // The file pattern goes to the shell unquoted, so that the shell expands it to the supplied
  // lakes.
  const Outcome run = Fwlake("check " + std::string(FW_SOURCE_LAKES) + "/*.map " + FW_EXAMPLE_LAKE);
  EXPECT_EQ(run.code, 0) << run.output;
  // The exit code alone would not show that each of these lakes was looked at.
  for (const char* lake : {"farmpond", "granite", "hollow", "whitmore", "mypond"})
    EXPECT_NE(run.output.find(std::string(lake) + ".map: no problems found"), std::string::npos)
        << run.output;
}

// One row of the table: a lake file to write, and the exit code and text that checking it must
// give. `what` only labels a failure.
struct BrokenLake {
  const char* what;
  std::string file;  // the lake file's name and text
  std::string text;
  int code;
  const char* expected;  // a line of the report, or a part of one
};

// Each call starts from a fresh pond, so no change carries over to another case. The parameter is
// a plain function pointer, which the lambdas convert to because they capture nothing.
std::string Spoilt(void (*spoil)(Rows&)) {
  Rows rows = PondRows();
  spoil(rows);
  return LakeText(rows);
}

const BrokenLake kBrokenLakes[] = {
    {"short row", "pond.map", Spoilt([](Rows& r) { r[7].resize(70); }), 1,
     "pond.map:11:71: warning: this map row has 70 characters where 75 are needed; the game "
     "reads the 5 missing cells at its end as shoreline"},
    {"long row", "pond.map", Spoilt([](Rows& r) { r[0] += "OOOOO"; }), 1,
     "pond.map:4:76: warning: this map row has 80 characters; the lake is 75 cells wide"},
    {"tab", "pond.map", Spoilt([](Rows& r) { r[3][10] = '\t'; }), 1,
     "pond.map:7:11: warning: 1 tab where map characters belong: the game reads this cell as "
     "shoreline"},
    {"a letter of two bytes", "pond.map", Spoilt([](Rows& r) { r[3].replace(10, 2, "\xC3\xA9"); }),
     1, "pond.map:7:11: warning: 2 characters that are not map characters"},
    {"no flag", "pond.map", Spoilt([](Rows& r) { r[1][3] = 'O'; }), 2,
     "pond.map: error: there is no weigh-in flag '{' on the map"},
    {"flag beyond column 50", "pond.map", Spoilt([](Rows& r) { MoveFlag(r, 50, 1); }), 2,
     "pond.map:5:51: error: the game looks for the weigh-in flag only in the first 26 map rows "
     "(lines 4 to 29) and the first 50 columns, so it never finds this one"},
    {"flag below row 25", "pond.map", Spoilt([](Rows& r) { MoveFlag(r, 3, 26); }), 2,
     "pond.map:30:4: error: the game looks for the weigh-in flag only"},
    {"second flag", "pond.map", Spoilt([](Rows& r) { r[1][15] = '{'; }), 1,
     "pond.map:5:4: warning: a second weigh-in flag: the game uses only the last one it finds, "
     "at line 5, column 16, and this one is only a picture"},
    {"flag beside no water", "pond.map", Spoilt([](Rows& r) { MoveFlag(r, 1, 0); }), 1,
     "pond.map:4:2: warning: there is no water the boat can start on (R to X) within two cells "
     "straight above, below, left or right of the flag: the boat starts further off, at line "
     "6, column 3"},
    {"flag far from all water", "pond.map", Spoilt([](Rows& r) { MoveFlag(r, 40, 20); }), 1,
     "pond.map:24:41: warning: there is no water the boat can start on (R to X) within two "
     "cells straight above, below, left or right of the flag: the boat starts far off, at line "
     "12, column 21, and the weigh-in moves there too"},
    {"a pond of its own", "pond.map",
     Spoilt([](Rows& r) { r[15].replace(60, 3, "RRR"), r[16].replace(60, 3, "RRR"); }), 1,
     "pond.map:19:61: warning: the boat cannot reach this water from its start at line 6, "
     "column 4: 6 cells cut off by land or by things it runs into"},
    {"rocks across the pond", "pond.map", Spoilt([](Rows& r) {
       for (int row = 2; row <= 8; ++row) r[row][15] = 'a';
     }),
     1,
     "pond.map:6:17: warning: the boat cannot reach this water from its start at line 6, "
     "column 4: 35 cells cut off"},
    {"no water to start on", "pond.map", Spoilt([](Rows& r) {
       // Columns 2 to 20 are 19 cells, so this replaces all the water of the pond.
       for (int row = 2; row <= 8; ++row) r[row].replace(2, 19, std::string(19, 'q'));
     }),
     2,
     "pond.map: error: no cell of the map is water the boat can start on (R, S, T, U, V, W or "
     "X), so the game refuses the lake"},
    {"a missing row", "pond.map", Spoilt([](Rows& r) { r.pop_back(); }), 2,
     "pond.map:32: error: map row 30 of 30 is missing: a lake file holds the lake's name, two "
     "header lines and 30 map rows, 33 lines in all, and this one ends after 32 lines; the game "
     "would stop with a file error"},
    {"an empty file", "pond.map", "", 2, "pond.map: error: the file is empty"},
    {"a file name too long for the list", "mountainpond.map", LakeText(PondRows()), 2,
     "mountainpond.map: error: the file name has 16 characters, and the game lists only lake "
     "files whose names have at most 12"},
    {"not a map file", "pond.txt", LakeText(PondRows()), 2,
     "pond.txt: error: the game lists only lake files whose names end in \".map\""},
    {"no name", "pond.map", LakeText(PondRows(), ""), 1,
     "pond.map:1: warning: the lake has no name, so its entry in the list of lakes is blank"},
    {"a name cut to 30", "pond.map", LakeText(PondRows(), std::string(35, 'N')), 1,
     "pond.map:1:31: warning: the name has 35 characters; the game keeps only the first 30"},
    {"a name too long for the title's list", "pond.map",
     LakeText(PondRows(), "The Long Pond Behind The Mill"), 1,
     "pond.map:1:23: warning: the list of lakes on the title screen has room for the first 22 "
     "characters of a name (21 from the tenth lake on), and this name has 29: it shows as "
     "\"The Long Pond Behind T\""},
    {"a 31st row", "pond.map", LakeText(PondRows()) + std::string(75, 'O') + "\r\n", 1,
     "pond.map:34: warning: the file goes on after the 30th map row"},
};

TEST_F(FwlakeTest, BrokenLakesAreReportedWithLineAndColumn) {
  for (const BrokenLake& lake : kBrokenLakes) {
    // A fresh directory for each case keeps the lake files of earlier cases out of the check.
    fs::remove_all("lakes");
    fs::create_directory("lakes");
    Put("lakes/" + lake.file, lake.text);
    const Outcome run = Fwlake("check lakes/" + lake.file);
    EXPECT_EQ(run.code, lake.code) << lake.what << "\n" << run.output;
    // The report names the file by the path given on the command line, so the directory goes
    // before the expected text. A search is used because a lake may draw more lines than the one
    // looked for.
    EXPECT_NE(run.output.find("lakes/" + std::string(lake.expected)), std::string::npos)
        << lake.what << "\n"
        << run.output;
  }
}

TEST_F(FwlakeTest, UnreadableLakeIsAnError) {
  const Outcome run = Fwlake("check nowhere.map");
  EXPECT_EQ(run.code, 2);
  // The reason after the colon is the system's own text for a file that does not exist.
  EXPECT_NE(run.output.find("nowhere.map: error: cannot be read: No such file or directory"),
            std::string::npos)
      << run.output;
}

TEST_F(FwlakeTest, EveryFileIsReportedAndTheWorstSetsTheExitCode) {
  Rows rows = PondRows();
  Put("good.map", LakeText(rows));
  // Of the two flags, the one at row 1, column 3 is found first and becomes the mere picture, so
  // the warning is at 5:4.
  rows[1][15] = '{';
  Put("twoflags.map", LakeText(rows));
  Put("short.map", "Short\r\n");
  EXPECT_EQ(Fwlake("check good.map twoflags.map").code, 1);
  // The worst file comes first: its error must not keep the others from being checked, and their
  // milder results must not lower the exit code.
  const Outcome run = Fwlake("check short.map good.map twoflags.map");
  EXPECT_EQ(run.code, 2);
  EXPECT_NE(run.output.find("good.map: no problems found"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("twoflags.map:5:4: warning"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("short.map:1: error"), std::string::npos) << run.output;
}

// The catalogue holds 50 lakes, taken in name order; names too long for it do not count.
TEST_F(FwlakeTest, LakeBeyondTheFiftiethIsNotListed) {
  fs::create_directory("play");
  // This name sorts before the others. If it took a place in the list, lake49 would be the 51st
  // and draw the warning too.
  Put("play/averyverylongname.map", LakeText(PondRows()));
  for (int i = 0; i <= 50; ++i)
    Put("play/lake" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".map",
        LakeText(PondRows()));
  // Counting from lake00, lake49 is the 50th and last lake to be listed.
  EXPECT_EQ(Fwlake("check play/lake49.map").code, 0);
  // The file on disk is lake50.map; it is found in spite of the capitals, and the report repeats
  // the name as typed.
  const Outcome run = Fwlake("check play/LAKE50.MAP");
  EXPECT_EQ(run.code, 1) << run.output;
  EXPECT_NE(run.output.find("LAKE50.MAP: warning: the game lists only the first 50 lake files"),
            std::string::npos)
      << run.output;
}

TEST_F(FwlakeTest, PreviewSaysWhereItLookedForTheGamesData) {
  Put("pond.map", LakeText(PondRows()));
  const Outcome run = Fwlake("preview pond.map pond.png");
  EXPECT_EQ(run.code, 2);
  EXPECT_NE(run.output.find("cannot find the game's tiles (fwmap.pic) and translate table"),
            std::string::npos)
      << run.output;
  // This is the place under the HOME that Fwlake() sets, where no data has been put.
  EXPECT_NE(run.output.find((dir_ / "home/.local/share/finwater").string()), std::string::npos)
      << run.output;
  EXPECT_FALSE(fs::exists("pond.png"));
}

// The lake in the player's play directory is drawn with the tiles there; a lake elsewhere
// with the play directory's, or with those --data names.
TEST_F(FwlakeTest, PreviewFindsTheGamesData) {
  fs::create_directories("xdg/finwater");
  for (const char* file : {"map.trn", "fwmap.pic"}) {
    fs::copy_file(fs::path(FW_PLAY_DIR) / file, fs::path("xdg/finwater") / file);
  }
  Put("xdg/finwater/pond.map", LakeText(PondRows()));
  Put("pond.map", LakeText(PondRows()));
  const std::string xdg = "XDG_DATA_HOME=" + (dir_ / "xdg").string();

  // No setting points to the data here, so it has to be found beside the lake file.
  EXPECT_EQ(Fwlake("preview xdg/finwater/pond.map in-play.png").code, 0);
  // This lake has no data beside it; the play directory comes from XDG_DATA_HOME.
  EXPECT_EQ(Fwlake("preview pond.map elsewhere.png", xdg).code, 0);
  // The picture keeps a name without an ending as given, while the depths picture gets
  // "-depths.png" added to it.
  const Outcome run = Fwlake("preview --data xdg/finwater pond.map given");
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_NE(run.output.find("given-depths.png: its depths"), std::string::npos) << run.output;
  for (const char* picture : {"in-play.png", "in-play-depths.png", "elsewhere.png",
                              "elsewhere-depths.png", "given", "given-depths.png"})
    EXPECT_TRUE(fs::exists(picture)) << picture;
  // Lake and tiles are the same in both runs, so equal files show that the way the data was found
  // does not alter the picture, and that drawing repeats exactly.
  EXPECT_EQ(Get("in-play.png"), Get("elsewhere.png"));
  EXPECT_EQ(Get("in-play-depths.png"), Get("given-depths.png"));
}

// A damaged tile file or translate table ends fwlake as it ends the game, and no picture
// is left behind.
TEST_F(FwlakeTest, PreviewWithDamagedDataEndsAsTheGameDoes) {
  fs::create_directory("data");
  // The tiles are copied whole, so the table is the only damaged file.
  fs::copy_file(fs::path(FW_PLAY_DIR) / "fwmap.pic", "data/fwmap.pic");
  const std::string table = Get((fs::path(FW_PLAY_DIR) / "map.trn").string());
  Put("data/map.trn", table.substr(0, table.find("\n") + 1));
  Put("pond.map", LakeText(PondRows()));
  const Outcome run = Fwlake("preview --data data pond.map pond.png");
  EXPECT_EQ(run.code, 2);
  EXPECT_NE(run.output.find("File error in map.trn: line 2: the line is missing"),
            std::string::npos)
      << run.output;
  EXPECT_FALSE(fs::exists("pond.png"));
}

// A lake's name may hold a terminal's commands (a new title, a cleared screen): they are
// shown escaped, never sent as they are.
TEST_F(FwlakeTest, ControlCharactersOfALakeAreShownEscaped) {
  Put("evil.map", LakeText(PondRows(), "\x1b]0;Owned\x07\x1b[2JThe Long Pond"));
  const Outcome run = Fwlake("check evil.map");
  EXPECT_EQ(run.code, 1) << run.output;
  EXPECT_EQ(run.output.find_first_of("\x1b\x07"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("\\x1b]0;Owned\\x07\\x1b[2J"), std::string::npos) << run.output;
}

// The pictures are written as the player's files are: a link in the picture's place is
// replaced, not written through; a write that fails (here a file-size limit) leaves the
// picture there was; and a picture is never written over the lake or the data it reads.
TEST_F(FwlakeTest, PreviewNeverWritesOverAFileItShouldNot) {
  fs::create_directory("data");
  for (const char* file : {"map.trn", "fwmap.pic"})
    fs::copy_file(fs::path(FW_PLAY_DIR) / file, fs::path("data") / file);
  const std::string lake = LakeText(PondRows());
  Put("pond.map", lake);
  Put("victim", "the victim's own bytes");
  fs::create_symlink("victim", "linked.png");
  ASSERT_EQ(Fwlake("preview --data data pond.map linked.png").code, 0);
  EXPECT_EQ(Get("victim"), "the victim's own bytes");
  EXPECT_FALSE(fs::is_symlink("linked.png"));
  const std::string picture = Get("linked.png");

  const Outcome limited = Fwlake("preview --data data pond.map linked.png",
                                 "sh -c 'trap \"\" XFSZ; ulimit -f 1; exec \"$0\" \"$@\"'");
  EXPECT_EQ(limited.code, 2) << limited.output;
  EXPECT_NE(limited.output.find("File too large"), std::string::npos) << limited.output;
  EXPECT_EQ(Get("linked.png"), picture);

  const std::string table = Get("data/map.trn");
  for (const char* args : {"pond.map pond.map", "pond.map ./pond.map", "pond.map data/map.trn",
                           "pond.map data/fwmap.pic"}) {
    const Outcome run = Fwlake("preview --data data " + std::string(args));
    EXPECT_EQ(run.code, 2) << args << "\n" << run.output;
    EXPECT_NE(run.output.find("which the preview reads"), std::string::npos) << run.output;
  }
  EXPECT_EQ(Get("pond.map"), lake);
  EXPECT_EQ(Get("data/map.trn"), table);
  for (const fs::directory_entry& entry : fs::directory_iterator("."))
    EXPECT_NE(entry.path().filename().string()[0], '.') << "left behind: " << entry.path();
}

TEST_F(FwlakeTest, WrongCommandLinesAreRefused) {
  for (const char* args : {"", "draw pond.map", "check", "preview pond.map",
                           "preview --seed x pond.map out.png", "preview --frobnicate a b"}) {
    const Outcome run = Fwlake(args);
    EXPECT_EQ(run.code, 2) << args;
    // Exit code 2 also stands for a lake that cannot be read, and pond.map does not exist here.
    // The usage text shows that the command line itself was refused.
    EXPECT_NE(run.output.find("usage: fwlake check FILE.map..."), std::string::npos) << args;
  }
}

}  // namespace
