// Every test here runs the game's own reading of the lake (the file's lines, the LakeMap, the
// flag search, the boat's start, the map characters' meaning) and only judges the result.
#include "tools/fwlake/lake_check.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/file_limits.h"
#include "boat/hazards.h"
#include "boat/movement.h"
#include "lake/boat_start.h"
#include "lake/lake_file.h"
#include "lake/lake_list.h"
#include "lake/map_chars.h"
#include "platform/files.h"
#include "shell/game_state.h"
#include "tools/fwlake/current_dir.h"

namespace fwlake {
namespace {

// Checks one lake file and gathers what is wrong with it as findings with a severity, line and
// column. CheckLakeFile enters the lake's directory, tests the file name, reads the lines and
// hands them to CheckMap, which loads the lake into the global game state `gs`. The row tests work
// on the text lines, while the flag, start and reach tests work on the loaded map and on what the
// game's own functions leave in `gs`. Those three run in that order, because each needs the result
// of the one before. A file that is unreadable, too short or without starting water ends the run
// early.
constexpr int kHeaderLines = 3;  // the name and two header lines before the map rows
constexpr std::size_t kLakeLines = kHeaderLines + kLakeRows;
constexpr std::size_t kMaxFileName = 12;  // the lake catalogue holds 8.3 names
constexpr std::size_t kKeptName = 30;     // the game keeps this much of the name line
// The title's list writes "[1] " and the name from x 425 in the 8-pixel font; the screen
// ends at x 639, which leaves room for 22 characters (21 from "[10] " on).
constexpr std::size_t kListedName = 22;
// The flag search covers the first 26 rows and the first 50 columns.
constexpr int kFlagRows = 26;
constexpr int kFlagColumns = 50;

struct Cell {
  int c, r;
};

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

std::string Where(Cell cell) {
  return "line " + std::to_string(LineOfRow(cell.r)) + ", column " +
         std::to_string(ColumnOfCell(cell.c));
}

// Zero takes the plural, so an empty file "ends after 0 lines".
std::string Plural(std::size_t n, const std::string& one, const std::string& many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

class Check {
 public:
  explicit Check(Findings& out) : out_(out) {}
  void Error(int line, int column, std::string text) {
    out_.push_back({Severity::kError, line, column, std::move(text)});
  }
  void Warn(int line, int column, std::string text) {
    out_.push_back({Severity::kWarning, line, column, std::move(text)});
  }
  void Error(Cell cell, std::string text) {
    Error(LineOfRow(cell.r), ColumnOfCell(cell.c), std::move(text));
  }
  void Warn(Cell cell, std::string text) {
    Warn(LineOfRow(cell.r), ColumnOfCell(cell.c), std::move(text));
  }

 private:
  Findings& out_;
};

bool EndsInMap(const std::string& name) {
  if (name.size() < 4) return false;
  std::string ending = name.substr(name.size() - 4);
  // The cast to unsigned char is needed because tolower is undefined for negative values, which a
  // plain char above 127 may have.
  for (char& ch : ending) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return ending == ".map";
}

// The lakes the title lists, in the order it lists them, as the game builds its catalogue.
std::vector<std::string> ListedLakes() {
  // A name that is too long is skipped without using up one of the kMaxLakes places, so it does
  // not push a later lake off the list.
  std::vector<std::string> listed;
  for (const std::string& name : files::FindFiles("*.map"))
    if (name.size() <= kMaxFileName && listed.size() < static_cast<std::size_t>(kMaxLakes))
      listed.push_back(name);
  return listed;
}

// Reports at most one finding, since a name with the wrong ending or length is never listed and
// its place in the list no longer matters. The current directory must already be the lake's,
// because the search in ListedLakes is relative to it.
void CheckFileName(const std::string& name, Check& check) {
  if (!EndsInMap(name)) {
    check.Error(0, 0, "the game lists only lake files whose names end in \".map\"");
    return;
  }
  if (name.size() > kMaxFileName) {
    check.Error(0, 0,
                "the file name has " + std::to_string(name.size()) +
                    " characters, and the game lists only lake files whose names have at "
                    "most 12, \".map\" included (\"mypond.map\", say)");
    return;
  }
  const std::vector<std::string> listed = ListedLakes();
  const std::optional<std::string> onDisk = files::Resolve(name);
  // The comparison is exact, so it uses the name Resolve answers and not the one the caller typed.
  // If Resolve finds no file there is no warning here.
  if (onDisk && std::find(listed.begin(), listed.end(), *onDisk) == listed.end())
    check.Warn(0, 0,
               "the game lists only the first 50 lake files of a directory in name order, "
               "and this one comes after them");
}

// Gives one warning at most, the gravest that fits, at the first character that is lost. A name of
// 25 characters is warned about at column 23, one of 35 at column 31, and one of 22 or fewer
// passes.
void CheckName(const std::string& name, Check& check) {
  if (name.empty()) {
    check.Warn(1, 0, "the lake has no name, so its entry in the list of lakes is blank");
  } else if (name.size() > kKeptName) {
    check.Warn(1, kKeptName + 1,
               "the name has " + std::to_string(name.size()) +
                   " characters; the game keeps only the first 30, " +
                   Quoted(name.substr(0, kKeptName)) +
                   ", and the list of lakes on the title screen has room for 22 of them");
  } else if (name.size() > kListedName) {
    check.Warn(1, kListedName + 1,
               "the list of lakes on the title screen has room for the first 22 characters "
               "of a name (21 from the tenth lake on), and this name has " +
                   std::to_string(name.size()) + ": it shows as " +
                   Quoted(name.substr(0, kListedName)));
  }
}

bool IsTab(char ch) {
  return ch == '\t';
}

// A run of characters the game has no meaning for; each reads as a cell of shoreline.
std::string OddRunText(const std::string& run) {
  const std::string cells = run.size() == 1 ? "this cell" : "each of these cells";
  // Only a run made up wholly of tabs gets the tab wording; a tab mixed with other odd characters
  // falls through to the general text.
  if (std::all_of(run.begin(), run.end(), IsTab))
    return Plural(run.size(), "tab", "tabs") + " where map characters belong: the game reads " +
           cells + " as shoreline (a map row takes one character for each cell)";
  return Plural(run.size(), "character that is not a map character",
                "characters that are not map characters") +
         ": the game reads " + cells +
         " as shoreline (a map takes only the blank and the printable ASCII characters, and "
         "a letter like \"\xC3\xA9\" is two characters to the game)";
}

void CheckRowCharacters(const std::string& row, int r, Check& check) {
  // Stops at the end of a short row, and at cell 75 of a long one, whose surplus CheckRows reports
  // by itself.
  const std::size_t cells = std::min(row.size(), static_cast<std::size_t>(kLakeColumns));
  for (std::size_t c = 0; c < cells;) {
    if (IsMapCharCode(row[c])) {
      ++c;
      continue;
    }
    // Neighbouring odd characters share one warning: with odd ones in cells 10 and 11, `end` stops
    // at 12 and a run of 2 is reported at cell 10. The character at `c` is already known to be
    // odd, so `end` moves on at least once and the outer loop cannot stall.
    std::size_t end = c;
    while (end < cells && !IsMapCharCode(row[end])) ++end;
    check.Warn({static_cast<int>(c), r}, OddRunText(row.substr(c, end - c)));
    c = end;
  }
}

// Needs at least 33 lines, as it indexes the rows without a test; CheckLakeFile turns shorter
// files away first.
void CheckRows(const std::vector<std::string>& lines, Check& check) {
  for (int r = 0; r < kLakeRows; ++r) {
    const std::string& row = lines[static_cast<std::size_t>(kHeaderLines + r)];
    // Held as an int so that the differences below can be compared and printed without unsigned
    // wrap-around. A row of 70 characters is reported at cell 70 with 5 missing cells, one of 80
    // at cell 75 with 5 never shown.
    const int length = static_cast<int>(row.size());
    if (length < kLakeColumns)
      check.Warn({length, r}, "this map row has " + std::to_string(length) +
                                  " characters where 75 are needed; the game reads the " +
                                  Plural(static_cast<std::size_t>(kLakeColumns - length),
                                         "missing cell", "missing cells") +
                                  " at its end as shoreline");
    if (length > kLakeColumns)
      check.Warn({kLakeColumns, r},
                 "this map row has " + std::to_string(length) +
                     " characters; the lake is 75 cells wide, so the game never shows the "
                     "last " +
                     std::to_string(length - kLakeColumns));
    CheckRowCharacters(row, r, check);
  }
}

void CheckTail(const std::vector<std::string>& lines, Check& check) {
  for (std::size_t i = kLakeLines; i < lines.size(); ++i) {
    // Blank lines at the end do no harm and are passed over; the first line with other text gives
    // the only warning.
    if (lines[i].find_first_not_of(" \t") == std::string::npos) continue;
    check.Warn(static_cast<int>(i) + 1, 0,
               "the file goes on after the 30th map row (line 33); the game reads only 30 "
               "rows and ignores this line and the rest");
    return;
  }
}

// Searches the whole loaded map, beyond the part the game searches, so that flags the game misses
// can be reported too.
std::vector<Cell> FlagCells() {
  std::vector<Cell> flags;
  for (int r = 0; r < kLakeRows; ++r)
    for (int c = 0; c < kLakeColumns; ++c)
      if (MapChar(c, r) == '{') flags.push_back({c, r});
  return flags;
}

bool InFlagSearch(Cell cell) {
  return cell.r < kFlagRows && cell.c < kFlagColumns;
}

constexpr const char* kFlagSearch =
    "the game looks for the weigh-in flag only in the first 26 map rows (lines 4 to 29) and "
    "the first 50 columns";

// The flag the game finds, if it finds one; every other flag is only a picture.
std::optional<Cell> CheckFlags(Check& check) {
  const std::vector<Cell> flags = FlagCells();
  // Column 0 is a valid place for a flag, so -1 is set beforehand to tell "not found" from a flag
  // in the first column.
  gs.weighInColumn = -1;
  LocateWeighInFlag();
  std::optional<Cell> found;
  if (gs.weighInColumn >= 0) found = Cell{gs.weighInColumn, gs.weighInRow};
  if (flags.empty())
    check.Error(0, 0,
                "there is no weigh-in flag '{' on the map: the game would look for the "
                "boat's start and the weigh-in in the top left corner of the lake");
  for (const Cell& flag : flags) {
    // The flag in use gets no finding. With none found, every flag on the map is an error;
    // otherwise each of the others is a warning.
    if (found && flag.c == found->c && flag.r == found->r) continue;
    if (!found)
      check.Error(flag, std::string(kFlagSearch) +
                            ", so it never finds this one and the lake has no weigh-in");
    else if (InFlagSearch(flag))
      check.Warn(flag, "a second weigh-in flag: the game uses only the last one it finds, at " +
                           Where(*found) + ", and this one is only a picture");
    else
      check.Warn(flag, std::string(kFlagSearch) + ", so this one is only a picture; the " +
                           "weigh-in is at " + Where(*found));
  }
  return found;
}

// Straight above, below, left or right of the flag, one or two cells away: where the boat
// is meant to start.
bool BesideFlag(Cell boat, Cell flag) {
  // For a flag at column 12, row 5, a boat at column 10, row 5 gives 2 and 0 and passes. A
  // diagonal neighbour gives 1 and 1 and fails, and so does the flag's own cell with 0 and 0.
  const int dc = std::abs(boat.c - flag.c), dr = std::abs(boat.r - flag.r);
  return (dc == 0 || dr == 0) && dc + dr >= 1 && dc + dr <= 2;
}

// Relies on the weigh-in position that CheckFlags left in `gs`. The boat's cell is returned even
// after a warning, so the reach test starts from where the boat really is.
Cell CheckStart(Cell flag, Check& check) {
  PlaceBoatAtStart();
  const Cell boat{gs.boatColumn, gs.boatRow};
  // PlaceBoatAtStart may change the weigh-in position, which shows only against the copy in `flag`
  // taken before the call.
  const bool flagMoved = gs.weighInColumn != flag.c || gs.weighInRow != flag.r;
  if (flagMoved)
    check.Warn(flag,
               "there is no water the boat can start on (R to X) within two cells straight "
               "above, below, left or right of the flag: the boat starts far off, at " +
                   Where(boat) + ", and the weigh-in moves there too, away from the flag");
  else if (!BesideFlag(boat, flag))
    check.Warn(flag,
               "there is no water the boat can start on (R to X) within two cells straight "
               "above, below, left or right of the flag: the boat starts further off, at " +
                   Where(boat));
  return boat;
}

// Water the boat moves over freely: not land, and nothing it runs into.
bool OpenWater(int c, int r) {
  const char ch = MapChar(c, r);
  return DepthSeed(ch) != 0 && !IsHazardChar(ch);
}

// Marks, from `from`, every open-water cell the boat reaches by moves of one cell in the
// eight directions; answers how many it marked.
std::size_t MarkReachable(Cell from, std::vector<bool>& marked) {
  // Cells are numbered column by column, so column 2, row 5 is 2 * 30 + 5 = 65. CheckReach works
  // out the same number by itself, and the two must stay alike.
  auto index = [](int c, int r) { return static_cast<std::size_t>(c * kLakeRows + r); };
  std::deque<Cell> todo{from};
  marked[index(from.c, from.r)] = true;
  std::size_t count = 0;
  while (!todo.empty()) {
    const Cell cell = todo.front();
    todo.pop_front();
    ++count;
    for (int dc = -1; dc <= 1; ++dc)
      for (int dr = -1; dr <= 1; ++dr) {
        const int c = cell.c + dc, r = cell.r + dr;
        // InsideLake has to come first: the lookup in `marked` would run out of range for a
        // neighbour beyond the edge. The cell itself, at offset 0, 0, drops out because it is
        // already marked.
        if (!InsideLake(c, r) || marked[index(c, r)] || !OpenWater(c, r)) continue;
        // Marked when queued, not when taken out; otherwise a cell with several open neighbours
        // would be queued and counted more than once.
        marked[index(c, r)] = true;
        todo.push_back({c, r});
      }
  }
  return count;
}

void CheckReach(Cell start, Check& check) {
  std::vector<bool> marked(static_cast<std::size_t>(kLakeColumns * kLakeRows), false);
  // From a start that is not open water nothing sensible can be said about reach, so no warnings
  // are given.
  if (!OpenWater(start.c, start.r)) return;
  MarkReachable(start, marked);
  for (int r = 0; r < kLakeRows; ++r)
    for (int c = 0; c < kLakeColumns; ++c) {
      if (marked[static_cast<std::size_t>(c * kLakeRows + r)] || !OpenWater(c, r)) continue;
      // Marks the whole cut-off piece at once, so each piece gives a single warning, placed at its
      // first cell in reading order, with its size in cells.
      const std::size_t cells = MarkReachable({c, r}, marked);
      check.Warn({c, r}, "the boat cannot reach this water from its start at " + Where(start) +
                             ": " + Plural(cells, "cell", "cells") +
                             " cut off by land or by things it runs into (rocks, stumps, "
                             "logs, docks, other boats, the NO WAKE sign)");
    }
}

std::string MissingRowText(std::size_t lines) {
  // Number of the first line that is not there. With 2 lines it is 3, still a header line; with 20
  // lines it is 21, which is map row 18.
  const std::size_t missing = lines + 1;
  const std::string what =
      lines == 0 ? std::string("the file is empty")
      : missing > kHeaderLines
          ? "map row " + std::to_string(missing - kHeaderLines) + " of 30 is missing"
          : std::string("the header lines are missing");
  return what +
         ": a lake file holds the lake's name, two header lines and 30 map rows, 33 lines in "
         "all, and this one ends after " +
         Plural(lines, "line", "lines") + "; the game would stop with a file error";
}

void CheckMap(const std::string& name, const std::vector<std::string>& lines, Check& check) {
  // Clears whatever an earlier lake left in the shared game state, so that each check starts
  // afresh.
  gs = GameState{};
  LoadLake(name, false);
  CheckName(lines[0], check);
  CheckRows(lines, check);
  CheckTail(lines, check);
  // Stops before the flag and start tests, since without any starting water PlaceBoatAtStart has
  // no cell to choose.
  if (!LakeFileUsable(name)) {
    check.Error(0, 0,
                "no cell of the map is water the boat can start on (R, S, T, U, V, W or X), "
                "so the game refuses the lake");
    return;
  }
  const std::optional<Cell> flag = CheckFlags(check);
  if (!flag) return;
  CheckReach(CheckStart(*flag, check), check);
}

}  // namespace

Findings CheckLakeFile(const std::string& path) {
  Findings findings;
  Check check(findings);
  const std::filesystem::path file(path);
  const std::string name = file.filename().string();
  // Has to live until the function returns, because everything below opens the lake by its bare
  // name.
  InDirectory inLakeDir(file.parent_path());
  if (!inLakeDir.entered()) {
    check.Error(0, 0, "cannot enter the directory the file is in");
    return findings;
  }
  // A bad file name does not end the check; the contents are still read and judged.
  CheckFileName(name, check);
  std::vector<std::string> lines;
  std::string error;
  if (!files::ReadTextLines(name, kFileLimits.lakeFile, &lines, &error)) {
    check.Error(0, 0, "cannot be read: " + error);
    return findings;
  }
  // Must come before CheckMap, which indexes the lines and calls LoadLake, where a short file
  // would end in the game's file error. The finding points at the last line present, or at 0 for
  // an empty file.
  if (lines.size() < kLakeLines) {
    check.Error(static_cast<int>(lines.size()), 0, MissingRowText(lines.size()));
    return findings;
  }
  CheckMap(name, lines, check);
  return findings;
}

}  // namespace fwlake
