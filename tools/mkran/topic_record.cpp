/*
 * Turns a page's words into record lines, those into the fixed bytes of a record, and the bytes
 * back into lines; only PackPage refuses text that is too long, while EncodeRecord and
 * DecodeRecord silently cut it to the limits.
 */
#include "topic_record.h"

#include <algorithm>

namespace mkran {

PackResult PackPage(const SourcePage& page) {
  RecordLines lines;
  for (const auto& paragraph : page.paragraphs) {
    lines.emplace_back();
    for (const auto& word : paragraph) {
      // Break marks count towards the 80 characters, and a word that passes always fits a fresh
      // line.
      if (word.size() > static_cast<std::size_t>(kLineChars)) {
        return {{},
                "the word \"" + VisibleWord(word) + "\" is longer than a record line of " +
                    std::to_string(kLineChars) + " characters"};
      }
      std::string& line = lines.back();
      // The 1 is the joining blank: after 75 characters a word of 4 still fits, one of 5 starts a
      // new line.
      if (!line.empty() && line.size() + 1 + word.size() > static_cast<std::size_t>(kLineChars)) {
        lines.emplace_back();
      }
      if (!lines.back().empty()) lines.back() += ' ';
      lines.back() += word;
    }
  }
  if (lines.size() > static_cast<std::size_t>(kLinesPerRecord)) {
    return {{},
            "the text needs " + std::to_string(lines.size()) + " record lines, a record holds " +
                std::to_string(kLinesPerRecord) + " of " + std::to_string(kLineChars) +
                " characters"};
  }
  return {lines, ""};
}

Record EncodeRecord(const RecordLines& lines) {
  // Zero-filled, so unused lines read back with length 0.
  Record record{};
  const auto used = std::min(lines.size(), static_cast<std::size_t>(kLinesPerRecord));
  for (std::size_t i = 0; i < used; ++i) {
    const auto length = std::min(lines[i].size(), static_cast<std::size_t>(kLineChars));
    const std::size_t at = i * kLineBytes;
    record[at] = static_cast<std::uint8_t>(length);
    std::copy_n(lines[i].begin(), length, record.begin() + at + 1);
  }
  return record;
}

// Gives eight lines, the unused ones empty, whatever number was packed.
RecordLines DecodeRecord(const Record& record) {
  RecordLines lines;
  for (int i = 0; i < kLinesPerRecord; ++i) {
    const std::size_t at = static_cast<std::size_t>(i) * kLineBytes;
    // A length byte above 80 cannot come from a sound file; read no further than the line.
    const std::size_t length = std::min<std::size_t>(record[at], kLineChars);
    lines.emplace_back(record.begin() + at + 1, record.begin() + at + 1 + length);
  }
  return lines;
}

}  // namespace mkran
