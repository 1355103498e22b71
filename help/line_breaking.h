// How a help page breaks into the lines of the help window. The window draws the lines so
// (page_render.cpp), and the topic file builder lays every page out with the same code to
// refuse one that would not fit (tools/mkran). Nothing here draws or reads the game's state.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The code in a topic file's text where a word may be broken with a hyphen.
constexpr char kBreakMark = '\0';

struct PageLine {
  std::vector<std::string> words;  // each as drawn, its blank appended (a hyphen has none)
  int w = 0;                       // pixel width, without the last word's blank
  int c = 0;                       // characters, blanks included
  bool more = true;                // the page's text goes on after this line
  // A word wider than a line, with no mark where its first part fits, is cut where the line
  // is full and the rest goes on the next line; this is the whole word, without its marks.
  std::string cutWord;
};

// The text width of a string in the window's font, in pixels.
using TextWidthOf = std::function<int(std::string_view)>;

// The words of the page's lines, taken as one paragraph, in screen lines `lineWidth` pixels
// wide: the first n lines are read, n being the number of non-empty ones. The last line is
// the first whose `more` is false.
std::vector<PageLine> BreakPageLines(const std::vector<std::string>& lines, int lineWidth,
                                     const TextWidthOf& width);
