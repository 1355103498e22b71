// Totals and groups of the logged fish and days.
#include "tools/fwlog/log_stats.h"

#include <algorithm>
#include <map>

#include "boat/angler_log_format.h"

namespace fwlog {
namespace {

std::string_view FateName(FishFate fate) {
  return kFishFateNames[static_cast<std::size_t>(fate)];
}
std::string_view EndName(DayEnd end) {
  return kDayEndNames[static_cast<std::size_t>(end)];
}

void CountDay(const LoggedDay& day, Totals& t) {
  ++t.days;
  if (day.ended == EndName(DayEnd::kWeighedIn)) ++t.weighedInDays;
  if (day.ended == EndName(DayEnd::kTimedOut)) ++t.timedOutDays;
  if (day.ended == EndName(DayEnd::kLakeChanged)) ++t.lakeChangedDays;
  if (day.ended == EndName(DayEnd::kQuit)) ++t.quitDays;
  t.weighedIn += day.weighedIn;
  t.bestDay = std::max(t.bestDay, day.weighedIn);
  t.points += day.points;
  t.dollarsOwed += day.dollarsOwed;
  t.casts += day.casts;
  t.snags += day.snags;
  t.luresLost += day.luresLost;
  t.citations += day.citations;
  t.gameHours += day.gameSeconds / 3600.0;
}

}  // namespace

Totals TotalsOf(const AnglerLog& log) {
  Totals t;
  for (const LoggedDay& day : log.days) CountDay(day, t);
  for (const LoggedFish& fish : log.fish) {
    ++t.fish;
    t.weightLanded += fish.weight;
    if (fish.fate == FateName(FishFate::kKept) ||
        fish.fate == FateName(FishFate::kKeptReplacingSmaller))
      ++t.kept;
    if (fish.fate == FateName(FishFate::kReleasedUndersize)) ++t.undersize;
    if (fish.fate == FateName(FishFate::kReleasedWellFull)) ++t.releasedFull;
    if (!t.heaviestFish || fish.weight > t.heaviest) {
      t.heaviest = fish.weight;
      t.heaviestFish = &fish;
    }
  }
  return t;
}

std::vector<Group> GroupBy(const AnglerLog& log, const Label& label, const Rank& rank) {
  std::map<std::string, std::pair<int, Group>> groups;  // by label: its rank and group
  for (const LoggedFish& fish : log.fish) {
    auto& [order, g] = groups[label(fish)];
    order = rank ? rank(fish) : 0;
    ++g.fish;
    g.weight += fish.weight;
    g.heaviest = std::max(g.heaviest, fish.weight);
  }
  std::vector<std::pair<int, Group>> ranked;
  for (auto& [name, entry] : groups) {
    entry.second.label = name;
    ranked.push_back(entry);
  }
  std::stable_sort(ranked.begin(), ranked.end(), [&](const auto& a, const auto& b) {
    if (rank) return a.first < b.first;
    const Group &x = a.second, &y = b.second;
    return x.fish != y.fish ? x.fish > y.fish : x.weight > y.weight;
  });
  std::vector<Group> out;
  for (auto& entry : ranked) out.push_back(std::move(entry.second));
  return out;
}

namespace {

struct Band {
  int below;  // feet
  const char* label;
};
constexpr Band kBands[] = {{3, "0-2 ft"},    {6, "3-5 ft"},    {10, "6-9 ft"},
                           {15, "10-14 ft"}, {20, "15-19 ft"}, {256, "20+ ft"}};
constexpr int kBandCount = sizeof kBands / sizeof kBands[0];

}  // namespace

int DepthRank(const LoggedFish& fish) {
  if (fish.depth < 0) return kBandCount;  // off the map, last
  int band = 0;
  while (fish.depth >= kBands[band].below) ++band;
  return band;
}

std::string DepthBand(const LoggedFish& fish) {
  const int band = DepthRank(fish);
  return band == kBandCount ? "off the map" : kBands[band].label;
}

int HourRank(const LoggedFish& fish) {
  return std::min(fish.gameSeconds / 3600, 5);
}

std::string GameHour(const LoggedFish& fish) {
  return "hour " + std::to_string(HourRank(fish) + 1);
}

std::string BaitOf(const LoggedFish& fish) {
  return fish.bait + " (" + (fish.drawer.empty() ? "no drawer" : fish.drawer) + ")";
}

std::vector<int> WeightBins(const AnglerLog& log) {
  std::vector<int> bins;
  for (const LoggedFish& fish : log.fish) {
    const auto bin = static_cast<std::size_t>(std::min(fish.weight, 40.0) * 2);
    if (bins.size() <= bin) bins.resize(bin + 1);
    ++bins[bin];
  }
  return bins;
}

std::vector<DayPoint> Progress(const AnglerLog& log) {
  std::vector<DayPoint> points;
  for (const LoggedDay& day : log.days) {
    const double hours = day.gameSeconds / 3600.0;
    points.push_back({hours > 0 ? day.fishLanded / hours : 0, day.weighedIn});
  }
  return points;
}

}  // namespace fwlog
