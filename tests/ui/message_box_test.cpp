#include "ui/message_box.h"

#include "platform/keyboard.h"
#include "platform/program.h"
#include "tests/ui/scripted_screen.h"

namespace {

using MessageBoxTest = ScriptedScreen;

// The box is looked at while it is shown: the shot is taken while the box waits for a key.
TEST_F(MessageBoxTest, OneShortLineGivesTheSmallestBox) {
  Start("{SHOT box}x");
  ShowMessageLines({"abc"}, BoxCloses::kOnKey);
  const auto& box = shots.at("box");
  struct Probe {
    int x, y, colour;
  } probes[] = {
      {5, 5, 3}, {72, 40, 3}, {73, 40, 0}, {72, 41, 0}, {4, 5, 0},  // fill (5,5)-(72,40)
      {8, 7, 1}, {69, 38, 1}, {40, 7, 1},  {8, 20, 1},              // frame (8,7)-(69,38)
      {9, 8, 3}, {7, 7, 3},                                         // inside and outside it
  };
  for (const Probe& p : probes) {
    EXPECT_EQ(ShotPixel(box, p.x, p.y), p.colour) << p.x << "," << p.y;
  }
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0].x, 20);
  EXPECT_EQ(texts[0].y, 20);
  EXPECT_EQ(texts[0].colour, 1);
  EXPECT_EQ(texts[0].text, "abc");
}

TEST_F(MessageBoxTest, EmptyLineKeepsTheRowsButNotTheHeight) {
  Start("{SHOT box}x");
  ShowMessageLines({"first line", "", "third"}, BoxCloses::kOnKey);
  const auto& box = shots.at("box");
  EXPECT_EQ(ShotPixel(box, 5, 50), 3);  // two lines: 10 * 2 + 30
  EXPECT_EQ(ShotPixel(box, 5, 51), 0);
  EXPECT_EQ(ShotPixel(box, 8 * 11 + 40, 5), 3);  // "first line" is the widest: 10 + 1
  EXPECT_EQ(ShotPixel(box, 8 * 11 + 41, 5), 0);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1].text, "third");
  EXPECT_EQ(texts[1].y, 40);
}

TEST_F(MessageBoxTest, WidthFollowsTheLongestLaterLine) {
  Start("{SHOT box}x");
  gs.messageLines[1] = "ab";
  gs.messageLines[8] = std::string(70, 'w');
  ShowMessage(BoxCloses::kOnKey);
  const auto& box = shots.at("box");
  EXPECT_EQ(ShotPixel(box, 608, 50), 3);  // 8 * 71 + 40; two lines
  EXPECT_EQ(ShotPixel(box, 609, 50), 0);
}

TEST_F(MessageBoxTest, ScreenUnderTheBoxComesBackAndLinesAreEmptied) {
  Start("x");
  gfx::SetColor(10);
  gfx::Line(0, 0, 200, 100);
  const auto before = Page();
  ShowMessageLines({"Are you sure you want to QUIT? <Y/N>", "second"}, BoxCloses::kOnKey);
  EXPECT_EQ(Page(), before);
  for (const auto& line : gs.messageLines) EXPECT_TRUE(line.empty());
  EXPECT_TRUE(gs.messageSave.empty());  // released when the box closed
}

// The options are fields of the state record: one left set there (a restored game may hold
// any) is cleared, or kept, by the wait that runs.
TEST_F(MessageBoxTest, WaitForKeyLeavesTheKeyAndClearsTheOptions) {
  Start("q");
  gs.msgPauseShort = true;
  gs.msgWaitKeyOrClick = true;  // not the wait-for-key branch's to clear
  ShowMessageLines({"Would you like to fish again? "}, BoxCloses::kOnKey);
  EXPECT_EQ(gs.lastKey, 'q');
  EXPECT_FALSE(gs.msgWaitKey);
  EXPECT_FALSE(gs.msgPauseShort);
  EXPECT_TRUE(gs.msgWaitKeyOrClick);
}

struct TimedWait {
  const char* name;
  BoxCloses closes;
  std::uint64_t atLeast, atMost;
};

void PrintTo(const TimedWait& wait, std::ostream* out) {
  *out << wait.name;
}

class MessageBoxPauses : public ScriptedScreen, public ::testing::WithParamInterface<TimedWait> {};

TEST_P(MessageBoxPauses, StaysForItsTime) {
  const TimedWait& wait = GetParam();
  Start("{WAIT 60000}z");  // nothing typed while the box is shown
  const auto start = Now();
  ShowMessageLines({"a message"}, wait.closes);
  const auto shown = Now() - start;
  EXPECT_GE(shown, wait.atLeast);
  EXPECT_LE(shown, wait.atMost);
  EXPECT_FALSE(gs.msgPauseShort);
  EXPECT_FALSE(gs.msgPauseLong);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, MessageBoxPauses,
    ::testing::Values(TimedWait{"short", BoxCloses::kAfterThreeSeconds, 3350, 3360},
                      TimedWait{"long", BoxCloses::kAfterSevenSeconds, 7350, 7360},
                      TimedWait{"none", BoxCloses::kOnAnything, 40350, 40600}),
    [](const auto& info) { return std::string(info.param.name); });

// With a close request pending a box that only tells something goes after its first 350 ms,
// whatever its option, and takes no key; a question still waits for its answer, unless it
// says what a close answers. The request stays pending.
TEST_F(MessageBoxTest, APendingCloseEndsEveryBoxButAQuestion) {
  struct Case {
    const char* name;
    BoxCloses closes;  // a box that goes so
    bool question;     // a question instead, which a close answers with closeAnswer
    char closeAnswer;
  };
  const Case cases[] = {
      {"wait for a key", BoxCloses::kOnKey, false, 0},
      {"a key or a click", BoxCloses::kOnKeyOrClick, false, 0},
      {"3 seconds", BoxCloses::kAfterThreeSeconds, false, 0},
      {"7 seconds", BoxCloses::kAfterSevenSeconds, false, 0},
      {"no option", BoxCloses::kOnAnything, false, 0},
      {"a question", BoxCloses::kOnKey, true, kKeepAsking},
      {"a question a close answers", BoxCloses::kOnKey, true, 'Y'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start("{CLOSE}{WAIT 9950}n");
    EXPECT_FALSE(kbd::WaitForKeyOrClose());  // the request is pending from now on
    const auto start = Now();
    if (c.question) {
      AskQuestion({"Y/N?"}, c.closeAnswer);
    } else {
      ShowMessageLines({"m"}, c.closes);
    }
    const auto shown = Now() - start;
    const bool waitsForTheKey = c.question && c.closeAnswer == kKeepAsking;
    if (waitsForTheKey) {
      EXPECT_GE(shown, 9950u);
      EXPECT_EQ(gs.lastKey, 'n');
    } else {
      EXPECT_GE(shown, 350u);
      EXPECT_LE(shown, 360u);
      EXPECT_EQ(gs.lastKey, c.closeAnswer);
    }
    EXPECT_TRUE(program::CloseRequested());
  }
}

TEST_F(MessageBoxTest, KeyEndsTheDefaultWaitAndIsThrownAway) {
  Start("{WAIT 1000}k");
  ShowMessageLines({"a message"});
  EXPECT_LT(Now(), 2000u);
  EXPECT_EQ(gs.flushedKey, 'k');
  EXPECT_FALSE(kbd::KeyPressed());
}

TEST_F(MessageBoxTest, WaitKeyOrClickTakesAKey) {
  Start("{WAIT 500}m");
  ShowMessageLines({"press a key or click"}, BoxCloses::kOnKeyOrClick);
  EXPECT_EQ(gs.lastKey, 'm');
  EXPECT_FALSE(gs.msgWaitKeyOrClick);
}

TEST_F(MessageBoxTest, FlushKeysRemembersTheLastKeyThrownAway) {
  Start("{F1}{WAIT 100}d");  // an extended key's two codes are pending together
  while (!kbd::KeyPressed()) {
  }
  FlushKeys();
  EXPECT_EQ(gs.flushedKey, static_cast<char>(kbd::kF1));
  EXPECT_EQ(kbd::ReadKey(), 'd');  // typed later: not swallowed
}

}  // namespace
