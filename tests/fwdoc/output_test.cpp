// What reaches the printer and the unpacked file.
#include "fwdoc/output.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fwdoc/manual.h"
#include "fwdoc/render.h"
#include "platform/printer.h"

namespace {

namespace fs = std::filesystem;

// Small samples and the whole manual are rendered, either into a string or through the printing
// functions into the printer's file, and the result is compared byte for byte. That file appears
// in the current directory, so PrinterOutput moves the process into a scratch directory for each
// test. SplitCrLf() cuts a text at each CR LF and fails the test if anything follows the last one.
std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "text after the last CR LF";
  return lines;
}

// Runs each test in a directory of its own, where the printer's file appears.
class PrinterOutput : public testing::Test {
 protected:
  void SetUp() override {
    home_ = fs::current_path();
    dir_ = fs::temp_directory_path() / ("fwdoc_output_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
  }
  void TearDown() override {
    // The process leaves the directory before it is removed.
    fs::current_path(home_);
    fs::remove_all(dir_);
  }
  static std::string Printed() {
    std::ifstream in(printer::kFileName, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path home_, dir_;
};

// One line of each form, with a form feed at a line's end and one at a line's start. The four
// lines make six rows: 1 + 2 + 2 + 1.
const std::vector<std::string_view> kSample = {"Title", "~", "~Start\f", "\fHead"};

TEST(Unpacked, HasAThousandCrLfLinesWithTheIndent) {
  const std::vector<std::string> lines = SplitCrLf(fwdoc::UnpackedText(fwdoc::ManualLines()));
  ASSERT_EQ(lines.size(), 1000u);
  int formFeeds = 0;
  for (const std::string& line : lines) {
    EXPECT_TRUE(line == " " || line.starts_with("     ")) << line;
    EXPECT_EQ(line.find('\r'), std::string::npos);
    formFeeds += static_cast<int>(std::count(line.begin(), line.end(), '\f'));
  }
  EXPECT_EQ(formFeeds, 26);
}

TEST(Unpacked, WritesBlankLinesAsOneSpace) {
  EXPECT_EQ(fwdoc::UnpackedText(kSample),
            "     Title\r\n \r\n \r\n \r\n     Start\f\r\n     \fHead\r\n");
}

TEST_F(PrinterOutput, WholeManualPrintWritesEmptyLinesForTilde) {
  // The result counts manual lines, not rows: 4 here, though six rows are printed.
  EXPECT_EQ(fwdoc::PrintLines(kSample, [] { return false; }), 4);
  EXPECT_EQ(Printed(), "     Title\r\n\r\n\r\n\r\n     Start\f\r\n     \fHead\r\n");
}

TEST_F(PrinterOutput, StopsAfterTheLineDuringWhichAKeyCame) {
  int asked = 0;
  EXPECT_EQ(fwdoc::PrintLines(kSample, [&] { return ++asked == 2; }), 2);
  EXPECT_EQ(Printed(), "     Title\r\n\r\n\r\n");
}

TEST_F(PrinterOutput, FormSectionPrintsTheFileRenderingToTheEnd) {
  const auto manual = fwdoc::ManualLines();
  const std::size_t first = *fwdoc::FindFormSection(manual);
  ASSERT_TRUE(fwdoc::PrintFileRendering(manual.subspan(first)));
  const std::vector<std::string> lines = SplitCrLf(Printed());
  ASSERT_EQ(lines.size(), 19u);
  EXPECT_NE(lines.front().find("Finwater Registration Form"), std::string::npos);
  EXPECT_EQ(lines.back(), "     " + std::string(manual.back()));

  // The next printout is compared whole, so the form's must be gone.
  fs::remove(printer::kFileName);
  const std::vector<std::string_view> withBlanks = {"Finwater Registration Form", "~", "~Name"};
  ASSERT_TRUE(fwdoc::PrintFileRendering(withBlanks));
  // "~" gives two blank rows and "~Name" one more before its text. Each holds a single space, as
  // in the unpacked file, where PrintLines() leaves blank rows empty.
  EXPECT_EQ(Printed(), "     Finwater Registration Form\r\n \r\n \r\n \r\n     Name\r\n");
}

TEST_F(PrinterOutput, AFailedWriteIsReported) {
  fs::create_directory(printer::kFileName);  // a printer that cannot be written
  // A failure gives -1, which cannot be taken for a count of lines.
  EXPECT_EQ(fwdoc::PrintLines(kSample, [] { return false; }), -1);
  EXPECT_FALSE(fwdoc::PrintFileRendering(kSample));
}

}  // namespace
