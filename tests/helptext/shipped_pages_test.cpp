// Every page of every topic file the game ships, read back from the play directory and laid
// out by the help window's own line breaking: it fits above the prompt, no word is cut, and
// the lines hold the page's words, no more and no fewer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "page_layout.h"
#include "topic_record.h"

namespace {

std::vector<mkran::Record> ReadRecords(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(bytes.size() % mkran::kRecordBytes, 0u) << file;
  std::vector<mkran::Record> records(bytes.size() / mkran::kRecordBytes);
  for (std::size_t i = 0; i < records.size(); ++i)
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(i * mkran::kRecordBytes),
                mkran::kRecordBytes, records[i].begin());
  return records;
}

// The page's text as the window reads it, without blanks or break marks: the first n lines,
// n being the number of non-empty ones.
std::string VisibleText(const mkran::RecordLines& lines) {
  std::size_t used = 0;
  for (const auto& line : lines) used += line.empty() ? 0 : 1;
  std::string text;
  for (std::size_t i = 0; i < used; ++i)
    for (char ch : lines[i])
      if (ch != ' ' && ch != '\0') text += ch;
  return text;
}

// The laid-out lines read back as that text: a hyphen that ends a line and is not in the
// text is the break of a word.
std::string ReadBack(const std::vector<std::string>& screenLines, const std::string& text) {
  std::string back;
  for (const std::string& line : screenLines) {
    std::string squeezed;
    for (char ch : line)
      if (ch != ' ') squeezed += ch;
    if (!squeezed.empty() && squeezed.back() == '-' &&
        text.compare(back.size(), squeezed.size(), squeezed) != 0)
      squeezed.pop_back();
    back += squeezed;
  }
  return back;
}

TEST(ShippedPages, EveryPageLaysOutWholeInTheHelpWindow) {
  int files = 0, pages = 0;
  for (const auto& entry : std::filesystem::directory_iterator(FW_PLAY_DIR)) {
    if (entry.path().extension() != ".ran") continue;
    ++files;
    const auto records = ReadRecords(entry.path());
    EXPECT_FALSE(records.empty()) << entry.path();
    for (std::size_t i = 0; i < records.size(); ++i) {
      SCOPED_TRACE(entry.path().filename().string() + " page " + std::to_string(i + 1));
      const mkran::RecordLines lines = mkran::DecodeRecord(records[i]);
      const mkran::PageLayout layout = mkran::LayOutPage(lines);
      ASSERT_EQ(layout.error, "");
      EXPECT_LE(static_cast<int>(layout.screenLines.size()), mkran::WindowMetrics{}.MaxLines());
      const std::string text = VisibleText(lines);
      EXPECT_EQ(ReadBack(layout.screenLines, text), text);
      ++pages;
    }
  }
  // The eighteen topic files of the help menu, the tips and the glossary among them.
  EXPECT_EQ(files, 18);
  EXPECT_GT(pages, 200);
}

}  // namespace
