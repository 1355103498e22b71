// The pieces of the recording's form that the writer's half shares with the parser's:
// the tables of the kinds of call and what the writer makes of them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/record/recording.h"

namespace record {

// The device calls: one letter (two for the yes-or-no kinds, no and yes) and how many
// numbers the word carries (kAny: none or `numbers`).
struct WordKind {
  Ask ask;
  char letter;
  char yes;  // the letter for a yes, or 0
  int numbers;
  bool noneToo;  // the word may also come without numbers
  const char* what;
};

inline constexpr WordKind kWords[] = {
    {Ask::kKeyTest, 'k', 'K', 0, false, "a key test"},
    {Ask::kReadKey, 'r', 0, 1, false, "a key read"},
    {Ask::kKeyOrClose, 'w', 'W', 0, false, "a wait for a key or a close"},
    {Ask::kDiscardKeys, 'x', 0, 2, true, "a flush of the keyboard"},
    {Ask::kMouseReset, 'M', 0, 1, false, "a mouse reset"},
    {Ask::kMouseRead, 'm', 0, 3, true, "a mouse read"},
    {Ask::kMouseMove, 'p', 0, 2, false, "a move of the mouse pointer"},
    {Ask::kMouseRange, 'g', 0, 4, false, "new limits for the mouse pointer"},
    {Ask::kDelay, 'd', 0, 1, false, "a delay"},
    {Ask::kClock, 't', 0, 1, false, "a clock reading"},
    {Ask::kCloseTest, 'c', 'C', 0, false, "a test for a close request"},
    {Ask::kCloseTake, 'q', 'Q', 0, false, "a close request taken"},
    {Ask::kScreen, '=', 0, 0, false, "a new screen"},
};

// The calls that stand on lines of their own, by their first word.
struct RecordKind {
  Ask ask;
  const char* keyword;
  const char* what;
};

inline constexpr RecordKind kRecords[] = {
    {Ask::kDate, "date", "the date"},
    {Ask::kSeed, "seed", "a seed reading"},
    {Ask::kAdapter, "adapter", "the graphics adapter"},
    {Ask::kDisplay, "display", "the display opened"},
    {Ask::kFind, "find", "a file listing"},
    {Ask::kResolve, "resolve", "a file looked up"},
    {Ask::kExists, "exists", "a test whether a file exists"},
    {Ask::kFreeSpace, "free", "the free disk space"},
    {Ask::kFileSize, "size", "a file's size"},
    {Ask::kRead, "read", "a read"},
    {Ask::kWrite, "write", "a write"},
    {Ask::kAppend, "append", "an append"},
    {Ask::kCanAppend, "can-append", "a test whether a file can be appended to"},
    {Ask::kCountLines, "count", "a count of lines"},
    {Ask::kPrinterStatus, "printer-status", "the printer's status"},
    {Ask::kPrint, "print", "a line printed"},
    {Ask::kShot, "shot", "a screenshot"},
};

// The words of record::Kept, in its order.
inline constexpr const char* kKeptWords[] = {"shipped", "written", "whole"};

// Only the kinds whose numbers the program passes keep them.
inline bool PassesNumbers(Ask ask) {
  return ask == Ask::kDelay || ask == Ask::kMouseMove || ask == Ask::kMouseRange;
}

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
