// Reading a lake file and the translate table, and the terrain built from them.
#include "lake/lake_file.h"

#include <charconv>
#include <string>
#include <vector>

#include "base/fatal_file_error.h"
#include "base/file_limits.h"
#include "base/upper_case.h"
#include "lake/map_chars.h"
#include "platform/files.h"
#include "shell/game_state.h"

namespace {

constexpr int kHeaderLines = 3;  // name and two header fields before the map rows
constexpr int kTranslateLines = 96;
constexpr int kTileCount = 118;

std::string LineNumbered(int line, std::string_view what) {
  return "line " + std::to_string(line) + ": " + std::string(what);
}

std::vector<std::string> ReadRequiredLines(std::string_view fileName, std::uint64_t maxBytes) {
  std::vector<std::string> lines;
  std::string error;
  if (!files::ReadTextLines(fileName, maxBytes, &lines, &error)) FatalFileError(fileName, error);
  return lines;
}

// The number a "map.trn" line begins with; blanks before it are skipped, the rest of the
// line is ignored. False when the line does not begin with a number.
bool LeadingNumber(const std::string& line, long* value) {
  std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos) return false;
  const char* first = line.data() + at;
  const char* last = line.data() + line.size();
  if (*first == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, *value);
  if (end == first) return false;
  if (error == std::errc::result_out_of_range) *value = 0;  // no tile; drawn as tile 1 below
  return true;
}

void ReadTranslateTable() {
  const std::vector<std::string> lines =
      ReadRequiredLines(kTranslateFileName, kFileLimits.translateTable);
  for (int k = 1; k <= kTranslateLines; ++k) {
    if (k > static_cast<int>(lines.size()))
      FatalFileError(kTranslateFileName, LineNumbered(k, "the line is missing"));
    long tile = 0;
    if (!LeadingNumber(lines[static_cast<std::size_t>(k - 1)], &tile))
      FatalFileError(kTranslateFileName, LineNumbered(k, "not a number"));
    // A tile number the tile file cannot have shows as tile 1 rather than wrapping into
    // some other tile when kept as a byte.
    if (tile < 1 || tile > kTileCount) tile = 1;
    gs.translate[static_cast<std::size_t>(k - 1)] = static_cast<std::uint8_t>(tile);
  }
}

}  // namespace

void LoadLake(std::string_view fileName, bool readTranslate) {
  const std::vector<std::string> lines = ReadRequiredLines(fileName, kFileLimits.lakeFile);
  const int needed = kHeaderLines + kLakeRows;
  if (static_cast<int>(lines.size()) < needed) {
    const int missing = static_cast<int>(lines.size()) + 1;
    const std::string what =
        missing > kHeaderLines
            ? "map row " + std::to_string(missing - kHeaderLines - 1) + " is missing"
            : std::string("the header line is missing");
    FatalFileError(fileName, LineNumbered(missing, what));
  }
  gs.lakeName = UpperCase(std::string_view(lines[0]).substr(0, 30));
  gs.lakeHeader2 = lines[1];
  gs.lakeHeader3 = lines[2];
  for (int r = 0; r < kLakeRows; ++r)
    gs.lakeRows[r + 1] = lines[static_cast<std::size_t>(kHeaderLines + r)];
  if (readTranslate) ReadTranslateTable();
  BuildTerrain();
}

char MapChar(int c, int r) {
  if (!InsideLake(c, r)) return kShoreChar;
  const PStr<79>& row = gs.lakeRows[r + 1];
  if (c >= row.size()) return kShoreChar;
  const char ch = row[c];
  return IsMapCharCode(ch) ? ch : kShoreChar;
}

void BuildTerrain() {
  for (int c = 0; c < kLakeColumns; ++c)
    for (int r = 0; r < kLakeRows; ++r) {
      const int code = static_cast<unsigned char>(MapChar(c, r));
      gs.terrain.at(c, r) = gs.translate[static_cast<std::size_t>(code - 32)];
    }
}

bool LakeFileUsable(std::string_view fileName) {
  std::vector<std::string> lines;
  if (!files::ReadTextLines(fileName, kFileLimits.lakeFile, &lines)) return false;
  for (int r = 0; r < kLakeRows; ++r) {
    const std::size_t at = static_cast<std::size_t>(kHeaderLines + r);
    if (at >= lines.size()) break;
    const std::string_view row = std::string_view(lines[at]).substr(0, kLakeColumns);
    for (char ch : row)
      if (IsStartWater(ch)) return true;
  }
  return false;
}
