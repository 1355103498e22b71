// The form of the angler's log, shared by the game that writes it and fwlog that reads it:
// comma-separated values with a header line, one line for every fish landed and one for
// every day that ends, every line holding every field (those that do not belong to its kind
// left empty), so a spreadsheet opens the file as one table.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The player's log, in the play directory beside the save and the honor rolls.
constexpr const char* kAnglerLogFileName = "ANGLER.LOG";

// The fields in their order on every line.
enum class LogField : std::size_t {
  kKind,         // "fish" or "day"
  kPlayer,       // the angler's name as the game keeps it (upper case)
  kLakeFile,     // the lake file, as the lake list names it
  kLakeName,     // the lake's name, line 1 of the file
  kDate,         // the machine's date, YYYY-MM-DD
  kTime,         // and time of day, HH:MM:SS
  kSkill,        // "novice", "intermediate" or "PRO"
  kDay,          // the day's number for this angler and lake: that log's day lines so far + 1
  kClock,        // the time left on the day's clock, H:MM:SS
  kGameSeconds,  // the game seconds used of the day's 21600
  kBoatColumn,   // the boat's cell, columns 0..74 and rows 0..29 of the map
  kBoatRow,
  kLureColumn,  // the cell where the fish struck
  kLureRow,
  kDepth,      // that cell's depth in feet
  kCover,      // that cell's map character
  kCoverName,  // what the surroundings report calls it
  kRod,        // the rod, drawer, bait and colour as the catalogue names them
  kDrawer,
  kBait,
  kColour,
  kWeight,  // the fish's weight, lb with two decimals
  kFate,    // what became of it (kFishFateNames)
  kSky,     // the day's weather and water
  kAirTemp,
  kWindMph,
  kWindFrom,
  kWaterTemp,
  kWaterClarity,
  kEnded,       // how the day ended (kDayEndNames)
  kFishLanded,  // the day's tallies
  kFishKept,
  kWeighedIn,  // lb with two decimals; 0.00 unless weighed in
  kPoints,
  kDollarsOwed,
  kCitations,
  kCasts,
  kSnags,  // counted since the game was started or restored
  kLuresLost,
  kCount
};
constexpr std::size_t kLogFieldCount = static_cast<std::size_t>(LogField::kCount);

extern const std::array<std::string_view, kLogFieldCount> kLogFieldNames;

enum class FishFate { kKept, kKeptReplacingSmaller, kReleasedUndersize, kReleasedWellFull };
extern const std::array<std::string_view, 4> kFishFateNames;

enum class DayEnd { kWeighedIn, kTimedOut, kLakeChanged, kQuit };
extern const std::array<std::string_view, 4> kDayEndNames;

constexpr std::string_view kFishKind = "fish";
constexpr std::string_view kDayKind = "day";

// The header line: the field names joined by commas.
std::string LogHeader();

// One field as written: quoted when it holds a comma, a quote or a blank at an end (a quote
// inside doubled); a character outside printable ASCII becomes '?', so every line is plain
// text.
std::string CsvField(std::string_view text);
// The fields joined into a line (without its end).
std::string CsvLine(const std::vector<std::string>& fields);
// A line split into its fields; nullopt for a line whose quotes do not close or that has
// something after a closing quote but a comma.
std::optional<std::vector<std::string>> SplitCsvLine(std::string_view line);

// The start of every day line of this angler on this lake, which counts their days.
std::string DayLinePrefix(std::string_view player, std::string_view lakeFile);
