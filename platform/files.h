// Files of the current directory.
//
// Names are matched without regard to case ("BigFish.txt" finds "bigfish.TXT"), because the
// game's files come from a system whose names had no case. Listings come in name order so
// that runs repeat exactly. Files the player owns are written whole to a temporary file in
// the same directory, flushed and renamed over the old one, so a crash or a full disk
// leaves either the old file or the new one, never a half-written one.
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

// Reads a whole file (found without regard to case). On failure returns false and puts a
// readable reason ("No such file or directory", ...) in *error when given.
bool ReadFile(std::string_view name, std::vector<std::uint8_t>* out, std::string* error = nullptr);

// Splits text into lines; CR LF and LF both end a line, a last line without an end counts.
std::vector<std::string> SplitLines(std::string_view text);
// Reads a text file into lines.
bool ReadTextLines(std::string_view name, std::vector<std::string>* lines,
                   std::string* error = nullptr);

// Replaces (or creates) a file with `data`: temporary file in the same directory, flush,
// rename. An existing file of another case is replaced under its own name. On failure the
// old file is untouched, the temporary file removed, and false returned with the reason.
bool WriteFileAtomic(std::string_view name, std::string_view data, std::string* error = nullptr);
// The lines joined with CR LF after each.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

// Appends to a file, creating it when missing (the printer's file).
bool AppendToFile(std::string_view name, std::string_view data, std::string* error = nullptr);
// True when the file could be opened for appending now (it is not created).
bool CanAppend(std::string_view name);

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
