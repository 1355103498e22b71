// The topic file record: what the source becomes, byte for byte.
#include "topic_record.h"

#include <gtest/gtest.h>

#include "topic_source.h"

namespace {

using mkran::DecodeRecord;
using mkran::EncodeRecord;
using mkran::PackPage;
using mkran::ParseSource;

// Line n starts at byte n * 81, so the third line has its length at 162 and its text from 163;
// eight such lines make the 648 bytes.
TEST(TopicRecord, LinesAreLengthByteThenEightyCharacters) {
  const mkran::Record record = EncodeRecord({"Bass", "", "like cover."});
  ASSERT_EQ(record.size(), 648u);
  EXPECT_EQ(record[0], 4);
  EXPECT_EQ(std::string(record.begin() + 1, record.begin() + 5), "Bass");
  EXPECT_EQ(record[81], 0);
  EXPECT_EQ(record[162], 11);
  EXPECT_EQ(std::string(record.begin() + 163, record.begin() + 174), "like cover.");
  EXPECT_EQ(record[5 * 81], 0) << "unused lines have length 0";

  const auto lines = DecodeRecord(record);
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "Bass");
  EXPECT_EQ(lines[2], "like cover.");
  EXPECT_EQ(lines[7], "");
}

// Taken at its word, a length of 200 would run on into the next two lines. The zero bytes after
// the A count as characters, since a zero is a break mark and not an end of text.
TEST(TopicRecord, DecodeNeverReadsPastItsLine) {
  mkran::Record record{};
  record[0] = 200;  // a damaged length byte
  record[1] = 'A';
  EXPECT_EQ(DecodeRecord(record)[0].size(), 80u);
}

TEST(TopicSource, PagesParagraphsAndBreakMarks) {
  const auto parsed = ParseSource(
      "Spinner~baits  run\r\n"
      "through weeds.\n"
      "\n"
      "WORM: soft bait.\n"
      "---\n"
      "Second page.\n");
  ASSERT_TRUE(parsed.errors.empty());
  ASSERT_EQ(parsed.pages.size(), 2u);
  EXPECT_EQ(parsed.pages[1].firstLine, 6);

  const auto packed = PackPage(parsed.pages[0]);
  ASSERT_TRUE(packed.error.empty()) << packed.error;
  ASSERT_EQ(packed.lines.size(), 2u) << "a paragraph starts a new record line";
  // The length is given because a plain literal would stop at the zero byte after Spinner.
  EXPECT_EQ(packed.lines[0], std::string("Spinner\0baits run through weeds.", 32));
  EXPECT_EQ(packed.lines[1], "WORM: soft bait.");
}

TEST(TopicSource, RefusesCharactersTheFontCannotShow) {
  const auto parsed = ParseSource("fine\nwater\t50\xc2\xb0 F\n");
  ASSERT_EQ(parsed.errors.size(), 1u);
  EXPECT_EQ(parsed.errors[0].line, 2);
}

TEST(TopicRecord, PackingWrapsAtEightyWithoutSplittingWords) {
  mkran::SourcePage page;
  page.paragraphs.push_back(mkran::Paragraph(20, "abcdefghi"));  // 20 words of 9 letters
  const auto packed = PackPage(page);
  ASSERT_TRUE(packed.error.empty());
  // A ninth word would make 89 characters, so the twenty words fall into lines of 8, 8 and 4.
  ASSERT_EQ(packed.lines.size(), 3u);
  EXPECT_EQ(packed.lines[0].size(), 79u) << "eight words and seven blanks";
  for (const auto& line : packed.lines) {
    EXPECT_NE(line.front(), ' ');
    EXPECT_NE(line.back(), ' ');
  }
}

TEST(TopicRecord, RefusesTextBeyondEightRecordLines) {
  mkran::SourcePage page;
  // Each paragraph takes a line of its own however short it is, so nine single words are already
  // one line too many.
  for (int i = 0; i < 9; ++i) page.paragraphs.push_back({"short"});
  EXPECT_FALSE(PackPage(page).error.empty());
  page.paragraphs.pop_back();
  EXPECT_TRUE(PackPage(page).error.empty());
}

TEST(GlossaryEntry, TermAndColonWithinTheSearchedCharacters) {
  struct Case {
    mkran::Paragraph entry;
    bool ok;
  };
  // The words are joined with blanks before the colon is looked for, so INDEEDS: pushes it to the
  // 31st place, out of the search's reach. In the last case a break mark splits the term, and a
  // search for the plain word would not match it.
  const Case cases[] = {
      {{"BACKLASH:", "a", "tangle"}, true},
      {{"LIVE", "WELL:", "a", "tank"}, true},
      {{"no", "colon", "here"}, false},
      {{":", "no", "term"}, false},
      {{"AN", "EXTREMELY", "LONG", "TERM", "INDEED:", "x"}, true},  // colon is the 30th
      {{"AN", "EXTREMELY", "LONG", "TERM", "INDEEDS:", "x"}, false},
      {{std::string("SPINNER\0BAIT:", 13), "x"}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mkran::GlossaryEntryProblem(c.entry).empty(), c.ok) << c.entry[0];
  }
}

}  // namespace
