// The lines of the angler's log, made from the game's state as it stands.
#include "boat/angler_log.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/format.h"
#include "lake/map_chars.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/program.h"
#include "shell/game_state.h"
#include "tackle/catalogue.h"

namespace {

// What the log keeps of the run outside the game's state (the save image stays as it is).
struct LogRun {
  bool dayInPlay = false;
  int snags = 0;
  std::string countedFor;  // the day-line prefix whose days were counted
  std::uint64_t daysLogged = 0;
  bool warned = false;
};
LogRun gRun;

class Line {
 public:
  Line() : fields_(kLogFieldCount) {}
  void Set(LogField field, std::string value) {
    fields_[static_cast<std::size_t>(field)] = std::move(value);
  }
  void Set(LogField field, long value) { Set(field, IntText(value)); }
  std::string Text() const { return CsvLine(fields_); }

 private:
  std::vector<std::string> fields_;
};

std::string DateText(const clk::Date& d) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

std::string TimeText(int hours, int minutes, int seconds, bool padHours) {
  char text[32];
  std::snprintf(text, sizeof text, padHours ? "%02d:%02d:%02d" : "%d:%02d:%02d", hours, minutes,
                seconds);
  return text;
}

// The clock as the status bar counts it down; a charge past the end reads 0:00:00.
std::string ClockText() {
  if (gs.clockHours < 0) return "0:00:00";
  return TimeText(gs.clockHours, gs.clockMinutes, gs.clockSeconds, false);
}

const char* SkillWord() {
  switch (gs.skillLevel) {
    case '1':
      return "intermediate";
    case '2':
      return "PRO";
    default:
      return "novice";
  }
}

// The days of this angler on this lake already in the log, asked again when either changes.
std::uint64_t DaysLogged() {
  const std::string prefix = DayLinePrefix(gs.playerName.str(), gs.lakeFile.str());
  if (prefix != gRun.countedFor) {
    gRun.countedFor = prefix;
    gRun.daysLogged = files::CountLinesStarting(kAnglerLogFileName, prefix).value_or(0);
  }
  return gRun.daysLogged;
}

// The fields every line has: who, where, when, and the day's weather and water.
Line CommonFields(std::string_view kind) {
  Line line;
  const clk::Date now = clk::Today();
  line.Set(LogField::kKind, std::string(kind));
  line.Set(LogField::kPlayer, gs.playerName.str());
  line.Set(LogField::kLakeFile, gs.lakeFile.str());
  line.Set(LogField::kLakeName, gs.lakeName.str());
  line.Set(LogField::kDate, DateText(now));
  line.Set(LogField::kTime, TimeText(now.hour, now.minute, now.second, true));
  line.Set(LogField::kSkill, SkillWord());
  line.Set(LogField::kDay, static_cast<long>(DaysLogged() + 1));
  line.Set(LogField::kClock, ClockText());
  line.Set(LogField::kGameSeconds, gs.elapsedSeconds);
  line.Set(LogField::kBoatColumn, gs.boatColumn);
  line.Set(LogField::kBoatRow, gs.boatRow);
  line.Set(LogField::kSky, gs.skyText.str());
  line.Set(LogField::kAirTemp, gs.airTemp);
  line.Set(LogField::kWindMph, gs.windSpeed);
  line.Set(LogField::kWindFrom, gs.windDirectionText.str());
  line.Set(LogField::kWaterTemp, gs.waterTemp);
  line.Set(LogField::kWaterClarity, gs.waterClarityText.str());
  return line;
}

// The rod's catalogue text without the ", " that joins the bait to it on screen.
std::string RodName() {
  if (gs.selectedRod < 1 || gs.selectedRod > kRodCount) return "";
  std::string_view text = RodText(gs.selectedRod);
  if (text.ends_with(", ")) text.remove_suffix(2);
  return std::string(text);
}

std::string DrawerName() {
  if (gs.currentDrawer < 1 || gs.currentDrawer > kDrawerCount) return "";
  return std::string(DrawerInfo(gs.currentDrawer).longName);
}

void Append(const Line& line) {
  std::string reason;
  if (files::AppendLine(kAnglerLogFileName, line.Text(), LogHeader(), &reason)) return;
  if (gRun.warned) return;
  gRun.warned = true;
  program::WriteErrorLine(std::string("finwater: cannot write ") + kAnglerLogFileName + ": " +
                          reason + " (the game goes on without its log)");
}

}  // namespace

void LogDayBegun() {
  gRun.dayInPlay = true;
  gRun.snags = 0;
}

void LogSnag() {
  ++gRun.snags;
}

void LogFishLanded(const StrikeCell& cell, double weight, FishFate fate) {
  Line line = CommonFields(kFishKind);
  if (cell.onMap) {
    line.Set(LogField::kLureColumn, cell.column);
    line.Set(LogField::kLureRow, cell.row);
    line.Set(LogField::kDepth, cell.depth);
    line.Set(LogField::kCover, std::string(1, cell.mapChar));
    line.Set(LogField::kCoverName, std::string(MapCharDescription(cell.mapChar)));
  }
  line.Set(LogField::kRod, RodName());
  line.Set(LogField::kDrawer, DrawerName());
  line.Set(LogField::kBait, gs.lureName.str());
  line.Set(LogField::kColour, gs.colourName.str());
  line.Set(LogField::kWeight, FormatFixed(weight, 2));
  line.Set(LogField::kFate, std::string(kFishFateNames[static_cast<std::size_t>(fate)]));
  Append(line);
}

void LogDayEnded(DayEnd how, double weighedIn) {
  if (!gRun.dayInPlay) return;
  gRun.dayInPlay = false;
  Line line = CommonFields(kDayKind);
  line.Set(LogField::kEnded, std::string(kDayEndNames[static_cast<std::size_t>(how)]));
  line.Set(LogField::kFishLanded, gs.fishLanded);
  line.Set(LogField::kFishKept, gs.liveWellCount);
  line.Set(LogField::kWeighedIn, FormatFixed(weighedIn, 2));
  line.Set(LogField::kPoints, gs.points);
  line.Set(LogField::kDollarsOwed, gs.dollarsOwed);
  line.Set(LogField::kCitations, gs.citations);
  line.Set(LogField::kCasts, gs.castsMade);
  line.Set(LogField::kSnags, gRun.snags);
  line.Set(LogField::kLuresLost, gs.luresLost);
  Append(line);
  ++gRun.daysLogged;
}
