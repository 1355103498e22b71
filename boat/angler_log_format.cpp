// The angler's log's fields and its comma-separated form.
#include "boat/angler_log_format.h"

const std::array<std::string_view, kLogFieldCount> kLogFieldNames = {
    "kind",        "player",    "lake_file",  "lake_name",    "date",          "time",
    "skill",       "day",       "clock",      "game_seconds", "boat_column",   "boat_row",
    "lure_column", "lure_row",  "depth",      "cover",        "cover_name",    "rod",
    "drawer",      "bait",      "colour",     "weight",       "fate",          "sky",
    "air_temp",    "wind_mph",  "wind_from",  "water_temp",   "water_clarity", "ended",
    "fish_landed", "fish_kept", "weighed_in", "points",       "dollars_owed",  "citations",
    "casts",       "snags",     "lures_lost",
};

const std::array<std::string_view, 4> kFishFateNames = {"kept", "kept-replacing-smaller",
                                                        "released-undersize", "released-well-full"};

const std::array<std::string_view, 4> kDayEndNames = {"weighed-in", "timed-out", "lake-changed",
                                                      "quit"};

std::string LogHeader() {
  std::string header;
  for (std::string_view name : kLogFieldNames) {
    if (!header.empty()) header += ',';
    header += name;
  }
  return header;
}

std::string CsvField(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  bool quoted = !text.empty() && (text.front() == ' ' || text.back() == ' ');
  for (char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 32 || code > 126) c = '?';
    if (c == ',' || c == '"') quoted = true;
    if (c == '"') plain += '"';
    plain += c;
  }
  return quoted ? "\"" + plain + "\"" : plain;
}

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) line += ',';
    line += CsvField(fields[i]);
  }
  return line;
}

std::optional<std::vector<std::string>> SplitCsvLine(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t at = 0;
  for (;;) {
    std::string field;
    if (at < line.size() && line[at] == '"') {
      ++at;
      for (;;) {
        if (at >= line.size()) return std::nullopt;  // the quote never closes
        if (line[at] == '"') {
          if (at + 1 < line.size() && line[at + 1] == '"') {
            field += '"';
            at += 2;
            continue;
          }
          ++at;
          break;
        }
        field += line[at++];
      }
      if (at < line.size() && line[at] != ',') return std::nullopt;
    } else {
      const std::size_t comma = line.find(',', at);
      const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
      field = std::string(line.substr(at, end - at));
      if (field.find('"') != std::string::npos) return std::nullopt;
      at = end;
    }
    fields.push_back(std::move(field));
    if (at >= line.size()) return fields;
    ++at;  // the comma
  }
}

std::string DayLinePrefix(std::string_view player, std::string_view lakeFile) {
  return std::string(kDayKind) + "," + CsvField(player) + "," + CsvField(lakeFile) + ",";
}
