#include "page_layout.h"

namespace mkran {
namespace {

struct LineWord {
  std::string source;  // as read from the page, break marks kept
  std::string shown;   // marks removed, one blank appended
};

// The page's text as the renderer reads it: the first n lines, n being the number of non-empty
// lines, one word at a time.
class WordSource {
 public:
  explicit WordSource(const RecordLines& lines) : lines_(lines) {
    for (const auto& line : lines) count_ += line.empty() ? 0 : 1;
  }

  bool Next(std::string& word) {
    while (rest_.empty()) {
      if (++index_ > count_) return false;
      rest_ = lines_[index_ - 1];
    }
    const auto blank = rest_.find(' ');
    word = rest_.substr(0, blank);
    rest_ = blank == std::string::npos ? "" : rest_.substr(blank + 1);
    const auto nonBlank = rest_.find_first_not_of(' ');
    rest_ = nonBlank == std::string::npos ? "" : rest_.substr(nonBlank);
    return true;
  }
  void PutBack(const std::string& word) { rest_ = word + " " + rest_; }

 private:
  const RecordLines& lines_;
  std::size_t count_ = 0;
  std::size_t index_ = 0;
  std::string rest_;
};

LineWord MakeWord(const std::string& source) {
  return {source, VisibleWord(source) + " "};
}

class LineFiller {
 public:
  LineFiller(WordSource& words, const WindowMetrics& m) : words_(words), m_(m) {}

  // Collects one screen line; false once the page's text has run out.
  bool Fill(std::vector<LineWord>& line) {
    line.clear();
    int w = -m_.charWidth;
    bool more = true;
    do {
      std::string source;
      if (!words_.Next(source)) {
        more = false;
        break;
      }
      line.push_back(MakeWord(source));
      w += Width(line.back().shown);
    } while (w < m_.LineWidth());
    if (more && w >= m_.LineWidth()) HandleOverflow(line, w);
    return more;
  }

 private:
  int Width(const std::string& s) const { return m_.charWidth * static_cast<int>(s.size()); }

  // The word that overflowed is broken at its first mark when the first part fits; whatever
  // is last on the line then goes back to start the next one. The remainder of a broken word
  // goes back as it was read, later marks and all (and is measured so, a mark counting as a
  // character); a word that moves whole goes back as it is shown, without its marks.
  void HandleOverflow(std::vector<LineWord>& line, int w) {
    const std::string source = line.back().source;
    const auto mark = source.find('\0');
    bool broken = false;
    if (mark != std::string::npos) {
      const std::string remainder = source.substr(mark + 1);
      if (w + m_.charWidth - Width(remainder + " ") <= m_.LineWidth()) {
        line.back().shown = VisibleWord(source.substr(0, mark)) + "-";
        line.push_back(MakeWord(remainder));
        broken = true;
      }
    }
    words_.PutBack(broken ? line.back().source : VisibleWord(line.back().source));
    line.pop_back();
  }

  WordSource& words_;
  const WindowMetrics& m_;
};

std::string JoinLine(const std::vector<LineWord>& line) {
  std::string text;
  for (const auto& word : line) text += word.shown;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

PageLayout LayOutPage(const RecordLines& lines, const WindowMetrics& metrics) {
  PageLayout layout;
  WordSource words(lines);
  LineFiller filler(words, metrics);
  std::vector<LineWord> line;
  bool more = true;
  while (more) {
    more = filler.Fill(line);
    if (more && line.empty()) {
      // The game's renderer would draw empty lines for ever here.
      std::string word;
      words.Next(word);
      layout.error = "the word \"" + VisibleWord(word) + "\" is wider than the help window (" +
                     std::to_string(metrics.LineWidth() / metrics.charWidth) +
                     " characters) and has no break mark \"~\" where its first part fits";
      return layout;
    }
    layout.screenLines.push_back(JoinLine(line));
  }
  return layout;
}

std::string CheckPageFits(const RecordLines& lines, const WindowMetrics& metrics) {
  const PageLayout layout = LayOutPage(lines, metrics);
  if (!layout.error.empty()) return layout.error;
  const auto used = static_cast<int>(layout.screenLines.size());
  if (used <= metrics.MaxLines()) return "";
  return "it needs " + std::to_string(used) + " screen lines, the help window holds " +
         std::to_string(metrics.MaxLines()) + " above its prompt; the first line too many is \"" +
         layout.screenLines[metrics.MaxLines()] + "\"";
}

}  // namespace mkran
