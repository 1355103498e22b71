// Reading the angler's log the game writes (boat/angler_log_format.h has its fields). A log
// is the player's own file and may have been cut by a crash, edited by hand or damaged: a
// line that is not as the game writes it is passed over and named, never trusted, and a
// last line without its end (the line being written when the game stopped) is passed over
// with a word.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fwlog {

// What every line has.
struct LoggedLine {
  std::string player, lakeFile, lakeName, skill, date;
  int day = 0;
  int gameSeconds = 0;
};

struct LoggedFish : LoggedLine {
  int lureColumn = -1, lureRow = -1, depth = -1;  // -1: struck beyond the map's edge
  std::string coverName, rod, drawer, bait, colour, fate;
  double weight = 0;
};

struct LoggedDay : LoggedLine {
  std::string ended;
  int fishLanded = 0, fishKept = 0, points = 0, dollarsOwed = 0, citations = 0, casts = 0,
      snags = 0, luresLost = 0;
  double weighedIn = 0;
};

struct AnglerLog {
  std::vector<LoggedFish> fish;
  std::vector<LoggedDay> days;
  // What was passed over, in words: "line 7 is damaged: ...", "the last line is cut off ...".
  std::vector<std::string> notes;
};

// The largest log read: some eighty years of daily play.
constexpr std::uint64_t kMaxLogBytes = 64ull * 1024 * 1024;

// The log's lines; never fails, whatever the text.
AnglerLog ParseLog(std::string_view text);
// The log file; false with the reason when it cannot be read at all.
bool ReadLog(const std::string& path, AnglerLog* log, std::string* error);

}  // namespace fwlog
