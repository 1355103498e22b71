// What the log says of the player's fishing: totals, and catch and weight by what they
// fished with, where and when.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/fwlog/log_reader.h"

namespace fwlog {

struct Totals {
  int days = 0, weighedInDays = 0, timedOutDays = 0, lakeChangedDays = 0, quitDays = 0;
  int fish = 0, kept = 0, undersize = 0, releasedFull = 0;
  double weightLanded = 0, weighedIn = 0, bestDay = 0;
  double heaviest = 0;
  const LoggedFish* heaviestFish = nullptr;
  long points = 0, dollarsOwed = 0, casts = 0, snags = 0, luresLost = 0, citations = 0;
  double gameHours = 0;  // of the days logged
  double FishPerHour() const { return gameHours > 0 ? fish / gameHours : 0; }
};
Totals TotalsOf(const AnglerLog& log);

// The fish of one kind (one bait, one depth, one hour...).
struct Group {
  std::string label;
  int fish = 0;
  double weight = 0;
  double heaviest = 0;
  double Mean() const { return fish ? weight / fish : 0; }
};

using Label = std::function<std::string(const LoggedFish&)>;
using Rank = std::function<int(const LoggedFish&)>;
// The fish grouped by a label of each: in the order of `rank` when given (hours, depths),
// else the most fish first.
std::vector<Group> GroupBy(const AnglerLog& log, const Label& label, const Rank& rank = nullptr);

int DepthRank(const LoggedFish& fish);          // the depth's band, shallow first
std::string DepthBand(const LoggedFish& fish);  // "0-2 ft", ..., "20+ ft", "off the map"
int HourRank(const LoggedFish& fish);           // 0..5
std::string GameHour(const LoggedFish& fish);   // "hour 1" .. "hour 6"
std::string BaitOf(const LoggedFish& fish);     // "Straight Rapala (Crankbaits and Stickbaits)"

// The weights in bins of half a pound: bin i holds weights from i/2 up to (i+1)/2 lb.
std::vector<int> WeightBins(const AnglerLog& log);

// Each logged day in the log's order, with its fish per game hour.
struct DayPoint {
  double fishPerHour = 0;
  double weighedIn = 0;
};
std::vector<DayPoint> Progress(const AnglerLog& log);

}  // namespace fwlog
