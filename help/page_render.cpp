// The page renderer of the help window: the words of a page's lines, taken as one paragraph,
// fully justified across the window in the 8 x 8 font. A word may be broken at a code-0 mark
// with a hyphen; a line of a single word is spread letter by letter; the last line of the
// page keeps the plain spacing of its words.
#include "help/page_render.h"

#include <string>
#include <string_view>
#include <vector>

#include "base/upper_case.h"
#include "platform/graphics.h"
#include "shell/game_state.h"

namespace {

constexpr char kBreakMark = '\0';
constexpr int kPlainInk = 0;
constexpr int kFoundInk = 4;
constexpr std::size_t kSearchedChars = 30;

int Width(std::string_view text) {
  return gfx::TextWidth(text);
}

std::string WithoutMarks(std::string_view word) {
  std::string shown;
  for (char ch : word) {
    if (ch != kBreakMark) shown += ch;
  }
  return shown;
}

// Words containing the last glossary search text are drawn in red.
int InkOf(const std::string& word) {
  const std::string& term = gs.glossaryTerm;
  if (term.empty()) return kPlainInk;
  const std::string cut = UpperCase(word).substr(0, kSearchedChars);
  return cut.find(term) != std::string::npos ? kFoundInk : kPlainInk;
}

// The page's text one word at a time: the first n lines, n being the number of non-empty
// lines, with the empty lines among them passed over.
class PageWords {
 public:
  PageWords() {
    for (const auto& line : gs.pageLines) count_ += line.empty() ? 0 : 1;
  }

  // The next word as it stands in the text, marks kept; false once the text has run out.
  bool Next(std::string& word) {
    while (rest_.empty()) {
      if (++index_ > count_) return false;
      rest_ = gs.pageLines[index_].str();
    }
    const auto blank = rest_.find(' ');
    word = rest_.substr(0, blank);
    rest_ = blank == std::string::npos ? "" : rest_.substr(blank + 1);
    const auto nonBlank = rest_.find_first_not_of(' ');
    rest_ = nonBlank == std::string::npos ? "" : rest_.substr(nonBlank);
    return true;
  }
  void PutBack(const std::string& word) { rest_ = word + rest_; }

 private:
  int count_ = 0;
  int index_ = 0;
  std::string rest_;
};

struct ScreenLine {
  std::vector<std::string> words;  // each as drawn, its blank appended (a hyphen has none)
  int w = 0;                       // pixel width, without the last word's blank
  int c = 0;                       // characters, blanks included
  bool more = true;                // the page's text goes on after this line
};

class LineBuilder {
 public:
  explicit LineBuilder(int lineWidth) : lineWidth_(lineWidth), blank_(Width(" ")) {}

  ScreenLine Build() {
    ScreenLine line;
    line.w = -blank_;
    std::string source;
    do {
      if (!words_.Next(source)) {
        line.more = false;
        break;
      }
      Add(line, WithoutMarks(source) + " ");
    } while (line.w < lineWidth_);
    if (line.more && line.w >= lineWidth_) Overflow(line, source);
    if (line.more && line.words.empty()) CutOverwideWord(line);
    return line;
  }

 private:
  static void Add(ScreenLine& line, const std::string& word) {
    line.words.push_back(word);
    line.c += static_cast<int>(word.size());
    line.w += Width(word);
  }

  // The word that overflowed is broken at its first mark when the first part fits; the last
  // word of the line then goes back to start the next one. The remainder of a broken word
  // keeps any later marks; a word that moves whole goes back as it is shown, without them.
  void Overflow(ScreenLine& line, const std::string& source) {
    const auto mark = source.find(kBreakMark);
    if (mark != std::string::npos) {
      const std::string remainder = source.substr(mark + 1) + " ";
      // Measured with its marks, as it stands; the hyphen may hang a little past the width.
      if (line.w + Width("-") - Width(remainder) <= lineWidth_) {
        line.words.back() = source.substr(0, mark) + "-";
        line.words.push_back(remainder);
        line.w += Width("- ");
        line.c += 2;
      }
    }
    const std::string last = line.words.back();
    line.words.pop_back();
    line.w -= Width(last);
    line.c -= static_cast<int>(last.size());
    words_.PutBack(last);
  }

  // A word wider than the line without a usable mark would leave every later line empty,
  // for ever: it is cut where the line is full instead, and the rest goes on the next line.
  void CutOverwideWord(ScreenLine& line) {
    std::string word;
    words_.Next(word);
    std::size_t fits = 1;
    while (fits < word.size() && Width(word.substr(0, fits + 1)) <= lineWidth_) ++fits;
    if (fits < word.size()) words_.PutBack(word.substr(fits) + " ");
    line.w = -blank_;
    line.c = 0;
    Add(line, word.substr(0, fits) + " ");
  }

  PageWords words_;
  int lineWidth_;
  int blank_;
};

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

void DrawJustified(const ScreenLine& line, int x, int y, int slack) {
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
  LineBuilder builder(lineWidth);
  bool more = true;
  while (more) {
    const ScreenLine line = builder.Build();
    more = line.more;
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
