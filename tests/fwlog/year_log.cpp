// The made-up year: each day on one of the four shipped lakes, with eight fish on average,
// each at a random cell of the lake's middle, on one of a few baits, weighed as the game
// weighs its fish.
#include "tests/fwlog/year_log.h"

#include <cstdio>
#include <random>
#include <vector>

#include "base/random.h"
#include "boat/angler_log_format.h"
#include "fishing/fight.h"
#include "shell/game_state.h"

namespace {

constexpr const char* kLakes[][2] = {{"farmpond.map", "MILLER'S FARM POND"},
                                     {"granite.map", "GRANITE LAKE"},
                                     {"hollow.map", "CYPRESS HOLLOW LAKE"},
                                     {"whitmore.map", "LAKE WHITMORE"}};
constexpr const char* kBaits[][3] = {
    {"Crankbaits and Stickbaits", "Straight Rapala", "Black/Yellow"},
    {"Spinnerbaits and Jigs", "Spin Bait Dbl Sil Blade", "White"},
    {"Plastic Worms, Gitzits etc.", "Culprit Worm", "Purple"},
    {"Surface baits", "Harrison Hoge Super Frog", "Green"},
    {"Miscellaneous baits", "Grass Frog", "Black"}};

std::string Two(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

std::string Field(std::vector<std::string>& line, LogField field, std::string value) {
  return line[static_cast<std::size_t>(field)] = std::move(value);
}

}  // namespace

std::string YearOfPlay(int days, std::uint32_t seed, YearTotals* totals) {
  std::mt19937 random(seed);
  const auto draw = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  SetRandomSeed(seed);
  std::string text = LogHeader() + "\n";
  *totals = YearTotals{};
  for (int d = 1; d <= days; ++d) {
    const auto& lake = kLakes[draw(4)];
    std::vector<std::string> common(kLogFieldCount);
    Field(common, LogField::kPlayer, "TESTER");
    Field(common, LogField::kLakeFile, lake[0]);
    Field(common, LogField::kLakeName, lake[1]);
    Field(common, LogField::kDate, "2026-01-01");
    Field(common, LogField::kTime, "09:00:00");
    Field(common, LogField::kSkill, d % 3 == 0 ? "PRO" : "intermediate");
    Field(common, LogField::kDay, std::to_string(d));
    const int fish = draw(17);
    int kept = 0, seconds = 0;
    double weighedIn = 0;
    gs.fishWeight = 0;  // as at the start of every day
    for (int f = 0; f < fish; ++f) {
      std::vector<std::string> line = common;
      seconds += 600 + draw(600);
      WeighFish();
      const double weight = std::stod(Two(gs.fishWeight));
      const auto& bait = kBaits[draw(5)];
      const bool keep = weight >= 1.0 && kept < 5;
      Field(line, LogField::kKind, "fish");
      Field(line, LogField::kGameSeconds, std::to_string(seconds));
      Field(line, LogField::kLureColumn, std::to_string(15 + draw(45)));
      Field(line, LogField::kLureRow, std::to_string(8 + draw(14)));
      Field(line, LogField::kDepth, std::to_string(draw(25)));
      Field(line, LogField::kCover, "R");
      Field(line, LogField::kCoverName, draw(3) ? "Open water" : "Lily Pads");
      Field(line, LogField::kDrawer, bait[0]);
      Field(line, LogField::kBait, bait[1]);
      Field(line, LogField::kColour, bait[2]);
      Field(line, LogField::kWeight, Two(weight));
      Field(line, LogField::kFate,
            keep           ? "kept"
            : weight < 1.0 ? "released-undersize"
                           : "released-well-full");
      text += CsvLine(line) + "\n";
      kept += keep;
      if (keep) weighedIn += weight;
      totals->weight += weight;
    }
    std::vector<std::string> line = common;
    Field(line, LogField::kKind, "day");
    Field(line, LogField::kGameSeconds, std::to_string(seconds + 300));
    Field(line, LogField::kEnded, "weighed-in");
    for (LogField f : {LogField::kPoints, LogField::kDollarsOwed, LogField::kCitations,
                       LogField::kCasts, LogField::kSnags, LogField::kLuresLost})
      Field(line, f, "0");
    Field(line, LogField::kFishLanded, std::to_string(fish));
    Field(line, LogField::kFishKept, std::to_string(kept));
    Field(line, LogField::kWeighedIn, Two(weighedIn));
    text += CsvLine(line) + "\n";
    ++totals->days;
    totals->fish += fish;
    totals->kept += kept;
    totals->weighedIn += weighedIn;
  }
  return text;
}
