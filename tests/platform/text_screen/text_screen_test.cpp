// The text screen both consoles show: window, cursor, wrapping, scrolling and line input.
#include "platform/text_screen/text_screen.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

namespace {

using console::TextScreen;

std::string Trimmed(const TextScreen& screen, int row) {
  std::string text = screen.RowText(row);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

TEST(TextScreen, WindowKeepsOutputAndClearingInside) {
  TextScreen screen;
  screen.Write("outside");
  screen.SetWindow(1, 1, 80, 24);
  screen.SetAttribute(0x70);
  screen.ClearScreen();
  EXPECT_EQ(Trimmed(screen, 1), "");
  EXPECT_EQ(screen.At(1, 24).attribute, 0x70);
  EXPECT_EQ(screen.At(1, 25).attribute, 0x07);  // row 25 lies outside

  screen.SetWindow(11, 3, 20, 4);
  EXPECT_EQ(screen.CursorColumn(), 11);
  EXPECT_EQ(screen.CursorRow(), 3);
  screen.GotoXY(11, 1);  // outside the window: ignored
  EXPECT_EQ(screen.WhereX(), 1);
  screen.Write("0123456789AB");
  EXPECT_EQ(Trimmed(screen, 3), std::string(10, ' ') + "0123456789");
  EXPECT_EQ(Trimmed(screen, 4), std::string(10, ' ') + "AB");
}

TEST(TextScreen, LastColumnThenLineEndLeavesNoEmptyRow) {
  TextScreen screen;
  screen.Write(std::string(80, 'x'));
  EXPECT_EQ(screen.WhereY(), 1);
  screen.LineEnd();
  screen.Write("next");
  EXPECT_EQ(Trimmed(screen, 2), "next");
}

TEST(TextScreen, ScrollsWhenPassingTheBottom) {
  TextScreen screen;
  screen.SetWindow(1, 1, 80, 3);
  for (const char* text : {"one", "two", "three"}) {
    screen.Write(text);
    screen.LineEnd();
  }
  EXPECT_EQ(Trimmed(screen, 1), "two");
  EXPECT_EQ(Trimmed(screen, 2), "three");
  EXPECT_EQ(Trimmed(screen, 3), "");
  EXPECT_EQ(screen.WhereY(), 3);
}

TEST(TextScreen, ClearToEolAndUnprintableCodes) {
  TextScreen screen;
  screen.Write("abcdef");
  screen.GotoXY(3, 1);
  screen.ClearToEol();
  screen.Write(std::string("x\0y\fz", 5));
  EXPECT_EQ(Trimmed(screen, 1), "abx y z");
  EXPECT_EQ(screen.At(4, 1).character, '\0');  // kept, shown as a blank
}

TEST(TextScreen, ReadLineEchoesEditsAndLimits) {
  struct Case {
    std::string keys;
    int maxLength;
    std::string line;
    std::string echo;
  };
  const Case cases[] = {
      {"ab\bc\r", 80, "ac", "ac"},
      {"\b\bx\r", 80, "x", "x"},
      {"abcd\r", 3, "abc", "abc"},
      {std::string("a\0H\x1b"
                   "b\r",
                   6),
       80, "ab", "ab"},  // extended keys and ESC ignored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    TextScreen screen;
    std::deque<char> keys(c.keys.begin(), c.keys.end());
    const auto next = [&] {
      const char key = keys.front();
      keys.pop_front();
      return key;
    };
    EXPECT_EQ(console::ReadLineOn(screen, next, c.maxLength), c.line);
    EXPECT_EQ(Trimmed(screen, 1), c.echo);
    EXPECT_EQ(screen.WhereY(), 2);
  }
}

}  // namespace
