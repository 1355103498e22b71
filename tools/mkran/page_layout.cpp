/*
 * Lays a page out in the help window's lines with BreakPageLines, giving up at a word too wide to
 * draw, so that CheckPageFits can report either that word or the first line that runs past the
 * window's height.
 */
#include "page_layout.h"

#include "help/line_breaking.h"

namespace mkran {

PageLayout LayOutPage(const RecordLines& lines, const WindowMetrics& metrics) {
  PageLayout layout;
  const auto width = [&metrics](std::string_view text) {
    return metrics.charWidth * static_cast<int>(text.size());
  };
  for (const PageLine& line : BreakPageLines(lines, metrics.LineWidth(), width)) {
    if (!line.cutWord.empty()) {
      // The window would cut it where the line is full, with no hyphen to show it.
      layout.error = "the word \"" + VisibleWord(line.cutWord) +
                     "\" is wider than the help window (" +
                     std::to_string(metrics.LineWidth() / metrics.charWidth) +
                     " characters) and has no break mark \"~\" where its first part fits";
      // The lines laid out so far stay in the result beside the error.
      return layout;
    }
    std::string text;
    for (const auto& word : line.words) text += word;
    while (!text.empty() && text.back() == ' ') text.pop_back();
    layout.screenLines.push_back(text);
  }
  return layout;
}

std::string CheckPageFits(const RecordLines& lines, const WindowMetrics& metrics) {
  const PageLayout layout = LayOutPage(lines, metrics);
  if (!layout.error.empty()) return layout.error;
  const auto used = static_cast<int>(layout.screenLines.size());
  if (used <= metrics.MaxLines()) return "";
  // With the default metrics MaxLines is (225 - 8 - 12) / 10 + 1 = 21, so index 21 is the 22nd
  // line; it exists because used is larger.
  return "it needs " + std::to_string(used) + " screen lines, the help window holds " +
         std::to_string(metrics.MaxLines()) + " above its prompt; the first line too many is \"" +
         layout.screenLines[metrics.MaxLines()] + "\"";
}

}  // namespace mkran
