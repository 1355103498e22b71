// The page renderer of the help window: the words of a page's lines, taken as one paragraph,
// fully justified across the window in the 8 x 8 font. A word may be broken at a code-0 mark
// with a hyphen; a line of a single word is spread letter by letter; the last line of the
// page keeps the plain spacing of its words.
#include "help/page_render.h"

#include <string>
#include <string_view>
#include <vector>

#include "base/upper_case.h"
#include "help/line_breaking.h"
#include "platform/graphics.h"
#include "shell/game_state.h"

namespace {

constexpr int kPlainInk = 0;
constexpr int kFoundInk = 4;
constexpr std::size_t kSearchedChars = 30;

int Width(std::string_view text) {
  return gfx::TextWidth(text);
}

// Words containing the last glossary search text are drawn in red.
int InkOf(const std::string& word) {
  const std::string& term = gs.glossaryTerm;
  if (term.empty()) return kPlainInk;
  const std::string cut = UpperCase(word).substr(0, kSearchedChars);
  return cut.find(term) != std::string::npos ? kFoundInk : kPlainInk;
}

void DrawText(int x, int y, const std::string& text, int ink) {
  gfx::SetColor(ink);
  gfx::OutTextXY(x, y, text);
}

// A line of one word: after each of its characters, its blank included, the slack is shared
// out, one pixel more while the character's position is below the remainder.
void SpreadWord(const std::string& word, int x, int y, int slack) {
  const int length = static_cast<int>(word.size());
  const int ink = InkOf(word);
  if (length < 2) {  // nothing to spread a lone blank over
    DrawText(x, y, word, ink);
    return;
  }
  for (int i = 1; i <= length; ++i) {
    const std::string ch(1, word[static_cast<std::size_t>(i - 1)]);
    DrawText(x, y, ch, ink);
    x += Width(ch) + slack / (length - 1) + (i < slack % (length - 1) ? 1 : 0);
  }
}

char LastVisible(const std::string& word) {
  const auto end = word.find_last_not_of(' ');
  return end == std::string::npos ? ' ' : word[end];
}

int DrawWord(const std::string& word, int x, int y, int perChar) {
  const int ink = InkOf(word);
  if (perChar == 0) {
    DrawText(x, y, word, ink);
    return x + Width(word);
  }
  for (char c : word) {
    const std::string ch(1, c);
    DrawText(x, y, ch, ink);
    x += Width(ch) + perChar;
  }
  return x;
}

void DrawJustified(const PageLine& line, int x, int y, int slack) {
  int perChar = 0;
  if (line.more && slack > line.c) {
    // Deliberately short by two: the spacing of the letters eats a little of the slack.
    slack -= line.c - 2;
    perChar = 1;
    if (slack > line.c) {
      slack -= line.c - 2;
      perChar = 2;
    }
  }
  const char end = LastVisible(line.words.back());
  if (end == ',' || end == '.') slack += 2;  // the stop may hang into the margin
  const int gaps = static_cast<int>(line.words.size()) - 1;
  for (int l = 1; l <= gaps + 1; ++l) {
    x = DrawWord(line.words[static_cast<std::size_t>(l - 1)], x, y, perChar);
    if (gaps > 0 && line.more) x += slack / gaps + (slack % gaps >= l ? 1 : 0);
  }
}

}  // namespace

void RenderPage(int width, int left, int gap) {
  const int height = gfx::TextHeight("I");
  const int lineWidth = width - 2 * left;
  int y = left - height / 3 - gap + 1;
  const std::vector<std::string> text(gs.pageLines.begin(), gs.pageLines.end());
  for (const PageLine& line : BreakPageLines(text, lineWidth, Width)) {
    y += height + gap;
    if (line.words.empty()) continue;
    const int slack = lineWidth - line.w;
    if (line.words.size() == 1 && line.more) {
      SpreadWord(line.words.front(), left, y, slack);
    } else {
      DrawJustified(line, left, y, slack);
    }
  }
}
