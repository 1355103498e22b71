/*
 * Splits help source text into pages, paragraphs and words in one pass, storing each break mark as
 * code 0, the form that VisibleWord strips for messages and GlossaryEntryProblem looks for in a
 * term.
 */
#include "topic_source.h"

#include <sstream>

namespace mkran {
namespace {

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  const auto last = s.find_last_not_of(' ');
  return s.substr(first, last - first + 1);
}

// The help window draws with the 8 x 8 font, which the sources reach only through plain ASCII.
bool IsPrintable(char ch) {
  return ch >= ' ' && ch <= '~';
}

std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  std::string word;
  while (in >> word) {
    for (char& ch : word) {
      // The word now holds a real zero byte, so it must be handled by its size and not as a C
      // string.
      if (ch == kBreakMark) ch = '\0';
    }
    words.push_back(word);
  }
  return words;
}

}  // namespace

std::string VisibleWord(const std::string& word) {
  std::string visible;
  for (char ch : word) {
    if (ch != '\0') visible += ch;
  }
  return visible;
}

std::string GlossaryEntryProblem(const Paragraph& entry) {
  // The stored line is searched, break marks included, so the term must be free of them.
  std::string opening;
  for (const auto& word : entry) {
    // Whole words are joined until more than 30 characters are there, enough to judge the colon's
    // place.
    if (opening.size() > kSearchedChars) break;
    opening += (opening.empty() ? "" : " ") + word;
  }
  const auto colon = opening.find(':');
  // The colon must stand at index 1 to 29. Without a break mark the last find gives npos, which is
  // never below colon.
  if (colon == std::string::npos || colon == 0 || colon >= kSearchedChars ||
      opening.find('\0') < colon) {
    return "the entry \"" + VisibleWord(opening.substr(0, kSearchedChars)) +
           "\" does not open with its term (without break marks) and a colon within the first " +
           std::to_string(kSearchedChars) + " characters";
  }
  return "";
}

ParsedSource ParseSource(const std::string& text) {
  ParsedSource out;
  // The first page needs no marker, so even empty text gives one page, which has no paragraphs.
  out.pages.push_back(SourcePage{1, {}});
  bool inParagraph = false;
  std::istringstream in(text);
  std::string raw;
  for (int lineNo = 1; std::getline(in, raw); ++lineNo) {
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    bool printable = true;
    for (char ch : raw) printable = printable && IsPrintable(ch);
    if (!printable) {
      out.errors.push_back({lineNo, "holds a character outside plain printable ASCII"});
      // A rejected line neither ends the paragraph nor stops the parse, so later faults are
      // reported too.
      continue;
    }
    const std::string line = Trim(raw);
    if (line == kPageMarker) {
      out.pages.push_back(SourcePage{lineNo + 1, {}});
      inParagraph = false;
    } else if (line.empty()) {
      inParagraph = false;
    } else {
      auto& paragraphs = out.pages.back().paragraphs;
      if (!inParagraph) paragraphs.emplace_back();
      inParagraph = true;
      for (auto& word : SplitWords(line)) paragraphs.back().push_back(std::move(word));
    }
  }
  return out;
}

}  // namespace mkran
