// Breaking a page into screen lines as the help window does, and refusing pages that do not fit.
#include <gtest/gtest.h>

#include "page_layout.h"
#include "topic_record.h"

namespace {

using mkran::CheckPageFits;
using mkran::LayOutPage;

std::string Mark(const std::string& before, const std::string& after) {
  return before + '\0' + after;
}

const std::string kTwenty(20, 'x');
const std::string kTwentyFive(25, 'x');

struct LayoutCase {
  const char* name;
  mkran::RecordLines lines;
  std::vector<std::string> screen;
};

TEST(PageLayout, BreaksLinesLikeTheHelpWindow) {
  const LayoutCase cases[] = {
      {"thirty characters fit, the next word goes on",
       {"aaaaaaaaaaaaaaa bbbbbbbbbbbbbb cc"},
       {"aaaaaaaaaaaaaaa bbbbbbbbbbbbbb", "cc"}},
      {"a word is broken at its mark",
       {kTwenty + " " + Mark("spinner", "baits") + " here"},
       {kTwenty + " spinner-", "baits here"}},
      {"without a mark it moves whole", {kTwenty + " spinnerbaits"}, {kTwenty, "spinnerbaits"}},
      {"the mark is not used when the first part does not fit",
       {kTwentyFive + " " + Mark("spinner", "baits")},
       {kTwentyFive, "spinnerbaits"}},
      {"source line ends separate words", {"bass", "boat"}, {"bass boat"}},
      {"an empty line ends the text that is read", {"one", "", "three"}, {"one"}},
      {"an all-empty page draws one empty line", {"", "", ""}, {""}},
  };
  for (const auto& c : cases) {
    const auto layout = LayOutPage(c.lines);
    EXPECT_TRUE(layout.error.empty()) << c.name;
    EXPECT_EQ(layout.screenLines, c.screen) << c.name;
  }
}

TEST(PageLayout, AWordWiderThanALineIsBrokenAtItsMark) {
  const std::string longWord = Mark("aaaaaaaaaaaaaaaaaaaa", "bbbbbbbbbbbbbbbbbbbb");
  const LayoutCase cases[] = {
      {"only the first mark is used",
       {Mark("aaaaaaaaaaaaaaaaaaaa", longWord)},
       {"aaaaaaaaaaaaaaaaaaaa-", "aaaaaaaaaaaaaaaaaaaa-", "bbbbbbbbbbbbbbbbbbbb"}},
      {"a later mark of the remainder still breaks it",
       {Mark(std::string(20, 'a'), Mark(std::string(25, 'b'), std::string(10, 'c')))},
       {"aaaaaaaaaaaaaaaaaaaa-", "bbbbbbbbbbbbbbbbbbbbbbbbb-", "cccccccccc"}},
  };
  for (const auto& c : cases) {
    const auto layout = LayOutPage(c.lines);
    EXPECT_TRUE(layout.error.empty()) << c.name;
    EXPECT_EQ(layout.screenLines, c.screen) << c.name;
  }
  // A word that moves whole to the next line goes back as it is shown, without its marks, so
  // there it can no longer be broken: the window would draw empty lines for ever.
  EXPECT_NE(CheckPageFits({kTwentyFive + " " + longWord}), "");
}

TEST(PageFit, RefusesAWordTooWideForTheWindowWithoutAMark) {
  const std::string word(31, 'w');
  EXPECT_NE(CheckPageFits({"fine " + word}).find("\"" + word + "\""), std::string::npos);
  EXPECT_EQ(CheckPageFits({std::string(30, 'w')}), "");
}

// Nine-letter words go three to a screen line (29 characters) and eight to a record line.
mkran::RecordLines NineLetterWords(int count) {
  mkran::RecordLines lines;
  for (int i = 0; i < count; ++i) {
    if (i % 8 == 0) lines.emplace_back();
    lines.back() += (lines.back().empty() ? "" : " ") + std::string("abcdefghi");
  }
  return lines;
}

TEST(PageFit, TwentyOneLinesFitAboveThePromptTwentyTwoDoNot) {
  ASSERT_EQ(LayOutPage(NineLetterWords(63)).screenLines.size(), 21u);
  EXPECT_EQ(CheckPageFits(NineLetterWords(63)), "");
  const std::string misfit = CheckPageFits(NineLetterWords(64));
  EXPECT_NE(misfit.find("22 screen lines"), std::string::npos) << misfit;
}

}  // namespace
