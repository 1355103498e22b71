#include "ui/text_input.h"

#include "platform/keyboard.h"
#include "platform/program.h"
#include "tests/ui/scripted_screen.h"

namespace {

class ReadTextLineTest : public ScriptedScreen {
 protected:
  // Reads a line at (100, 100) over a grey background.
  std::string Read(const std::string& script) {
    Start(script);
    gfx::SetFillStyle(gfx::kSolidFill, 7);
    gfx::Bar(90, 90, 300, 120);
    gfx::MoveTo(100, 100);
    ReadTextLine();
    return gs.inputText.str();
  }
};

struct Typed {
  const char* script;
  std::string text;
};

TEST_F(ReadTextLineTest, KeepsWhatWasTyped) {
  const Typed cases[] = {
      {"Joe{ENTER}", "Joe"},
      {"ab{BKSP}c{ENTER}", "ac"},
      {"{BKSP}{BKSP}x{ENTER}", "x"},  // BACKSPACE on an empty line does nothing
      {"{ENTER}", ""},
      {"a{F1}{ESC}{ENTER}", std::string("a\0;\x1b", 4)},  // no filter: both codes, ESC
  };
  for (const Typed& c : cases) EXPECT_EQ(Read(c.script), c.text) << c.script;
}

// Nothing of a close request is typed: the line goes on, and the request stays for the
// command loop. Before play a close ends the program instead.
TEST_F(ReadTextLineTest, ACloseRequestIsNeverTyped) {
  EXPECT_EQ(Read("ab{CLOSE}c{CLOSE}{ENTER}"), "abc");
  EXPECT_TRUE(program::CloseRequested());
}

TEST_F(ReadTextLineTest, BeforePlayACloseRequestEndsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Start("ab{CLOSE}c{ENTER}");
        ReadTextLine(CloseWhileTyping::kEndsProgram);
        std::exit(3);  // not reached
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(ReadTextLineTest, BackspaceOnAnEmptyLineLeavesTheScreenAlone) {
  Read("{ENTER}");
  const auto untouched = Page();
  Read("{BKSP}{ENTER}");
  EXPECT_EQ(Page(), untouched);
}

TEST_F(ReadTextLineTest, BackspaceRubsOutTheCellAndMovesBack) {
  Read("{ENTER}");
  const auto untouched = Page();
  Read("w{BKSP}{ENTER}");
  EXPECT_EQ(Page(), untouched);
  EXPECT_EQ(gfx::GetX(), 100);
}

TEST_F(ReadTextLineTest, EndsWithTheCursorDrawnAfterTheText) {
  Read("ab{ENTER}");
  EXPECT_EQ(gfx::GetX(), 116);
  for (int x = 117; x <= 124; ++x) EXPECT_EQ(Pixel(x, 108), 15) << x;
  EXPECT_EQ(Pixel(116, 108), 7);
  EraseInputCursor();
  for (int x = 117; x <= 124; ++x) EXPECT_EQ(Pixel(x, 108), 7) << x;
  EXPECT_EQ(gfx::GetColor(), 15);
}

}  // namespace
