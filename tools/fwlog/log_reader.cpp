// The angler's log read line by line, each line checked field by field.
#include "tools/fwlog/log_reader.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "boat/angler_log_format.h"
#include "platform/files.h"

namespace fwlog {
namespace {

constexpr std::size_t kNotesNamed = 20;  // damaged lines named one by one, the rest counted

struct Damage {
  std::string why;
};

class Fields {
 public:
  explicit Fields(std::vector<std::string> fields) : fields_(std::move(fields)) {}
  const std::string& Text(LogField field) const { return fields_[static_cast<std::size_t>(field)]; }
  int Whole(LogField field, long least, long most, bool emptyToo = false) const {
    const std::string& text = Text(field);
    if (emptyToo && text.empty()) return -1;
    long value = 0;
    const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || err != std::errc() || end != text.data() + text.size() || value < least ||
        value > most)
      throw Damage{NameOf(field) + " is not a number from " + std::to_string(least) + " to " +
                   std::to_string(most)};
    return static_cast<int>(value);
  }
  double Pounds(LogField field) const {
    const std::string& text = Text(field);
    double value = 0;
    const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || err != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value) || value < 0 || value > 1000)
      throw Damage{NameOf(field) + " is no weight in pounds"};
    return value;
  }
  std::string OneOf(LogField field, const std::array<std::string_view, 4>& names) const {
    for (std::string_view name : names)
      if (Text(field) == name) return std::string(name);
    throw Damage{NameOf(field) + " is none of the words the game writes"};
  }

 private:
  static std::string NameOf(LogField field) {
    return std::string(kLogFieldNames[static_cast<std::size_t>(field)]);
  }
  std::vector<std::string> fields_;
};

constexpr int kMostDays = 1000000;
constexpr int kDaySeconds = 21600;
constexpr int kMostCount = 32767;

void TakeCommon(const Fields& f, LoggedLine& line) {
  line.player = f.Text(LogField::kPlayer);
  line.lakeFile = f.Text(LogField::kLakeFile);
  line.lakeName = f.Text(LogField::kLakeName);
  line.skill = f.Text(LogField::kSkill);
  line.date = f.Text(LogField::kDate);
  line.day = f.Whole(LogField::kDay, 1, kMostDays);
  line.gameSeconds = f.Whole(LogField::kGameSeconds, 0, kDaySeconds + 3600);
}

LoggedFish FishOf(const Fields& f) {
  LoggedFish fish;
  TakeCommon(f, fish);
  fish.lureColumn = f.Whole(LogField::kLureColumn, 0, 74, true);
  fish.lureRow = f.Whole(LogField::kLureRow, 0, 29, true);
  if ((fish.lureColumn < 0) != (fish.lureRow < 0)) throw Damage{"the lure's cell is half there"};
  fish.depth = f.Whole(LogField::kDepth, 0, 255, true);
  fish.coverName = f.Text(LogField::kCoverName);
  fish.rod = f.Text(LogField::kRod);
  fish.drawer = f.Text(LogField::kDrawer);
  fish.bait = f.Text(LogField::kBait);
  fish.colour = f.Text(LogField::kColour);
  fish.weight = f.Pounds(LogField::kWeight);
  fish.fate = f.OneOf(LogField::kFate, kFishFateNames);
  return fish;
}

LoggedDay DayOf(const Fields& f) {
  LoggedDay day;
  TakeCommon(f, day);
  day.ended = f.OneOf(LogField::kEnded, kDayEndNames);
  day.fishLanded = f.Whole(LogField::kFishLanded, 0, kMostCount);
  day.fishKept = f.Whole(LogField::kFishKept, 0, 5);
  day.weighedIn = f.Pounds(LogField::kWeighedIn);
  day.points = f.Whole(LogField::kPoints, -32768, 32767);
  day.dollarsOwed = f.Whole(LogField::kDollarsOwed, -32768, 32767);
  day.citations = f.Whole(LogField::kCitations, 0, kMostCount);
  day.casts = f.Whole(LogField::kCasts, 0, kMostCount);
  day.snags = f.Whole(LogField::kSnags, 0, 1 << 30);
  day.luresLost = f.Whole(LogField::kLuresLost, 0, kMostCount);
  return day;
}

// One whole line into the log; a Damage says why it was not taken.
void TakeLine(std::string_view line, AnglerLog& log) {
  auto split = SplitCsvLine(line);
  if (!split) throw Damage{"its quotes do not close"};
  if (split->size() != kLogFieldCount)
    throw Damage{"it has " + std::to_string(split->size()) + " fields, not " +
                 std::to_string(kLogFieldCount)};
  const Fields fields(std::move(*split));
  const std::string& kind = fields.Text(LogField::kKind);
  if (kind == kFishKind) {
    log.fish.push_back(FishOf(fields));
  } else if (kind == kDayKind) {
    log.days.push_back(DayOf(fields));
  } else {
    throw Damage{"its kind is neither fish nor day"};
  }
}

}  // namespace

AnglerLog ParseLog(std::string_view text) {
  AnglerLog log;
  const std::string header = LogHeader();
  std::size_t damaged = 0, at = 0, number = 0;
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    ++number;
    if (end == std::string_view::npos) {
      log.notes.push_back("the last line (" + std::to_string(number) +
                          ") is cut off, as when the game stopped while writing it: passed over");
      break;
    }
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line == header) continue;  // a header starts every new log
    try {
      TakeLine(line, log);
    } catch (const Damage& damage) {
      if (++damaged <= kNotesNamed)
        log.notes.push_back("line " + std::to_string(number) + " is damaged (" + damage.why +
                            "): passed over");
    }
  }
  if (damaged > kNotesNamed)
    log.notes.push_back("and " + std::to_string(damaged - kNotesNamed) +
                        " more damaged lines passed over");
  return log;
}

bool ReadLog(const std::string& path, AnglerLog* log, std::string* error) {
  std::vector<std::uint8_t> bytes;
  if (!files::ReadFile(path, kMaxLogBytes, &bytes, error)) return false;
  *log = ParseLog(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  return true;
}

}  // namespace fwlog
