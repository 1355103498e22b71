// A line takes words while it is narrower than the window; the word that overflowed is
// broken at a code-0 mark with a hyphen, or goes whole to the next line.
#include "help/line_breaking.h"

namespace {

std::string WithoutMarks(std::string_view word) {
  std::string shown;
  for (char ch : word) {
    if (ch != kBreakMark) shown += ch;
  }
  return shown;
}

// The page's text one word at a time: the first n lines, n being the number of non-empty
// lines, with the empty lines among them passed over.
class PageWords {
 public:
  explicit PageWords(const std::vector<std::string>& lines) : lines_(lines) {
    for (const auto& line : lines) count_ += line.empty() ? 0 : 1;
  }

  // The next word as it stands in the text, marks kept; false once the text has run out.
  bool Next(std::string& word) {
    while (rest_.empty()) {
      if (index_ >= count_) return false;
      rest_ = lines_[index_++];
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
  const std::vector<std::string>& lines_;
  std::size_t count_ = 0;
  std::size_t index_ = 0;
  std::string rest_;
};

class LineBuilder {
 public:
  LineBuilder(const std::vector<std::string>& lines, int lineWidth, const TextWidthOf& width)
      : words_(lines), lineWidth_(lineWidth), width_(width), blank_(width(" ")) {}

  PageLine Build() {
    PageLine line;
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
  void Add(PageLine& line, const std::string& word) const {
    line.words.push_back(word);
    line.c += static_cast<int>(word.size());
    line.w += width_(word);
  }

  // The word that overflowed is broken at its first mark when the first part fits; the last
  // word of the line then goes back to start the next one. The remainder of a broken word
  // keeps any later marks; a word that moves whole goes back as it is shown, without them.
  void Overflow(PageLine& line, const std::string& source) {
    const auto mark = source.find(kBreakMark);
    if (mark != std::string::npos) {
      const std::string remainder = source.substr(mark + 1) + " ";
      // Measured with its marks, as it stands; the hyphen may hang a little past the width.
      if (line.w + width_("-") - width_(remainder) <= lineWidth_) {
        line.words.back() = source.substr(0, mark) + "-";
        line.words.push_back(remainder);
        line.w += width_("- ");
        line.c += 2;
      }
    }
    const std::string last = line.words.back();
    line.words.pop_back();
    line.w -= width_(last);
    line.c -= static_cast<int>(last.size());
    words_.PutBack(last);
  }

  // A word wider than the line without a usable mark would leave every later line empty,
  // for ever: it is cut where the line is full instead, and the rest goes on the next line.
  void CutOverwideWord(PageLine& line) {
    std::string word;
    words_.Next(word);
    std::size_t fits = 1;
    while (fits < word.size() && width_(word.substr(0, fits + 1)) <= lineWidth_) ++fits;
    if (fits < word.size()) words_.PutBack(word.substr(fits) + " ");
    line.w = -blank_;
    line.c = 0;
    line.cutWord = word;
    Add(line, word.substr(0, fits) + " ");
  }

  PageWords words_;
  int lineWidth_;
  const TextWidthOf& width_;
  int blank_;
};

}  // namespace

std::vector<PageLine> BreakPageLines(const std::vector<std::string>& lines, int lineWidth,
                                     const TextWidthOf& width) {
  std::vector<PageLine> page;
  LineBuilder builder(lines, lineWidth, width);
  do {
    page.push_back(builder.Build());
  } while (page.back().more);
  return page;
}
