// The manual's line conventions, which the printout's page layout and the viewer rely on.
#include "fwdoc/manual.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fwdoc/render.h"

namespace {

using fwdoc::ManualLines;

TEST(Manual, HasItsLineFormsInTheirCounts) {
  const auto manual = ManualLines();
  ASSERT_EQ(manual.size(), 806u);
  int emptyParagraphs = 0, paragraphStarts = 0, ordinary = 0;
  for (std::string_view line : manual) {
    if (line == "~") {
      ++emptyParagraphs;
    } else if (line.starts_with('~')) {
      ++paragraphStarts;
    } else {
      ++ordinary;
    }
  }
  EXPECT_EQ(emptyParagraphs, 22);
  EXPECT_EQ(paragraphStarts, 172);
  EXPECT_EQ(ordinary, 612);
}

TEST(Manual, LinesAreNonEmptyPrintableAndAtMost75Characters) {
  const auto manual = ManualLines();
  for (std::size_t i = 0; i < manual.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1));
    EXPECT_FALSE(manual[i].empty());
    EXPECT_LE(manual[i].size(), 75u);
    EXPECT_TRUE(std::all_of(manual[i].begin(), manual[i].end(),
                            [](char c) { return c == '\f' || (c >= 32 && c < 127); }));
  }
}

TEST(Manual, FormFeedsMakeTwentySixPages) {
  int atLineEnd = 0, insideLine = 0;
  for (std::string_view line : ManualLines()) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] != '\f') continue;
      (i + 1 == line.size() ? atLineEnd : insideLine)++;
    }
  }
  EXPECT_EQ(atLineEnd, 24);
  EXPECT_EQ(insideLine, 2);
  EXPECT_TRUE(ManualLines().back().ends_with('\f'));  // the last page is ejected too

  // No page is longer than a sheet of 66 printed lines.
  int printed = 0, longest = 0;
  for (std::string_view line : ManualLines()) {
    printed += static_cast<int>(fwdoc::PrinterRendering(line).size());
    if (line.find('\f') != std::string_view::npos) {
      longest = std::max(longest, printed);
      printed = 0;
    }
  }
  EXPECT_LE(longest, 66);
}

TEST(Manual, FormSectionIsTheLastNineteenLines) {
  const auto first = fwdoc::FindFormSection(ManualLines());
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(*first + 1, 788u);
  // The page before it ends, so the form prints on a sheet of its own.
  EXPECT_TRUE(ManualLines()[*first - 1].ends_with('\f'));
}

}  // namespace
