// Files of the current directory.
//
// Names are matched without regard to case ("BigFish.txt" finds "bigfish.TXT"), because the
// game's files come from a system whose names had no case. Listings come in name order so
// that runs repeat exactly. Files the player owns are written whole to a temporary file in
// the same directory, flushed and renamed over the old one, so a crash or a full disk
// leaves either the old file or the new one, never a half-written one. Every read names the
// largest file it takes: anything can stand where a data file belongs (a pipe, a device, a
// file of gigabytes), and it is turned away before a byte of it is read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace files {

// Names in the current directory matching a wildcard ('*' and '?', any case), sorted by
// name without regard to case. Only regular files.
std::vector<std::string> FindFiles(std::string_view pattern);

// The name on disk of a file matching `name` without regard to case; the exact name wins
// when several match. nullopt when there is none.
std::optional<std::string> Resolve(std::string_view name);

bool Exists(std::string_view name);

// Bytes free for the current directory's file system.
std::uint64_t FreeSpace();

// The size in bytes of a regular file (found without regard to case); nullopt when there is
// no such file.
std::optional<std::uint64_t> FileSize(std::string_view name);

// Reads a whole regular file (found without regard to case) of at most maxBytes. A directory,
// a pipe, a device or a larger file is refused without being read (a pipe is not even waited
// on). On failure returns false and puts a readable reason ("No such file or directory",
// "Not a regular file", "File too large (over 32000 bytes)", ...) in *error when given.
bool ReadFile(std::string_view name, std::uint64_t maxBytes, std::vector<std::uint8_t>* out,
              std::string* error = nullptr);

// Splits text into lines; CR LF and LF both end a line, a last line without an end counts.
std::vector<std::string> SplitLines(std::string_view text);
// Reads a text file of at most maxBytes into lines, as ReadFile.
bool ReadTextLines(std::string_view name, std::uint64_t maxBytes, std::vector<std::string>* lines,
                   std::string* error = nullptr);

// Replaces (or creates) a file with `data`: temporary file in the same directory, flush,
// rename. An existing file of another case is replaced under its own name. On failure the
// old file is untouched, the temporary file removed, and false returned with the reason.
// The new file can always be read and written by its owner; a file replaced keeps the rest
// of its permissions. Temporary files of the same file left by a writer that no longer runs
// (killed before its rename) are removed first; those of a writer still running are not.
bool WriteFileAtomic(std::string_view name, std::string_view data, std::string* error = nullptr);
// The lines joined with CR LF after each.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

// Appends to a file, creating it when missing (the printer's file). A pipe or a device in
// its place is opened without waiting: one that nobody reads fails at once.
bool AppendToFile(std::string_view name, std::string_view data, std::string* error = nullptr);
// True when the file could be opened for appending now (it is not created, and a pipe or a
// device is not waited on).
bool CanAppend(std::string_view name);

// Adds one line to a log the player owns (the angler's log): the line and its end go in a
// single write, so a crash leaves at most that line torn, and a write cut short (a full
// disk) is taken back off the end. A missing or empty file gets `header` first, a line of
// its own. Only a regular file is written, never through a link, and never a pipe or a
// device that stands under the name.
bool AppendLine(std::string_view name, std::string_view line, std::string_view header,
                std::string* error = nullptr);
// How many lines of a regular text file (found without regard to case) begin with `prefix`,
// read a piece at a time, whatever the file's size; nullopt when there is no such file or
// it cannot be read. A last line without its end is not counted: it may be torn.
std::optional<std::uint64_t> CountLinesStarting(std::string_view name, std::string_view prefix);
// An advisory lock on a file of the current directory (found without regard to case), held
// while the object lives, so that two games writing the same file take turns: the second
// waits here until the first lets go. A file replaced (renamed over) while one waited is
// locked anew, so the lock is always on the file the name stands for now. When no lock can
// be had (no such file, a file system without locks) the holder goes on as without one.
class FileLock {
 public:
  explicit FileLock(std::string_view name);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// Injected failures, for tests: every file operation counts its steps (open, write, flush,
// rename, ...); the step numbered `failAtStep` (counting from 1) fails as `errnoValue`.
struct FaultPlan {
  int failAtStep = 0;                    // 0: none
  int errnoValue = 28;                   // ENOSPC
  bool failReads = false;                // every read fails
  std::uint64_t freeSpace = UINT64_MAX;  // reported by FreeSpace when below the real value
};
void SetFaultPlan(const FaultPlan& plan);
void ClearFaultPlan();
int StepsTaken();  // steps counted since the plan was set

}  // namespace files
