// Reading the two honor rolls at start-up, and the weight an entry stands for.
#include "fishing/honor_load.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/file_limits.h"
#include "base/upper_case.h"
#include "platform/files.h"
#include "shell/game_state.h"

namespace {

constexpr int kLinesPerEntry = 4;
constexpr int kAreaWidth = 18;
constexpr int kAnglerWidth = 16;

// A line the file does not have reads as empty, so a short last entry keeps what it has.
std::string_view LineAt(const std::vector<std::string>& lines, std::size_t at) {
  return at < lines.size() ? std::string_view(lines[at]) : std::string_view();
}

HonorEntry EntryFrom(const std::vector<std::string>& lines, std::size_t first) {
  HonorEntry entry;
  entry.area = UpperCase(LineAt(lines, first).substr(0, kAreaWidth));
  entry.weightText = LineAt(lines, first + 1);
  entry.angler = UpperCase(LineAt(lines, first + 2).substr(0, kAnglerWidth));
  entry.date = LineAt(lines, first + 3);
  return entry;
}

// Set when a roll file exists but could not be read at start-up: its records are not in
// play, so writing the roll back would put an empty roll over them.
bool rollUnread = false;

RollsSeen rollsSeen;

void LoadRoll(const char* fileName, HonorRoll& roll) {
  roll = HonorRoll{};
  if (!files::Exists(fileName)) {
    // An empty roll, filled as records are set. Made by adding nothing to the file, which
    // creates it and never replaces one: another game in the same directory may have made
    // it since, and set a record in it.
    files::AppendToFile(fileName, "");
    return;
  }
  // A roll that exists but cannot be read stays empty in play and is left as it is on disk.
  if (!ReadRollFile(fileName, &roll)) rollUnread = true;
}

// The number a whole text reads as in plain decimal ("7", "5.43", "-1e2"), 0 for anything
// else. strtod alone would also take a plus sign, leading white space and hexadecimal;
// the program keeps the C locale, so its decimal point is always ".".
double PlainDecimal(std::string_view text) {
  const std::string_view digits = text.substr(text.starts_with('-') ? 1 : 0);
  if (digits.empty() || !(std::isdigit(static_cast<unsigned char>(digits[0])) || digits[0] == '.'))
    return 0;
  if (digits.starts_with("0x") || digits.starts_with("0X")) return 0;
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const double weight = std::strtod(copy.c_str(), &end);
  if (errno == ERANGE || end != copy.c_str() + copy.size() || !std::isfinite(weight)) return 0;
  return weight;
}

}  // namespace

HonorRoll RollFromLines(const std::vector<std::string>& lines) {
  HonorRoll roll{};
  // At most ten entries; the end of the file is looked for only after a whole entry, so an
  // empty file still gives one (empty) entry.
  std::size_t at = 0;
  for (int i = 1; i <= HonorRoll::size(); ++i) {
    roll[i] = EntryFrom(lines, at);
    at += kLinesPerEntry;
    if (at >= lines.size()) break;
  }
  return roll;
}

bool ReadRollFile(const char* fileName, HonorRoll* roll) {
  std::vector<std::string> lines;
  if (!files::ReadTextLines(fileName, kFileLimits.honorRoll, &lines)) return false;
  *roll = RollFromLines(lines);
  return true;
}

RollsSeen& RollsLastSeen() {
  return rollsSeen;
}

void LoadHonorRolls() {
  rollUnread = false;
  LoadRoll(kBigStringerFileName, gs.bigStringerRoll);
  LoadRoll(kBigFishFileName, gs.bigFishRoll);
  rollsSeen = {gs.bigFishRoll, gs.bigStringerRoll};
  gs.fishRollThreshold = EntryWeight(gs.bigFishRoll[10]);
  gs.stringerRollThreshold = EntryWeight(gs.bigStringerRoll[10]);
}

bool HonorRollsRead() {
  return !rollUnread;
}

double EntryWeight(const HonorEntry& entry) {
  std::string_view text = entry.weightText;
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return 0;
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  return PlainDecimal(text);
}
