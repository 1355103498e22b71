// The glossary search: what it finds, how it counts, and the red marks it leaves behind.
#include "help/glossary.h"

#include <string>

#include "help/page_render.h"
#include "tests/help/help_fixture.h"

namespace {

class GlossaryTest : public HelpTest {
 protected:
  void SetUp() override {
    HelpTest::SetUp();
    WriteTopicFile("gloss.ran",
                   {
                       {"BASS: A fish of the sunfish family.", "LURE: An artificial bait."},
                       {"JIG: A weighted hook.", "", "Bass hit jigs hard in cold water."},
                       {"WORM: A soft plastic bait for bass.", "TEXAS RIG: A worm for bass."},
                       {"COVER: " + std::string(30, '.') + " where bass hide."},
                       {"STUMP: Bass love them."},
                   });
  }
  // Types the search text (and the answers after it) and runs the search.
  int Search(const std::string& keys) {
    Type(keys);
    gfx::SetViewPort(304, 74, 560, 316, true);
    SearchGlossary();
    gfx::SetViewPort(0, 0, 639, 349, true);
    for (int n = 0; n <= 5; ++n) {
      const std::string result =
          n == 0 ? "NO Entries found." : std::to_string(n) + " Entries found";
      if (Drew(result)) return n;
    }
    return -1;
  }
};

// The answers: a key after each page found, then one for the result.
TEST_F(GlossaryTest, FindsEachPageHoldingTheTextNearALineStartOnce) {
  struct Case {
    const char* keys;
    int found;
  } cases[] = {
      {"{ENTER}x", 0},          // an empty text finds nothing
      {"bass{ENTER}xxxxx", 4},  // not page 4: there it is after character 30
      {"Bass{ENTER}xxxxx", 4},  // any case
      {"BASS{ENTER}xxxxx", 4},
      {"texas rig{ENTER}xx", 1},
      {"trout{ENTER}x", 0},
      // cut to its first 30 characters, which a line's first 30 can hold
      {"worm: a soft plastic bait for bass and more{ENTER}xx", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(Search(c.keys), c.found) << c.keys;
}

TEST_F(GlossaryTest, EscapeEndsTheSearchWithTheCountSoFar) {
  EXPECT_EQ(Search("bass{ENTER}xx{ESC}x"), 3);
  EXPECT_EQ(Search("bass{ENTER}{ESC}x"), 1);
  // An extended key is one answer, not two.
  EXPECT_EQ(Search("bass{ENTER}{DOWN}{DOWN}{ESC}x"), 3);
}

TEST_F(GlossaryTest, TheSearchTextIsKeptUpperCasedAndMarksLaterPages) {
  Search("worm{ENTER}xx");
  EXPECT_EQ(gs.glossaryTerm, "WORM");
  EXPECT_TRUE(Drew("ESC to end..any other key to keep looking"));
  EXPECT_TRUE(Drew("Press any key or CLICK to continue"));
  const std::string term = gs.glossaryTerm;

  // A page of another topic, shown later.
  Type("");
  gs.glossaryTerm = term;
  gs.pageLines[1] = "Plastic worms catch bass";
  RenderPage(255, 5, 2);
  for (const HelpText& t : texts) EXPECT_EQ(t.colour, t.text == "worms " ? 4 : 0) << t.text;
}

}  // namespace
