// fwdoc through its headless build: scripted keys in, screens, printer and file out.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fwdoc/manual.h"
#include "fwdoc/output.h"
#include "fwdoc/render.h"

namespace {

namespace fs = std::filesystem;

// Each test feeds a key script to the headless program through a shell, in a directory of its own,
// and then judges what is left there: the exit code, the shots under "out", the printer's file,
// the unpacked manual and the captured standard output. Run() has to come first, since Shot(),
// LightCyanCells(), EndedByItself() and Output() only read files. A second Run() finds the
// directory as the first left it, so tests remove old files that could be taken for new ones.
// Whole printouts and files are compared with what the fwdoc library renders from the same manual.
constexpr const char* kMenuPrompt = "Please enter your choice number...";

// A file that cannot be opened reads as an empty string. Binary mode keeps CR LF pairs as they
// are, which the comparisons of printer and manual files need.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A line end at the very end adds no empty line: "a\nb\n" gives two lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class FwdocHeadless : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests that run at the same time out of each other's
    // directory.
    dir_ =
        fs::temp_directory_path() / ("fwdoc_headless_" + std::to_string(::getpid()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // A failed test keeps its directory, so that its shots and logs can be looked at.
    if (!HasFailure()) fs::remove_all(dir_);
  }

  // Runs the script in the test's directory; returns the exit code.
  int Run(const std::string& script) {
    // The temporary stream closes at the end of this statement, so the keys are on disk before the
    // program starts.
    std::ofstream(dir_ / "keys.txt") << script;
    const std::string command = "cd '" + dir_.string() +
                                "' && '" FWDOC_HEADLESS
                                "' --script keys.txt --shots out >stdout.txt 2>stderr.txt";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, from which the exit code has to be taken. A shell that
    // did not exit normally gives -1, which no test expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::vector<std::string> Shot(const std::string& name) {
    std::vector<std::string> rows = Lines(ReadAll(dir_ / "out" / (name + ".txt")));
    EXPECT_EQ(rows.size(), 25u) << name;
    // A shot with too few rows has failed the check above; filling it up to 25 lets the tests
    // still index up to row 24.
    rows.resize(25);
    return rows;
  }
  // Cells of the shot whose attribute is light cyan on black, as (row, column) from 1.
  std::vector<std::pair<int, int>> LightCyanCells(const std::string& name) {
    std::vector<std::pair<int, int>> cells;
    const std::vector<std::string> rows = Lines(ReadAll(dir_ / "out" / (name + ".attr.txt")));
    for (std::size_t r = 0; r < rows.size(); ++r) {
      // Two hex digits stand for one cell, so the pair at offsets 12 and 13 belongs to column 12 /
      // 2 + 1 = 7.
      for (std::size_t c = 0; c + 1 < rows[r].size(); c += 2) {
        if (rows[r].compare(c, 2, "0B") == 0) cells.emplace_back(r + 1, c / 2 + 1);
      }
    }
    return cells;
  }
  // A final.txt means that the program was still running when its keys were used up.
  bool EndedByItself() { return !fs::exists(dir_ / "out" / "final.txt"); }
  std::string Output(const char* file) { return ReadAll(dir_ / file); }

  fs::path dir_;
};

TEST_F(FwdocHeadless, MenuShowsItsItemsAndTitle) {
  EXPECT_EQ(Run("{SHOT menu}"), 0);
  const auto rows = Shot("menu");
  EXPECT_EQ(rows[2], "[1] Print Entire Manual");
  EXPECT_EQ(rows[6], "[5] QUIT");
  EXPECT_EQ(rows[9], kMenuPrompt);
  EXPECT_EQ(rows[24], std::string(19, ' ') + "Finwater Document Printer/Viewer");
}

TEST_F(FwdocHeadless, QuitKeysEndTheProgramWithCodeZero) {
  for (const char* keys : {"q", "Q", "5"}) {
    SCOPED_TRACE(keys);
    // A final.txt from the key before would be taken for one of this run.
    fs::remove_all(dir_ / "out");
    EXPECT_EQ(Run(keys), 0);
    EXPECT_TRUE(EndedByItself());
  }
}

TEST_F(FwdocHeadless, OtherMenuKeysAreIgnored) {
  // PgDn and ALT-P are extended keys whose scan codes are the codes of 'Q' and '5'.
  EXPECT_EQ(Run("{ESC}{ENTER}x0{PGDN}{ALT-P}{F1}{SHOT still}"), 0);
  EXPECT_FALSE(EndedByItself());
  const auto rows = Shot("still");
  EXPECT_EQ(rows[2], "[1] Print Entire Manual");
  EXPECT_EQ(rows[9], kMenuPrompt);
}

TEST_F(FwdocHeadless, EmptySearchFindsNothingAndReturnsToTheMenu) {
  EXPECT_EQ(Run("4{SHOT prompt}{ENTER}{SHOT after}"), 0);
  EXPECT_EQ(Shot("prompt")[0], "Please enter the word or phrase to find, then press ENTER:");
  EXPECT_EQ(Shot("after")[9], kMenuPrompt);
}

TEST_F(FwdocHeadless, SearchHighlightsTheHitInLightCyanAndEscEndsIt) {
  EXPECT_EQ(Run("4cast mode keys{ENTER}{SHOT first}{ENTER}{SHOT second}{ESC}{SHOT menu}"), 0);
  // The first hit is the contents line; its text is written over in upper case.
  const auto first = Shot("first");
  EXPECT_EQ(first[0].find("CAST MODE KEYS"), 6u);
  EXPECT_EQ(first[24], " Press ESC to cancel search, any other key to continue....");
  std::vector<std::pair<int, int>> expected;
  // The hit starts at offset 6, which is column 7, and has 14 characters, so columns 7 to 20 are
  // lit and the indent is not.
  for (int column = 7; column < 7 + 14; ++column) expected.emplace_back(1, column);
  EXPECT_EQ(LightCyanCells("first"), expected);
  // The next key goes on to the next hit, the page's heading.
  EXPECT_EQ(Shot("second")[0], "     CAST MODE KEYS");
  EXPECT_EQ(Shot("menu")[9], kMenuPrompt);
}

TEST_F(FwdocHeadless, TildeFindsParagraphStartsWithoutHighlight) {
  EXPECT_EQ(Run("4~{ENTER}{SHOT first}"), 0);
  const auto manual = fwdoc::ManualLines();
  std::size_t start = 0;
  while (!manual[start].starts_with('~')) ++start;
  const auto rows = Shot("first");
  // A lone tilde shows as a blank row; otherwise the tilde gives way to the indent of five.
  const std::string shown =
      manual[start] == "~" ? "" : "     " + std::string(manual[start].substr(1));
  EXPECT_EQ(rows[0], "");
  // Rows of a shot carry no trailing blanks, so the expected row is trimmed too. For an empty row
  // find_last_not_of gives npos, and npos + 1 wraps to 0, which leaves it empty.
  EXPECT_EQ(rows[1], shown.substr(0, shown.find_last_not_of(' ') + 1));
  EXPECT_TRUE(LightCyanCells("first").empty());
}

TEST_F(FwdocHeadless, HitNearTheEndShowsOnlyUpToTheLastLine) {
  EXPECT_EQ(Run("4signature:{ENTER}{SHOT last}"), 0);
  const auto rows = Shot("last");
  const std::string last(fwdoc::ManualLines().back());
  std::string shown = "     " + last.substr(0, last.size() - 1);  // the form feed shows blank
  shown.erase(shown.find_last_not_of(' ') + 1);
  EXPECT_EQ(fwdoc::UpperCase(rows[0]), fwdoc::UpperCase(shown));  // the hit is in upper case
  for (int row = 1; row < 24; ++row) EXPECT_EQ(rows[row], "") << "row " << row + 1;
}

// The message names the file as it is on disk, case and all: a new "finwtr.doc", or an
// older unpacked manual of another case, replaced under its own name.
TEST_F(FwdocHeadless, UnpackWritesTheFileRenderingAndTellsSo) {
  for (const char* name : {"finwtr.doc", "FINWTR.DOC"}) {
    SCOPED_TRACE(name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The name is compared as a std::string because two char pointers would compare by address.
    // Only the upper-case pass begins with a manual already there.
    if (name != std::string("finwtr.doc")) std::ofstream(dir_ / name) << "an old manual\r\n";
    EXPECT_EQ(Run("2x{SHOT done}"), 0);
    EXPECT_EQ(Output(name), fwdoc::UnpackedText(fwdoc::ManualLines()));
    EXPECT_EQ(Shot("done")[2], "The Finwater manual has been unpacked into a disk file");
    EXPECT_EQ(Shot("done")[3], "called " + std::string(name) + ".");
    EXPECT_EQ(Shot("done")[5], "Press any key....");
    // The five are keys.txt, out, stdout.txt, stderr.txt and the manual. A sixth would be a second
    // manual written beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), 5) << "keys, shots, logs, manual";
  }
}

TEST_F(FwdocHeadless, EscCancelsEachItemBeforeItStarts) {
  EXPECT_EQ(Run("1{ESC}2{ESC}3{ESC}{SHOT menu}"), 0);
  EXPECT_FALSE(fs::exists(dir_ / "PRINTER.TXT"));
  EXPECT_FALSE(fs::exists(dir_ / "finwtr.doc"));
  EXPECT_EQ(Shot("menu")[9], kMenuPrompt);
}

TEST_F(FwdocHeadless, PrintsTheWholeManualAndTheFormSection) {
  EXPECT_EQ(Run("1x"), 0);
  std::string whole;
  for (std::string_view line : fwdoc::ManualLines()) {
    for (const std::string& row : fwdoc::PrinterRendering(line)) whole += row + "\r\n";
  }
  EXPECT_EQ(Output("PRINTER.TXT"), whole);

  // With the whole manual's printout gone, what is read next can only come from item 3.
  fs::remove(dir_ / "PRINTER.TXT");
  EXPECT_EQ(Run("3x"), 0);
  const std::string form = Output("PRINTER.TXT");
  EXPECT_TRUE(form.starts_with("     ")) << form.substr(0, 80);
  EXPECT_NE(form.find("Finwater Registration Form"), std::string::npos);
  EXPECT_EQ(std::count(form.begin(), form.end(), '\n'), 19);
}

TEST_F(FwdocHeadless, AKeyCancelsPrintingAndIsDiscarded) {
  // '1' arrives while the manual prints; were it not discarded it would start item 1 again.
  EXPECT_EQ(Run("1x1{SHOT menu}"), 0);
  const std::string printed = Output("PRINTER.TXT");
  const auto lines = std::count(printed.begin(), printed.end(), '\n');
  EXPECT_GT(lines, 0);
  // The whole manual prints as 995 rows: 607 ordinary lines of one row and 194 lines with a
  // leading tilde of two rows each. Fewer rows show that the key cut the printing short.
  EXPECT_LT(lines, 995);
  EXPECT_EQ(Shot("menu")[9], kMenuPrompt);
}

TEST_F(FwdocHeadless, WriteErrorsEndTheProgramWithAMessage) {
  struct Case {
    const char* blocked;  // made a directory, so it cannot be written
    const char* keys;
    int exitCode;
  };
  for (const Case& c : {Case{"PRINTER.TXT", "1x", 160}, Case{"PRINTER.TXT", "3x", 160},
                        Case{"finwtr.doc", "2x", 101}}) {
    SCOPED_TRACE(c.keys);
    // The entry inside keeps the blocking directory from being removed like an empty one.
    fs::create_directories(dir_ / c.blocked / "inside");
    EXPECT_EQ(Run(c.keys), c.exitCode);
    EXPECT_NE(Output("stdout.txt").find(c.blocked), std::string::npos) << Output("stdout.txt");
    fs::remove_all(dir_ / c.blocked);
  }
}

}  // namespace
