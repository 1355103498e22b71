// The help menu with the keyboard: picking topics, the PRO refusal, the points, the pages of
// a topic file, the Guide's tip and the files that must be there.
#include "help/help_menu.h"

#include <cstdio>
#include <string>

#include "platform/keyboard.h"
#include "shell/dispatch.h"
#include "tests/help/help_fixture.h"

namespace {

const char* const kAdviceFiles[] = {
    "lurehelp.ran", "rodhelp.ran", "tmotor.ran",   "outboard.ran", "lcd.ran",      "livewell.ran",
    "weather.ran",  "water.ran",   "lilypads.ran", "rockarea.ran", "grasarea.ran", "stumps.ran",
    "tules.ran",    "brush.ran",   "openwat.ran",  "boatdock.ran", "tips.ran",     "gloss.ran"};

const char kRefusal[] = "Sorry, but help is not available when fishing";

class HelpMenuTest : public HelpTest {
 protected:
  void WriteAllTopics() {
    for (const char* name : kAdviceFiles)
      WriteTopicFile(name, {{std::string("Page one of ") + name}, {"Page two"}});
  }
  void Open(const std::string& keys, char skill = '0') {
    Type(keys);
    gs.skillLevel = skill;
    gs.points = 10;
    ShowHelpMenu();
  }
};

std::string Downs(int n) {
  std::string keys;
  for (int i = 0; i < n; ++i) keys += "{DOWN}";
  return keys;
}

// How each kind of topic is left again: a file page, the surroundings, the glossary (an
// empty search and its result), the command reference, a tip.
std::string LeaveTopic(int topic) {
  if (topic == 16 || topic == 18) return "x";
  if (topic == 17) return "{ENTER}x";
  return "{ESC}";
}

TEST_F(HelpMenuTest, ProRefusesTheAdviceTopicsAndOnlyTheyCostPoints) {
  struct Case {
    char skill;
    int topic;
    bool refused;
    int points;
  } cases[] = {
      {'0', 0, false, 8},   {'1', 15, false, 8},  {'0', 16, false, 8},  {'0', 17, false, 10},
      {'0', 18, false, 10}, {'0', 19, false, 10}, {'2', 0, true, 10},   {'2', 7, true, 10},
      {'2', 16, true, 10},  {'2', 17, false, 10}, {'2', 18, false, 10}, {'2', 19, false, 10},
  };
  for (const Case& c : cases) {
    const std::string keys =
        Downs(c.topic) + "{ENTER}" + (c.refused ? std::string("x") : LeaveTopic(c.topic));
    WriteAllTopics();
    Open(keys, c.skill);
    EXPECT_EQ(Drew(kRefusal), c.refused) << "topic " << c.topic << " skill " << c.skill;
    EXPECT_EQ(gs.points, c.points) << "topic " << c.topic << " skill " << c.skill;
    EXPECT_EQ(gs.helpTopic, c.topic);
  }
}

// The keyboard menu has no way out but a pick: ESC and other keys are passed over, and the
// highlight wraps round at both ends.
TEST_F(HelpMenuTest, KeysOnlyMoveTheHighlightUntilEnter) {
  struct Case {
    const char* keys;
    int topic;
  } cases[] = {
      {"{ESC}q{F1}{DOWN}{ENTER}{ESC}", 1},
      {"{UP}{ENTER}{ESC}", 19},
      {"{UP}{DOWN}{DOWN}{ENTER}{ESC}", 1},
  };
  for (const Case& c : cases) {
    WriteAllTopics();
    Open(c.keys);
    EXPECT_EQ(gs.helpTopic, c.topic) << c.keys;
  }
}

TEST_F(HelpMenuTest, EnterTurnsThePagesUntilTheFileEnds) {
  WriteTopicFile("lurehelp.ran", {{"first"}, {"second"}, {"third"}});
  Open("{ENTER}{ENTER}{ENTER}{ENTER}");
  EXPECT_TRUE(Drew("first ") && Drew("second ") && Drew("third "));
  EXPECT_EQ(gs.pageRecord, 3);
  EXPECT_TRUE(Drew("ENTER for more, ESC to exit"));
  EXPECT_EQ(gs.lastKey, 0);
}

// Any key but ENTER ends the topic; an extended key is taken whole, so its scan code does not
// reach the main loop as a command.
TEST_F(HelpMenuTest, OtherKeysEndTheTopicAndLeaveNothingBehind) {
  for (const char* key : {"{ESC}", "x", "{DOWN}", "{F9}"}) {
    WriteTopicFile("lurehelp.ran", {{"first"}, {"second"}});
    Open(std::string("{ENTER}") + key);
    EXPECT_EQ(gs.pageRecord, 1) << key;
    EXPECT_FALSE(Drew("second ")) << key;
    EXPECT_FALSE(kbd::KeyPressed()) << key;
  }
}

// A tip is a random page, numbered from 1; a tip that is the file's last page ends the topic
// on ENTER instead of drawing another tip.
TEST_F(HelpMenuTest, TheGuidesTipIsARandomNumberedPage) {
  WriteTopicFile("tips.ran", {{"Fish the shade."}});
  Open("{UP}{ENTER}{ENTER}");
  EXPECT_TRUE(Drew("#1"));
  EXPECT_TRUE(Drew("Fish "));
  EXPECT_EQ(gs.pageRecord, 1);

  std::vector<TopicPage> tips;
  for (int i = 1; i <= 40; ++i) tips.push_back({"Tip number " + std::to_string(i)});
  WriteTopicFile("tips.ran", tips);
  Open("{UP}{ENTER}{ESC}");
  const int shown = gs.pageRecord;
  EXPECT_TRUE(Drew("#" + std::to_string(shown)));
  EXPECT_TRUE(Drew(std::to_string(shown) + " "));
}

// The help files cannot be done without: a missing one ends the program naming it, and so
// does an empty tips file, which has no tip to draw.
TEST_F(HelpMenuTest, AMissingOrEmptyTopicFileEndsTheProgram) {
  struct Case {
    const char* keys;
    const char* file;
  } cases[] = {
      {"{ENTER}", "lurehelp.ran"},
      {"{DOWN}{ENTER}", "rodhelp.ran"},
      {"{UP}{ENTER}", "tips.ran"},
  };
  for (const Case& c : cases) {
    EXPECT_EXIT(
        {
          Type(c.keys);
          std::fflush(stdout);
          ::dup2(STDERR_FILENO, STDOUT_FILENO);  // the text screen, read here from stderr
          ShowHelpMenu();
        },
        ::testing::ExitedWithCode(2), std::string("File error in ") + c.file);
  }
  WriteTopicFile("tips.ran", {});
  EXPECT_EXIT(
      {
        Type("{UP}{ENTER}");
        std::fflush(stdout);
        ::dup2(STDERR_FILENO, STDOUT_FILENO);
        ShowHelpMenu();
      },
      ::testing::ExitedWithCode(2), "File error in tips.ran: the file holds no tips");
}

// The reference is a fixed text in the small font; picking it costs nothing.
TEST_F(HelpMenuTest, TheCommandReferenceListsTheKeys) {
  Open(Downs(18) + "{ENTER}x");
  EXPECT_TRUE(Drew("Command Reference"));
  EXPECT_TRUE(Drew("AERATOR................K or F1"));
  EXPECT_TRUE(Drew("KEYPAD OR use 2,4,6 & 8 KEYS ON MAIN"));
  EXPECT_TRUE(Drew("WEIGH IN.................ALT-W"));
  EXPECT_TRUE(Drew("Any key to exit...."));
  EXPECT_EQ(gs.points, 10);
}

// Every function key the reference names runs the command it names it for.
TEST_F(HelpMenuTest, TheReferenceNamesTheFunctionKeysTheGameBinds) {
  Open(Downs(18) + "{ENTER}x");
  struct {
    const char* line;
    int scan;
    const char* command;
  } cases[] = {
      {"AERATOR................K or F1", kbd::kF1, "live-well aerator"},
      {"ANCHOR...............N or F8", kbd::kF8, "anchor"},
      {"CAST MODE..............ALT-C or F5", kbd::kF5, "cast mode"},
      {"LCD GRAPH ON/OFF......G or ALT-F1", kbd::kAltF1, "depth finder on/off"},
      {"LIFE JACKET........J or ALT-F2", kbd::kAltF2, "life jacket on/off"},
      {"LIVEWELL STATUS........L or F3", kbd::kF3, "live-well contents"},
      {"OUTBOARD ON/OFF.....O or ALT-F9", kbd::kAltF9, "outboard motor on/off"},
      {"PADDLE.............P or ALT-F3", kbd::kAltF3, "paddle"},
      {"SELECT ROD.............R or F9", kbd::kF9, "rod box"},
      {"SOUND ON/OFF................F4", kbd::kF4, "sound on/off"},
      {"STATUS..............S or ALT-F10", kbd::kAltF10, "equipment status"},
      {"TACKLE BOX............B or F10", kbd::kF10, "tackle box"},
      {"TROLLING MOTOR.........T or F2", kbd::kF2, "trolling motor"},
      {"WEATHER REPORT...........ALT-F4", kbd::kAltF4, "weather report"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(Drew(c.line)) << c.line;
    const Command* bound = FindScanCommand(Loop::kMain, c.scan);
    ASSERT_NE(bound, nullptr) << c.line;
    EXPECT_EQ(bound->name, c.command) << c.line;
  }
}

// The menu puts back what it covered.
TEST_F(HelpMenuTest, ClosingTheMenuRestoresTheScreen) {
  WriteAllTopics();
  Type(Downs(3) + "{ENTER}{ESC}");
  gfx::SetColor(12);
  for (int y = 0; y < 350; y += 7) gfx::Line(0, y, 639, 349 - y);
  const std::uint8_t* page = gfx::PagePixels(gfx::GetActivePage());
  const std::vector<std::uint8_t> before(page, page + gfx::kWidth * gfx::kHeight);
  ShowHelpMenu();
  // The status bar's POINTS field is redrawn; everything else is as it was.
  for (int y = 16; y < 350; ++y)
    for (int x = 0; x < 640; ++x)
      ASSERT_EQ(page[y * 640 + x], before[static_cast<std::size_t>(y * 640 + x)]) << x << "," << y;
}

}  // namespace
