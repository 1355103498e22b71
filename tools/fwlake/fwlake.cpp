// fwlake: validates "map.trn" and the lake files and installs them for the game.
//
//   fwlake MAP.TRN OUTDIR LAKE.map...
//
// Every problem is reported as FILE:LINE: text. Only when everything is right are the lakes
// written to OUTDIR with CR LF line ends; otherwise the exit code is 1 and none is left there.
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kColumns = 75;
constexpr int kRows = 30;
constexpr int kTiles = 118;
constexpr int kFirstBoatTile = 97;
constexpr int kLastSplashTile = 113;
constexpr int kViewColumns = 33;
constexpr int kViewRows = 20;

using Translate = std::array<int, 96>;

struct Report {
  int problems = 0;
  void Problem(const std::string& file, int line, const std::string& text) {
    std::cerr << file << ":" << line << ": " << text << "\n";
    ++problems;
  }
};

std::vector<std::string> ReadLines(const std::string& file, bool& ok) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  ok = static_cast<bool>(in);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Each of the 96 lines starts with the tile number of one character code from 32 up; the boat
// and splash tiles are drawn over the map, never as a map cell.
Translate CheckTranslate(const std::string& file, Report& report) {
  Translate table{};
  bool ok = false;
  std::vector<std::string> lines = ReadLines(file, ok);
  if (!ok) report.Problem(file, 0, "cannot be read");
  if (ok && lines.size() != 96)
    report.Problem(file, static_cast<int>(lines.size()),
                   "has " + std::to_string(lines.size()) + " lines, expected 96");
  for (size_t k = 0; k < lines.size() && k < 96; ++k) {
    std::istringstream words(lines[k]);
    int tile = 0;
    if (!(words >> tile) || tile < 1 || tile > kTiles)
      report.Problem(file, static_cast<int>(k) + 1, "does not begin with a tile number 1..118");
    else if (tile >= kFirstBoatTile && tile <= kLastSplashTile)
      report.Problem(file, static_cast<int>(k) + 1, "maps a character to a boat or splash tile");
    table[k] = tile;
  }
  return table;
}

bool IsStartWater(char c) {
  return c >= 'R' && c <= 'X';
}

struct Lake {
  std::string file;
  std::vector<std::string> rows;
  char At(int c, int r) const {
    if (c < 0 || r < 0 || c >= kColumns || r >= kRows) return 0;
    return c < static_cast<int>(rows[r].size()) ? rows[r][c] : 0;
  }
};

void CheckRows(const Lake& lake, const Translate& table, Report& report) {
  for (int r = 0; r < kRows; ++r) {
    const std::string& row = lake.rows[r];
    if (row.size() != kColumns)
      report.Problem(lake.file, r + 4,
                     "map row " + std::to_string(r) + " has " + std::to_string(row.size()) +
                         " characters, expected 75");
    for (size_t c = 0; c < row.size(); ++c) {
      unsigned char ch = static_cast<unsigned char>(row[c]);
      if (ch < 32 || ch > 127)
        report.Problem(lake.file, r + 4,
                       "column " + std::to_string(c) + ": character code " + std::to_string(ch) +
                           " outside 32..127");
      else if (table[ch - 32] == 0)
        report.Problem(lake.file, r + 4, "column " + std::to_string(c) + ": no tile in map.trn");
    }
  }
}

// The flag is looked for in rows 0..25, columns 0..49; the last one found counts, so a second
// flag would silently move the weigh-in. The boat starts on the first water cell of the fixed
// list around it, and every day begins with the view at column 0, row 0.
void CheckFlag(const Lake& lake, Report& report) {
  int flags = 0, fc = -1, fr = -1;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c)
      if (lake.At(c, r) == '{') {
        ++flags;
        if (r > 25 || c > 49)
          report.Problem(lake.file, r + 4, "weigh-in flag outside rows 0..25, columns 0..49");
        fc = c, fr = r;
      }
  if (flags != 1) {
    report.Problem(lake.file, 0, std::to_string(flags) + " weigh-in flags, expected exactly one");
    return;
  }
  const int offsets[8][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {2, 0}, {-2, 0}, {0, 2}, {0, -2}};
  for (auto& o : offsets) {
    int c = fc + o[0], r = fr + o[1];
    if (!IsStartWater(lake.At(c, r))) continue;
    if (fc >= kViewColumns || fr >= kViewRows || c >= kViewColumns || r >= kViewRows)
      report.Problem(lake.file, fr + 4, "flag or start cell outside the first map window");
    return;
  }
  report.Problem(lake.file, fr + 4, "no water (R..X) beside the weigh-in flag for the start");
}

void CheckLake(const std::string& file, const Translate& table, Report& report) {
  const int before = report.problems;
  std::string base = file.substr(file.find_last_of('/') + 1);
  if (base.size() > 12 || base.find('.') > 8)
    report.Problem(file, 0, "file name is not an 8.3 name; the game would not list it");
  bool ok = false;
  std::vector<std::string> lines = ReadLines(file, ok);
  if (!ok) return report.Problem(file, 0, "cannot be read");
  if (lines.size() < 3 + kRows)
    return report.Problem(file, static_cast<int>(lines.size()), "fewer than 33 lines");
  if (lines[0].empty() || lines[0].size() > 30)
    report.Problem(file, 1, "lake name must have 1..30 characters");
  if (lines[1].size() > 3 || lines[2].size() > 3)
    report.Problem(file, 2, "header lines hold at most 3 characters");
  if (lines.size() > 3 + kRows) report.Problem(file, 34, "text after the 30 map rows");
  Lake lake{file, std::vector<std::string>(lines.begin() + 3, lines.begin() + 3 + kRows)};
  CheckRows(lake, table, report);
  if (report.problems == before) CheckFlag(lake, report);
}

bool WriteCrLf(const std::string& from, const std::string& to) {
  bool ok = false;
  std::vector<std::string> lines = ReadLines(from, ok);
  std::ofstream out(to, std::ios::binary | std::ios::trunc);
  for (const std::string& line : lines) out << line << "\r\n";
  return ok && static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: fwlake MAP.TRN OUTDIR LAKE.map...\n";
    return 2;
  }
  Report report;
  Translate table = CheckTranslate(argv[1], report);
  const std::string out_dir = argv[2];
  std::vector<std::pair<std::string, std::string>> installs;
  for (int i = 3; i < argc; ++i) {
    const std::string file = argv[i];
    CheckLake(file, table, report);
    installs.emplace_back(file, out_dir + "/" + file.substr(file.find_last_of('/') + 1));
  }
  // All or nothing: a stale copy of a lake that now fails must not look up to date.
  for (const auto& [from, to] : installs)
    if (report.problems == 0 && !WriteCrLf(from, to)) report.Problem(to, 0, "cannot be written");
  if (report.problems > 0) {
    for (const auto& install : installs) std::remove(install.second.c_str());
    std::cerr << "fwlake: " << report.problems << " problem(s)\n";
    return 1;
  }
  return 0;
}
