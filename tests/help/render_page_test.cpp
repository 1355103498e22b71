// The page renderer: where every word and letter of a page is drawn, and in which colour.
#include <string>
#include <vector>

#include "help/page_render.h"
#include "tests/help/help_fixture.h"

namespace {

class RenderPageTest : public HelpTest {
 protected:
  std::vector<HelpText> Render(const TopicPage& lines) {
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) gs.pageLines[i + 1] = lines[i];
    gfx::SetViewPort(304, 74, 560, 316, true);
    texts.clear();
    RenderPage(255, 5, 2);
    gfx::SetViewPort(0, 0, 639, 349, true);
    return TopicTexts();
  }
};

std::string Mark(const std::string& before, const std::string& after) {
  return before + '\0' + after;
}

const std::string kTwenty(20, 'a');

struct GoldenCase {
  const char* name;
  TopicPage lines;
  std::vector<HelpText> drawn;
};

// Lines are 245 pixels wide, drawn from x 5 at y 12, 22, 32 ...; the slack of a full line is
// shared out between its words, and the page's last line keeps its plain spacing.
TEST_F(RenderPageTest, DrawsPagesJustified) {
  const GoldenCase cases[] = {
      {"a word broken at its mark ends the line flush right",
       {kTwenty + " " + Mark("spinner", "baits") + " here"},
       {{5, 12, 0, kTwenty + " "},
        {186, 12, 0, "spinner-"},
        {5, 22, 0, "baits "},
        {53, 22, 0, "here "}}},
      {"a stop may hang two pixels into the margin",
       {kTwenty + " bbbbbbb, cccccccccc"},
       {{5, 12, 0, kTwenty + " "}, {188, 12, 0, "bbbbbbb, "}, {5, 22, 0, "cccccccccc "}}},
      {"source lines run on as one paragraph; the last line is not justified",
       {"Big bass", "hide", "", "here"},
       {{5, 12, 0, "Big "}, {37, 12, 0, "bass "}, {77, 12, 0, "hide "}}},
      {"a page of empty lines draws nothing", {"", "", "", "", "", "", "", ""}, {}},
  };
  for (const GoldenCase& c : cases) {
    EXPECT_EQ(Render(c.lines), c.drawn) << c.name;
  }
}

// Short words before a long one leave much slack: the letters move apart first, one pixel
// and then two, and the words take what is left.
TEST_F(RenderPageTest, SpacesLettersOfALooseLine) {
  const auto drawn = Render({"ab cd " + std::string(30, 'x')});
  const std::vector<HelpText> firstLine(drawn.begin(), drawn.begin() + 5);
  const std::vector<HelpText> expected = {
      {5, 12, 0, "a"}, {15, 12, 0, "b"}, {25, 12, 0, " "}, {232, 12, 0, "c"}, {242, 12, 0, "d"}};
  EXPECT_EQ(firstLine, expected);
}

// Without a mark the long word moves whole to the next line, and the word left alone on the
// line is spread letter by letter across it.
TEST_F(RenderPageTest, SpreadsALoneWordLetterByLetter) {
  const std::string word(25, 'x');
  const auto drawn = Render({word + " spinnerbaits end"});
  ASSERT_EQ(drawn.size(), 26u + 2u);
  // Slack 45 over 25 steps: 1 pixel each, and one more after the first 19 letters.
  const int expectedX[] = {5, 15, 195, 204, 240};
  const int letter[] = {1, 2, 20, 21, 25};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(drawn[letter[k] - 1].x, expectedX[k]) << "letter " << letter[k];
    EXPECT_EQ(drawn[letter[k] - 1].y, 12);
    EXPECT_EQ(drawn[letter[k] - 1].text, "x");
  }
  EXPECT_EQ(drawn[26], (HelpText{5, 22, 0, "spinnerbaits "}));
  EXPECT_EQ(drawn[27], (HelpText{109, 22, 0, "end "}));
}

std::string Joined(const std::vector<HelpText>& drawn) {
  std::string all;
  for (const HelpText& t : drawn) all += t.text;
  return all;
}

// A word wider than the line that cannot be broken would leave every later line empty for
// ever; a lone blank on a line would leave nothing to spread it over. Both pages finish, and
// every letter is shown.
TEST_F(RenderPageTest, PagesThatCouldNeverFinishAreCutAtTheWindowEdge) {
  const std::string word(40, 'w');
  const TopicPage pages[] = {{word + " end"}, {" " + word}, {Mark(std::string(35, 'v'), "ing")}};
  for (const TopicPage& page : pages) {
    const auto drawn = Render(page);
    std::string letters;
    for (char ch : Joined(drawn))
      if (ch != ' ' && ch != '-') letters += ch;
    std::string expected;
    for (char ch : page[0])
      if (ch != ' ' && ch != '\0') expected += ch;
    EXPECT_EQ(letters, expected) << page[0];
    for (const HelpText& t : drawn) EXPECT_LE(t.x + 8 * static_cast<int>(t.text.size()), 257);
  }
}

// After a glossary search the words holding its text are red on every page, whatever their
// case; only a word's first 30 characters count.
TEST_F(RenderPageTest, WordsHoldingTheSearchTextAreRed) {
  gs.glossaryTerm = "WORM";
  const auto drawn = Render({"Plastic worms, WORMS and Worm"});
  const std::vector<HelpText> expected = {{5, 12, 0, "Plastic "},
                                          {69, 12, 4, "worms, "},
                                          {125, 12, 4, "WORMS "},
                                          {173, 12, 0, "and "},
                                          {205, 12, 4, "Worm "}};
  EXPECT_EQ(drawn, expected);
  gs.glossaryTerm = "";
  for (const HelpText& t : Render({"Plastic worms"})) EXPECT_EQ(t.colour, 0);
}

}  // namespace
