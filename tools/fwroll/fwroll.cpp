// fwroll: validates the honor rolls a new player starts with and installs them for the game.
//
//   fwroll OUTDIR ROLL.txt...
//
// A roll is read the way the game reads it at start-up, and must come back as ten whole
// entries, heaviest first, each as the game itself would have written it: the area and the
// angler in upper case (the angler short enough to come back whole), the weight with two
// decimals, the date as month/day/year without leading zeros. Every problem is reported as
// FILE:LINE: text. Only when every roll is right are they written to OUTDIR with CR LF line
// ends; otherwise the exit code is 1 and none is left there.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "base/file_limits.h"
#include "base/format.h"
#include "base/upper_case.h"
#include "fishing/honor_load.h"
#include "platform/files.h"

namespace {

constexpr int kEntries = 10;
constexpr int kLinesPerEntry = 4;
constexpr int kFieldWidth = 25;  // every field of an entry is a string[25]

struct Report {
  int problems = 0;
  void Problem(const std::string& file, int line, const std::string& text) {
    std::cerr << file << ":" << line << ": " << text << "\n";
    ++problems;
  }
};

// Digits only, no leading zero ("0" itself is a number); -1 otherwise.
int PlainNumber(const std::string& text) {
  if (text.empty() || text.size() > 4 || (text.size() > 1 && text[0] == '0')) return -1;
  int value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return -1;
    value = value * 10 + (ch - '0');
  }
  return value;
}

int DaysInMonth(int month, int year) {
  constexpr int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && year % 4 != 0) return 28;  // two-digit years: 00 is 2000, a leap year
  return kDays[month - 1];
}

// Month, "/", day, "/" and the year's last two digits, without leading zeros: 3/7/92.
bool IsGameDate(const std::string& text) {
  const std::size_t first = text.find('/');
  const std::size_t second = first == std::string::npos ? first : text.find('/', first + 1);
  if (second == std::string::npos) return false;
  const int month = PlainNumber(text.substr(0, first));
  const int day = PlainNumber(text.substr(first + 1, second - first - 1));
  const int year = PlainNumber(text.substr(second + 1));
  return month >= 1 && month <= 12 && year >= 0 && year <= 99 && day >= 1 &&
         day <= DaysInMonth(month, year);
}

// Each line as it stands: not empty, within the field's width, plain printable characters.
void CheckLines(const std::string& file, const std::vector<std::string>& lines, Report& report) {
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::string& line = lines[k];
    const int number = static_cast<int>(k) + 1;
    if (line.empty()) report.Problem(file, number, "is empty: every field of an entry is needed");
    if (line.size() > kFieldWidth)
      report.Problem(file, number, "is longer than " + std::to_string(kFieldWidth) + " characters");
    for (char ch : line) {
      if (ch < ' ' || ch > '~') {
        report.Problem(file, number, "holds a character that is not plain printable text");
        break;
      }
    }
    if (!line.empty() && (line.front() == ' ' || line.back() == ' '))
      report.Problem(file, number, "begins or ends with a blank");
  }
}

void CheckEntry(const std::string& file, const std::vector<std::string>& lines,
                const HonorEntry& entry, int first, double above, Report& report) {
  const int line = first + 1;
  if (lines[first] != UpperCase(lines[first]))
    report.Problem(file, line, "the area is not in upper case, as the game keeps it");
  const double weight = EntryWeight(entry);
  if (weight <= 0) {
    report.Problem(file, line + 1, "the weight reads as no weight above 0");
  } else if (FormatFixed(weight, 2) != lines[first + 1]) {
    report.Problem(file, line + 1, "the weight is not written with two decimals, as the game does");
  } else if (weight > above) {
    report.Problem(file, line + 1,
                   "is heavier than the entry above it: a roll runs heaviest first");
  }
  if (entry.angler.str() != lines[first + 2])
    report.Problem(file, line + 2,
                   "the angler comes back as \"" + entry.angler.str() +
                       "\": upper case and at most 16 characters come back whole");
  if (!IsGameDate(lines[first + 3]))
    report.Problem(file, line + 3, "the date is not month/day/year as the game writes it (3/7/92)");
}

void CheckRoll(const std::string& file, Report& report) {
  std::vector<std::string> lines;
  std::string error;
  if (!files::ReadTextLines(file, kFileLimits.honorRoll, &lines, &error)) {
    report.Problem(file, 0, "cannot be read: " + error);
    return;
  }
  CheckLines(file, lines, report);
  if (lines.size() != kEntries * kLinesPerEntry) {
    report.Problem(file, static_cast<int>(lines.size()),
                   "has " + std::to_string(lines.size()) +
                       " lines; a roll is ten entries of four lines (area, weight, angler, "
                       "date), 40 lines");
    return;
  }
  const HonorRoll roll = RollFromLines(lines);
  double above = 1e9;
  for (int i = 1; i <= kEntries; ++i) {
    CheckEntry(file, lines, roll[i], (i - 1) * kLinesPerEntry, above, report);
    if (EntryWeight(roll[i]) > 0) above = EntryWeight(roll[i]);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: fwroll OUTDIR ROLL.txt...\n";
    return 2;
  }
  Report report;
  const std::string outDir = argv[1];
  std::vector<std::pair<std::string, std::string>> installs;
  for (int i = 2; i < argc; ++i) {
    const std::string file = argv[i];
    CheckRoll(file, report);
    installs.emplace_back(file, outDir + "/" + file.substr(file.find_last_of('/') + 1));
  }
  // All or nothing: a stale copy of a roll that now fails must not look up to date.
  for (const auto& [from, to] : installs) {
    if (report.problems > 0) break;
    std::vector<std::string> lines;
    std::string error;
    if (!files::ReadTextLines(from, kFileLimits.honorRoll, &lines, &error) ||
        !files::WriteFileAtomic(to, files::JoinLinesCrLf(lines), &error))
      report.Problem(to, 0, "cannot be written: " + error);
  }
  if (report.problems > 0) {
    for (const auto& install : installs) std::remove(install.second.c_str());
    std::cerr << "fwroll: " << report.problems << " problem(s)\n";
    return 1;
  }
  return 0;
}
