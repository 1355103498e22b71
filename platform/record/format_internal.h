// The pieces of the recording's form that the writer shares with the parser's file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/record/recording.h"

namespace record {

// What a word depends on that came before it: the time last noted and the last mouse
// reading (a reading the same as it is written "m").
struct WordState {
  std::int64_t lastMs = 0;
  std::array<std::int64_t, 3> lastReading{-1, -1, -1};
};

bool IsWordKind(Ask ask);  // a device call, written as a word among others on a line
std::string FormatWord(const Call& call, WordState& state);
// A device call's question alone: its letter, and what the program passed (a delay's ms, a
// pointer's place or limits).
std::string QuestionWord(const Call& call);
// Whether a word may stand in a run that repeats: not one that carries a time or a new
// mouse reading, which mean something else when said twice.
bool Foldable(const std::string& word);
// A call of its own line (with the lines of a file's bytes kept whole), ending in '\n'.
std::string FormatRecord(const Call& call);
// A file's bytes as lines: text as it stands (escaped) when it is text, else base64.
std::string DataLines(std::string_view bytes);

}  // namespace record
