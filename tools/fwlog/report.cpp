// The report page, written as text: tables, SVG charts and the lakes' maps.
#include "tools/fwlog/report.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "fishing/live_well.h"
#include "platform/record/digest.h"
#include "tools/fwlog/log_stats.h"
#include "tools/html_escape.h"

namespace fwlog {
namespace {

constexpr int kTopRows = 15;  // rows a chart shows; the table below it has them all

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

constexpr const char* kStyle =
    "body{font:15px/1.4 sans-serif;margin:2em auto;max-width:980px;color:#123;background:#f6f8f4}"
    "h1{color:#05406a}h2{border-bottom:2px solid #05406a;margin-top:2em}"
    "table{border-collapse:collapse;margin:.5em 0}td,th{padding:2px 10px;text-align:left}"
    "td.n,th.n{text-align:right}tr:nth-child(even){background:#e6ece2}"
    "svg{display:block;margin:.5em 0;max-width:100%;height:auto}svg text{font:12px sans-serif}"
    ".bar{fill:#1f6fb2}.wt{fill:#6aa84f}.lim{stroke:#c00;stroke-width:2}"
    ".ln{fill:none;stroke:#1f6fb2;stroke-width:1.5}.ax{stroke:#567}"
    "details{margin:.3em 0 1em}circle{stroke:#000;stroke-width:.7}";

// A chart's label of at most 44 characters, the end of a longer one left out.
std::string Shortened(const std::string& label) {
  constexpr std::size_t kLongest = 44;
  if (label.size() <= kLongest) return HtmlEscaped(label);
  return HtmlEscaped(label.substr(0, kLongest - 1)) + "&#8230;";
}

// A horizontal bar chart of the groups: the fish (blue) and their weight (green).
std::string BarChart(const std::vector<Group>& groups) {
  const int rows = std::min<int>(kTopRows, static_cast<int>(groups.size()));
  if (rows == 0) return "<p>No fish yet.</p>";
  int most = 1;
  double heaviest = 0.01;
  for (int i = 0; i < rows; ++i) {
    most = std::max(most, groups[i].fish);
    heaviest = std::max(heaviest, groups[i].weight);
  }
  constexpr int kLabel = 300, kBars = 420, kRow = 22;
  const int height = rows * kRow + 24;
  std::string svg = "<svg viewBox=\"0 0 " + std::to_string(kLabel + kBars + 90) + " " +
                    std::to_string(height) + "\" role=\"img\">";
  for (int i = 0; i < rows; ++i) {
    const Group& g = groups[i];
    const int y = i * kRow + 4;
    const double fishLength = kBars * g.fish / static_cast<double>(most);
    const double weightLength = kBars * g.weight / heaviest;
    svg += "<text x=\"" + std::to_string(kLabel - 6) + "\" y=\"" + std::to_string(y + 13) +
           "\" text-anchor=\"end\">" + Shortened(g.label) + "</text>";
    svg += "<rect class=\"bar\" x=\"" + std::to_string(kLabel) + "\" y=\"" + std::to_string(y) +
           "\" width=\"" + Fixed(fishLength, 1) + "\" height=\"11\"/>";
    svg += "<rect class=\"wt\" x=\"" + std::to_string(kLabel) + "\" y=\"" + std::to_string(y + 12) +
           "\" width=\"" + Fixed(weightLength, 1) + "\" height=\"6\"/>";
    svg += "<text x=\"" + Fixed(kLabel + fishLength + 4, 1) + "\" y=\"" + std::to_string(y + 11) +
           "\">" + std::to_string(g.fish) + "</text>";
  }
  svg += "<text x=\"" + std::to_string(kLabel) + "\" y=\"" + std::to_string(height - 4) +
         "\">blue: fish landed; green: their weight</text></svg>";
  return svg;
}

std::string GroupTable(const std::vector<Group>& groups, const std::string& what) {
  std::string html = "<details><summary>The table (" + std::to_string(groups.size()) + " " + what +
                     ")</summary><table><tr><th>" + what +
                     "</th><th class=n>fish</th><th class=n>weight lb</th><th class=n>mean "
                     "lb</th><th class=n>heaviest lb</th></tr>";
  for (const Group& g : groups)
    html += "<tr><td>" + HtmlEscaped(g.label) + "</td><td class=n>" + std::to_string(g.fish) +
            "</td><td class=n>" + Fixed(g.weight, 2) + "</td><td class=n>" + Fixed(g.Mean(), 2) +
            "</td><td class=n>" + Fixed(g.heaviest, 2) + "</td></tr>";
  return html + "</table></details>";
}

std::string Grouping(const AnglerLog& log, const std::string& title, const std::string& what,
                     const Label& label, const Rank& rank = nullptr) {
  const std::vector<Group> groups = GroupBy(log, label, rank);
  return "<h3>" + HtmlEscaped(title) + "</h3>" + BarChart(groups) + GroupTable(groups, what);
}

// The weights in half pounds, the legal limit marked.
std::string WeightChart(const AnglerLog& log) {
  const std::vector<int> bins = WeightBins(log);
  if (bins.empty()) return "<p>No fish yet.</p>";
  const int most = std::max(1, *std::max_element(bins.begin(), bins.end()));
  constexpr int kWidth = 760, kHeight = 200, kLeft = 40, kBottom = 24;
  const double bar = (kWidth - kLeft) / static_cast<double>(std::max<std::size_t>(bins.size(), 8));
  std::string svg = "<svg viewBox=\"0 0 " + std::to_string(kWidth) + " " +
                    std::to_string(kHeight + kBottom) + "\" role=\"img\">";
  for (std::size_t i = 0; i < bins.size(); ++i) {
    const double h = (kHeight - 10) * bins[i] / static_cast<double>(most);
    svg += "<rect class=\"bar\" x=\"" + Fixed(kLeft + i * bar, 1) + "\" y=\"" +
           Fixed(kHeight - h, 1) + "\" width=\"" + Fixed(bar - 1, 1) + "\" height=\"" +
           Fixed(h, 1) + "\"/>";
    if (i % 2 == 0)
      svg += "<text x=\"" + Fixed(kLeft + i * bar, 1) + "\" y=\"" + std::to_string(kHeight + 16) +
             "\">" + std::to_string(i / 2) + "</text>";
  }
  const double limitX = kLeft + kLegalLimit * 2 * bar;
  svg += "<line class=\"lim\" x1=\"" + Fixed(limitX, 1) + "\" y1=\"0\" x2=\"" + Fixed(limitX, 1) +
         "\" y2=\"" + std::to_string(kHeight) + "\"/><text x=\"" + Fixed(limitX + 4, 1) +
         "\" y=\"12\">legal limit 1.00 lb</text><text x=\"0\" y=\"12\">" + std::to_string(most) +
         "</text></svg>";
  return svg;
}

// A value for every day logged, as a line.
std::string LineChart(const std::vector<double>& values, const std::string& unit) {
  if (values.empty()) return "<p>No days yet.</p>";
  const double most = std::max(0.01, *std::max_element(values.begin(), values.end()));
  constexpr int kWidth = 760, kHeight = 160, kLeft = 44;
  const double step =
      (kWidth - kLeft - 4) / static_cast<double>(std::max<std::size_t>(values.size() - 1, 1));
  std::string points;
  for (std::size_t i = 0; i < values.size(); ++i)
    points += Fixed(kLeft + i * step, 1) + "," +
              Fixed(kHeight - (kHeight - 8) * values[i] / most, 1) + " ";
  return "<svg viewBox=\"0 0 " + std::to_string(kWidth) + " " + std::to_string(kHeight + 20) +
         "\" role=\"img\"><line class=\"ax\" x1=\"" + std::to_string(kLeft) + "\" y1=\"" +
         std::to_string(kHeight) + "\" x2=\"" + std::to_string(kWidth) + "\" y2=\"" +
         std::to_string(kHeight) + "\"/><polyline class=\"ln\" points=\"" + points +
         "\"/><text x=\"0\" y=\"12\">" + Fixed(most, 1) + "</text><text x=\"0\" y=\"" +
         std::to_string(kHeight) + "\">0</text><text x=\"" + std::to_string(kLeft) + "\" y=\"" +
         std::to_string(kHeight + 16) + "\">day 1</text><text x=\"" + std::to_string(kWidth - 160) +
         "\" y=\"" + std::to_string(kHeight + 16) + "\">day " + std::to_string(values.size()) +
         " (" + HtmlEscaped(unit) + ")</text></svg>";
}

struct WeightColour {
  double below;
  const char* colour;
  const char* label;
};
constexpr WeightColour kMarkColours[] = {{kLegalLimit, "#bbbbbb", "under 1 lb"},
                                         {2, "#7fff7f", "1-2 lb"},
                                         {4, "#ffff40", "2-4 lb"},
                                         {6, "#ff9a20", "4-6 lb"},
                                         {1e9, "#ff2020", "6 lb and more"}};

const char* MarkColour(double weight) {
  for (const WeightColour& c : kMarkColours)
    if (weight < c.below) return c.colour;
  return kMarkColours[0].colour;
}

// Each fish of the lake as a dot in the cell where it struck; the fish of one cell are set
// around its centre, so that each stays visible.
std::string LakeSection(const AnglerLog& log, const LakeMap& map) {
  std::string html =
      "<h3>" + HtmlEscaped(map.lakeName) + " (" + HtmlEscaped(map.lakeFile) + ")</h3>";
  if (map.png.empty()) return html + "<p>No map: " + HtmlEscaped(map.missing) + ".</p>";
  std::string svg = "<svg viewBox=\"0 0 " + std::to_string(map.width) + " " +
                    std::to_string(map.height) + "\" role=\"img\"><image width=\"" +
                    std::to_string(map.width) + "\" height=\"" + std::to_string(map.height) +
                    "\" href=\"data:image/png;base64," + record::Base64(map.png) + "\"/>";
  std::vector<int> inCell(75 * 30, 0);
  int marks = 0;
  for (const LoggedFish& fish : log.fish) {
    if (fish.lakeFile != map.lakeFile || fish.lureColumn < 0) continue;
    const int n = inCell[static_cast<std::size_t>(fish.lureColumn * 30 + fish.lureRow)]++;
    // Nine places in a cell of 16 pixels, then round again.
    const int dx = (n % 3 - 1) * 4, dy = (n / 3 % 3 - 1) * 4;
    svg += "<circle cx=\"" + std::to_string(fish.lureColumn * 16 + 8 + dx) + "\" cy=\"" +
           std::to_string(fish.lureRow * 16 + 8 + dy) + "\" r=\"3\" fill=\"" +
           MarkColour(fish.weight) + "\"/>";
    ++marks;
  }
  svg += "</svg>";
  std::string legend = "<p>" + std::to_string(marks) + " fish marked where they struck:";
  for (const WeightColour& c : kMarkColours)
    legend += " <span style=\"color:" + std::string(c.colour) +
              ";text-shadow:0 0 1px #000\">&#9679;</span> " + c.label;
  return html + svg + legend + "</p>";
}

std::string TotalsTable(const AnglerLog& log) {
  std::string html = "<table>";
  for (const auto& [label, value] : TotalLines(log))
    html += "<tr><td>" + HtmlEscaped(label) + "</td><td>" + HtmlEscaped(value) + "</td></tr>";
  return html + "</table>";
}

}  // namespace

std::vector<std::pair<std::string, std::string>> TotalLines(const AnglerLog& log) {
  const Totals t = TotalsOf(log);
  std::vector<std::pair<std::string, std::string>> lines = {
      {"Days", std::to_string(t.days) + " (weighed in " + std::to_string(t.weighedInDays) +
                   ", timed out " + std::to_string(t.timedOutDays) + ", lake changed " +
                   std::to_string(t.lakeChangedDays) + ", quit " + std::to_string(t.quitDays) +
                   ")"},
      {"Fish landed", std::to_string(t.fish) + " (kept " + std::to_string(t.kept) +
                          ", under the limit " + std::to_string(t.undersize) +
                          ", released from a full live well " + std::to_string(t.releasedFull) +
                          ")"},
      {"Weight landed", Fixed(t.weightLanded, 2) + " lb"},
      {"Weighed in", Fixed(t.weighedIn, 2) + " lb, best day " + Fixed(t.bestDay, 2) + " lb"},
      {"Fish per game hour", Fixed(t.FishPerHour(), 2)},
      {"Casts, snags, lures lost", std::to_string(t.casts) + ", " + std::to_string(t.snags) + ", " +
                                       std::to_string(t.luresLost)},
      {"Points, dollars owed, citations", std::to_string(t.points) + ", $" +
                                              std::to_string(t.dollarsOwed) + ", " +
                                              std::to_string(t.citations)},
  };
  if (t.heaviestFish) {
    const LoggedFish& f = *t.heaviestFish;
    lines.push_back({"Heaviest fish", Fixed(f.weight, 2) + " lb on " + f.bait + ", " + f.colour +
                                          " (" + f.lakeName + ", " + f.date + ")"});
  }
  return lines;
}

std::string ReportPage(const AnglerLog& log, const std::string& source,
                       const std::vector<LakeMap>& maps) {
  std::string page =
      "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
      "<meta name=\"viewport\" content=\"width=device-width\">"
      "<title>Angler's log</title><style>";
  page += kStyle;
  page += "</style></head><body><h1>The angler's log</h1><p>From " + HtmlEscaped(source) + ".</p>";
  page += "<h2>Totals</h2>" + TotalsTable(log);
  page += "<h2>What caught fish</h2>";
  page += Grouping(log, "By drawer", "drawers", [](const LoggedFish& f) { return f.drawer; });
  page += Grouping(log, "By bait", "baits", BaitOf);
  page += Grouping(log, "By colour", "colours", [](const LoggedFish& f) { return f.colour; });
  page += Grouping(log, "By depth", "depths", DepthBand, DepthRank);
  page += Grouping(log, "By cover", "covers", [](const LoggedFish& f) {
    return f.coverName.empty() ? "(none)" : f.coverName;
  });
  page += Grouping(log, "By hour of the game day", "hours", GameHour, HourRank);
  page += Grouping(log, "By skill", "skill levels", [](const LoggedFish& f) { return f.skill; });
  page += "<h2>Weights</h2><p>Fish by weight, in half pounds.</p>" + WeightChart(log);
  std::vector<double> perHour, weighed;
  for (const DayPoint& p : Progress(log)) {
    perHour.push_back(p.fishPerHour);
    weighed.push_back(p.weighedIn);
  }
  page += "<h2>Progress over the days</h2><h3>Fish per game hour</h3>" +
          LineChart(perHour, "fish per hour") + "<h3>Weight weighed in</h3>" +
          LineChart(weighed, "lb");
  page += "<h2>The lakes</h2>";
  for (const LakeMap& map : maps) page += LakeSection(log, map);
  if (!log.notes.empty()) {
    page += "<h2>Lines passed over</h2><ul>";
    for (const std::string& note : log.notes) page += "<li>" + HtmlEscaped(note) + "</li>";
    page += "</ul>";
  }
  return page + "</body></html>\n";
}

}  // namespace fwlog
