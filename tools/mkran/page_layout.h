// A page laid out in the help window's lines, by the game's own line breaking
// (help/line_breaking.h), so that the build can refuse a page that would not fit on screen.
#pragma once

#include <string>
#include <vector>

#include "topic_record.h"

namespace mkran {

// The help window's geometry: the 8 x 8 font, the renderer called with width 255, left 5 and
// gap 2 inside the topic viewport, and the first prompt row of the topic screen at y 225.
struct WindowMetrics {
  int charWidth = 8;
  int textHeight = 8;
  int width = 255;
  int left = 5;
  int gap = 2;
  int promptTop = 225;

  int LineWidth() const { return width - 2 * left; }
  int FirstLineTop() const { return left - textHeight / 3 - gap + 1 + textHeight + gap; }
  int LinePitch() const { return textHeight + gap; }
  // Lines whose glyphs end above the prompt; the next one would run into it.
  int MaxLines() const { return (promptTop - textHeight - FirstLineTop()) / LinePitch() + 1; }
};

struct PageLayout {
  std::vector<std::string> screenLines;  // the words of each drawn line, blanks between them
  std::string error;                     // set when the page can never be laid out
};

PageLayout LayOutPage(const RecordLines& lines, const WindowMetrics& metrics = {});

// Empty when the page fits above the prompt, else why it does not.
std::string CheckPageFits(const RecordLines& lines, const WindowMetrics& metrics = {});

}  // namespace mkran
