// Reading the readable source of a help topic file.
//
// A source is plain ASCII text. A line holding only "---" ends one page and starts the next.
// Within a page, a blank line ends a paragraph; every paragraph starts a new record line, which
// is what lets the glossary search find a term placed at the start of its paragraph. A "~"
// inside a word marks a place where the word may be broken with a hyphen (stored as code 0).
#pragma once

#include <string>
#include <vector>

namespace mkran {

// One paragraph is its words in order; a word may hold code-0 break marks.
using Paragraph = std::vector<std::string>;

struct SourcePage {
  int firstLine = 0;  // source line number where the page starts, counted from 1
  std::vector<Paragraph> paragraphs;
};

struct SourceError {
  int line = 0;
  std::string message;
};

struct ParsedSource {
  std::vector<SourcePage> pages;
  std::vector<SourceError> errors;
};

inline constexpr char kBreakMark = '~';
inline constexpr char kPageMarker[] = "---";

ParsedSource ParseSource(const std::string& text);

// A word as the help window draws it: its code-0 break marks removed.
std::string VisibleWord(const std::string& word);

// The glossary search looks at the first 30 characters of each record line, so a glossary
// entry must open with its term and a colon within them. Empty when the entry does.
inline constexpr std::size_t kSearchedChars = 30;
std::string GlossaryEntryProblem(const Paragraph& entry);

}  // namespace mkran
