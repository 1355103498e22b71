// The record format of the help topic files: one page per 648-byte record, eight lines of a
// length byte followed by 80 character bytes, of which only the first "length" count.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "topic_source.h"

namespace mkran {

inline constexpr int kLinesPerRecord = 8;
inline constexpr int kLineChars = 80;
inline constexpr int kLineBytes = 1 + kLineChars;
inline constexpr int kRecordBytes = kLinesPerRecord * kLineBytes;

using Record = std::array<std::uint8_t, kRecordBytes>;
using RecordLines = std::vector<std::string>;

struct PackResult {
  RecordLines lines;  // empty on error
  std::string error;
};

// Packs the words of a page into record lines: each paragraph starts a new line, words are
// joined by one blank and never split across lines, and no empty line comes before a used one
// (the reader takes a page's text from its first non-empty lines only).
PackResult PackPage(const SourcePage& page);

// At most kLinesPerRecord lines of at most kLineChars characters each.
Record EncodeRecord(const RecordLines& lines);
RecordLines DecodeRecord(const Record& record);

}  // namespace mkran
