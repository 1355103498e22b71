// A recorded session: every answer the machine gave the program, in order, as text.
//
// The window records (FINWATER_RECORD=FILE) and the headless harness replays
// (--replay FILE); both read and write the form through this header alone. A recording is
// a few header lines, then the calls, then an end line:
//
//   finwater-recording 1          the form, counted up when it changes
//   program finwater 1.3          the program and its version that made it
//   ticks-origin 4                ms of the clock at the timer's tick 0
//   adapter 9                     calls with names or data: one line each, a word first
//   display 0
//   exists "FINWTR.SAV" 0
//   =0c1f3e2a k k+ (k k k+)*40 K@2210 r49@1
//   ...
//   end 0 5a0d1c3e9b7f2d41        the program's exit code and the digest of its last state
//                                 ("... in k": it ended while asking that)
//
// Device calls are short words, many to a line: a letter for what was asked, numbers for
// what was passed and answered, "+N" for the timer ticks that ran during it ("+" for one)
// and "@N" for the clock when the answer came, in ms since the last time noted. "(...)*N"
// is a run of calls that repeats N times, so a program waiting for a key costs a few bytes
// however long it waits. A line that starts with '#' is a comment.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace record {

constexpr int kFormat = 1;
constexpr std::string_view kMagic = "finwater-recording";

// What the program asks the machine, with its word in a recording.
enum class Ask : std::uint8_t {
  kKeyTest,        // k, K: no key waiting, a key waiting
  kReadKey,        // rCODE
  kKeyOrClose,     // w: a close ended the wait, W: a key
  kDiscardKeys,    // x: none thrown away, xCOUNT,LAST
  kMouseReset,     // M0, M1: no mouse, a mouse
  kMouseRead,      // m: as the reading before, mBUTTONS,X,Y
  kMouseMove,      // pX,Y: the program moved the pointer
  kMouseRange,     // gX1,X2,Y1,Y2: the program set the pointer's limits
  kDelay,          // dMS
  kClock,          // tMS: a reading of the monotonic clock, ms since the last time noted
  kCloseTest,      // c, C: no close request, one pending
  kCloseTake,      // q, Q: the same, and a pending request taken
  kScreen,         // =DIGEST: the screen the player sees changed (not asked; a check)
  kDate,           // date YYYY-MM-DD [HH:MM:SS]: the time only when past midnight
  kSeed,           // seed N
  kAdapter,        // adapter N: the graphics adapter detected
  kDisplay,        // display N: 0, or the graphics error when no display opened
  kFind,           // find "PATTERN" : "NAME"...
  kResolve,        // resolve "NAME" : ["FOUND"]
  kExists,         // exists "NAME" 0|1
  kFreeSpace,      // free BYTES
  kFileSize,       // size "NAME" BYTES|none
  kRead,           // read "NAME" MAX shipped|written|whole SIZE DIGEST, or fail "REASON"
  kWrite,          // write "NAME" SIZE DIGEST ok, or fail "REASON"
  kAppend,         // append "NAME" SIZE DIGEST ok, or fail "REASON"
  kCanAppend,      // can-append "NAME" 0|1
  kCountLines,     // count "NAME" "PREFIX" N|none: lines of a file that begin with PREFIX
  kPrinterStatus,  // printer-status BITS
  kPrint,          // print SIZE DIGEST ok|fail: one line sent to the printer
  kShot,           // shot "NAME": the player took a screenshot here (not asked)
};

// How the bytes of a file read are kept.
enum class Kept : std::uint8_t {
  kShipped,  // a data file as the game ships it: only its digest, the replay reads its own
  kWritten,  // the bytes the program itself wrote earlier in the session
  kWhole,    // the bytes themselves, on the lines that follow (the player's own files)
};

// One call: what the program asked and what it was told. Which fields count depends on
// the kind, as the comments of Ask say.
struct Call {
  Ask ask = Ask::kKeyTest;
  // The numbers of the call, what was passed first: kReadKey {code}, kDiscardKeys {count,
  // last}, kMouseReset {present}, kMouseRead {buttons, x, y}, kMouseMove {x, y},
  // kMouseRange {x1, x2, y1, y2}, kDelay {ms}, kClock {ms since the start}, kDate {year,
  // month, day, seconds since midnight}, kSeed {value}, kRead {max bytes}; the yes-or-no kinds {0
  // or 1}, kAdapter, kDisplay and kPrinterStatus {the value}.
  std::array<std::int64_t, 4> n{};
  std::string name;                // the file name or pattern asked about; kShot: the picture
  std::vector<std::string> names;  // kFind: the names found; kResolve: the one found, if any
  std::uint64_t size = 0;          // bytes read, written or printed; kFreeSpace, kFileSize
  std::uint64_t digest = 0;        // of those bytes; kScreen: of the screen (32 bits)
  bool ok = true;                  // reads, writes and prints: done; kFileSize: found
  std::string reason;              // why not
  Kept kept = Kept::kShipped;      // kRead
  std::string bytes;               // kRead kept whole: the file's bytes
  std::uint32_t ticks = 0;         // timer ticks run during the call
  std::int64_t atMs = -1;  // the clock when the answer came (ms since the start); -1 not noted
  int line = 0;            // where the call stands in its recording
};

// A run of calls repeated `count` times (a single call is a run of one, once).
struct Run {
  std::vector<Call> calls;
  std::uint64_t count = 1;
};

struct Recording {
  std::string program;  // "finwater 1.3"
  std::uint64_t ticksOrigin = 0;
  std::vector<Run> runs;
  bool ended = false;  // the end line was there: the session ran to its end
  int exitCode = 0;
  // The question the program ended in, when it ended while asking one (the harness ends a
  // run inside a poll): only its kind and what it passed count.
  std::optional<Call> endedIn;
  std::uint64_t finalDigest = 0;
  int endLine = 0;
  int lines = 0;  // complete lines read
};

struct ParseError {
  int line = 0;
  std::string message;
};

// Reads a recording. A recording cut short (no end line, a last line without its line end,
// a file's bytes broken off) is no error: what stands before the cut is kept and `ended` is
// false. Anything else that is not as written here is an error with its line.
struct Parsed {
  Recording recording;
  std::optional<ParseError> error;
};
Parsed Parse(std::string_view text);
// The same without keeping the calls: whether the recording is whole and sound, and what its
// header and its end line say, in the memory of one line whatever its length.
Parsed Check(std::string_view text);

// Reads a recording a line at a time, so that what is held at once is the text and the calls
// of one line: a replay of any recording runs in bounded memory. The text must outlive it.
class Parser;
class Reader {
 public:
  explicit Reader(std::string_view text);
  ~Reader();
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  // The calls of the next line that holds any, appended to *out as runs; false at the end
  // of the text and at damage.
  bool Next(std::vector<Run>* out);
  // The header, and once the end line has been read what it says (runs stays empty).
  const Recording& recording() const;
  const std::optional<ParseError>& error() const;

 private:
  std::unique_ptr<Parser> parser_;
};

// What a call is, in words, for messages: "a key test", "a 200 ms delay", "a read of
// \"BigFish.txt\"".
std::string Describe(const Call& call);
// Whether two calls ask the same: the same kind with the same arguments (what was passed,
// not what was answered).
bool SameQuestion(const Call& asked, const Call& recorded);

// Writes a recording as the calls come. The text is taken out in pieces (Take) as the file
// is written; runs that repeat are folded as they are seen.
class Writer {
 public:
  Writer(std::string_view program, std::uint64_t ticksOrigin);
  // Adds a call; its atMs, and a kClock's n[0], are ms since the start, never going back.
  void Add(const Call& call);
  // `in`: the question the program ended in, if it ended while asking one.
  void End(int exitCode, std::uint64_t finalDigest, const Call* in);
  // The text written since the last Take, in whole lines. A run still repeating is kept
  // back until it ends, unless `everything`.
  std::string Take(bool everything);

 private:
  void AddWord(std::string word);
  void Fold(bool keepLastOpen);
  void CloseOpenRun();
  void FlushWords();
  void PutWord(const std::string& word);
  void PutRun(const std::vector<std::string>& unit, std::uint64_t count);
  void EndLine();

  struct OpenRun {
    std::vector<std::string> unit;
    std::uint64_t count = 0;
    std::size_t matched = 0;  // words of the next repetition seen so far
  };
  std::string text_;
  std::string line_;
  std::vector<std::string> pending_;  // words not yet folded
  std::optional<OpenRun> open_;
  std::int64_t lastMs_ = 0;                              // the time last written
  std::array<std::int64_t, 3> lastReading_{-1, -1, -1};  // the mouse reading last written
};

}  // namespace record
