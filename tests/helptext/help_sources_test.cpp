// The game's own help texts: every file builds, and the tips and the glossary are big enough
// for what the help menu does with them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "base/upper_case.h"
#include "page_layout.h"
#include "topic_record.h"
#include "topic_source.h"

namespace {

const char* const kAdviceTopics[] = {
    "lurehelp", "rodhelp",  "tmotor",   "outboard", "lcd",   "livewell", "weather", "water",
    "lilypads", "rockarea", "grasarea", "stumps",   "tules", "brush",    "openwat", "boatdock"};

mkran::ParsedSource ReadSource(const std::string& topic) {
  std::ifstream in(std::string(FW_HELP_SOURCE_DIR) + "/" + topic + ".txt", std::ios::binary);
  EXPECT_TRUE(in) << topic;
  std::stringstream text;
  text << in.rdbuf();
  return mkran::ParseSource(text.str());
}

// As the glossary search does it: a page is found when the first 30 characters of one of its
// lines, upper-cased, contain the search text.
bool PageFindsTerm(const mkran::Record& record, const std::string& term) {
  for (const auto& line : mkran::DecodeRecord(record)) {
    if (UpperCase(line.substr(0, mkran::kSearchedChars)).find(term) != std::string::npos)
      return true;
  }
  return false;
}

TEST(HelpSources, AdviceTopicsHaveSeveralPagesThatFit) {
  for (const char* topic : kAdviceTopics) {
    const auto parsed = ReadSource(topic);
    EXPECT_TRUE(parsed.errors.empty()) << topic;
    EXPECT_GE(parsed.pages.size(), 3u) << topic;
    for (const auto& page : parsed.pages) {
      const auto packed = mkran::PackPage(page);
      ASSERT_EQ(packed.error, "") << topic << " line " << page.firstLine;
      EXPECT_EQ(mkran::CheckPageFits(packed.lines), "") << topic << " line " << page.firstLine;
    }
  }
}

TEST(HelpSources, AtLeastFortyTips) {
  EXPECT_GE(ReadSource("tips").pages.size(), 40u);
}

TEST(HelpSources, AtLeast120GlossaryTermsEachFoundOnItsPage) {
  const auto parsed = ReadSource("gloss");
  std::size_t terms = 0;
  for (const auto& page : parsed.pages) {
    const auto packed = mkran::PackPage(page);
    ASSERT_EQ(packed.error, "") << "line " << page.firstLine;
    const auto record = mkran::EncodeRecord(packed.lines);
    for (const auto& entry : page.paragraphs) {
      ASSERT_EQ(mkran::GlossaryEntryProblem(entry), "") << "line " << page.firstLine;
      std::string opening;
      for (const auto& word : entry) opening += (opening.empty() ? "" : " ") + word;
      const std::string term = UpperCase(opening.substr(0, opening.find(':')));
      EXPECT_TRUE(PageFindsTerm(record, term)) << term;
      ++terms;
    }
  }
  EXPECT_GE(terms, 120u);
}

}  // namespace
