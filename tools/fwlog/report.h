// The report: one self-contained HTML page (no network, no other file) with the totals,
// tables and plots of what caught fish, and each lake's map with a mark for every fish.
// The plots are SVG written into the page: a few hundred bytes a chart, sharp at any zoom
// and printable, with no script and no library to load.
#pragma once

#include <string>
#include <vector>

#include "tools/fwlog/log_reader.h"

namespace fwlog {

// A lake of the log with its map as the game draws it (a PNG), or why there is none.
struct LakeMap {
  std::string lakeFile;
  std::string lakeName;
  std::string png;      // the picture's bytes; empty when it could not be drawn
  std::string missing;  // why not
  int width = 0, height = 0;
};

std::string ReportPage(const AnglerLog& log, const std::string& source,
                       const std::vector<LakeMap>& maps);

// "Totals" of the summary and the report's first table: label and value.
std::vector<std::pair<std::string, std::string>> TotalLines(const AnglerLog& log);

}  // namespace fwlog
