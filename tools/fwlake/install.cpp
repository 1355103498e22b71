#include "tools/fwlake/install.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "platform/files.h"
#include "shell/file_limits.h"
#include "tools/fwlake/findings.h"
#include "tools/fwlake/lake_check.h"

namespace fwlake {
namespace {

constexpr int kTranslateLines = 96;
constexpr int kTiles = 118;
constexpr int kFirstBoatTile = 97;
constexpr int kLastSplashTile = 113;

// Each of the 96 lines starts with the tile number of one character code from 32 up; the
// boat and splash tiles are drawn over the map, never as a map cell. The game would take a
// bad number as tile 1: the supplied table must not rely on that.
Findings CheckTranslate(const std::string& file) {
  Findings findings;
  std::vector<std::string> lines;
  std::string error;
  if (!files::ReadTextLines(file, kFileLimits.translateTable, &lines, &error)) {
    findings.push_back({Severity::kError, 0, 0, "cannot be read: " + error});
    return findings;
  }
  // A wrong count is reported at the last line there is, and the lines present are still checked
  // below.
  if (lines.size() != kTranslateLines)
    findings.push_back({Severity::kError, static_cast<int>(lines.size()), 0,
                        "has " + std::to_string(lines.size()) + " lines, 96 are needed"});
  for (std::size_t k = 0; k < lines.size() && k < kTranslateLines; ++k) {
    std::istringstream words(lines[k]);
    int tile = 0;
    const int line = static_cast<int>(k) + 1;
    if (!(words >> tile) || tile < 1 || tile > kTiles)
      findings.push_back({Severity::kError, line, 1, "does not begin with a tile number 1..118"});
    else if (tile >= kFirstBoatTile && tile <= kLastSplashTile)
      findings.push_back(
          {Severity::kError, line, 1, "gives a map character a boat or splash tile"});
  }
  return findings;
}

std::string InstalledPath(const std::string& outDir, const std::string& lake) {
  return (std::filesystem::path(outDir) / std::filesystem::path(lake).filename()).string();
}

bool WriteWithCrLf(const std::string& from, const std::string& to, std::string* error) {
  std::vector<std::string> lines;
  return files::ReadTextLines(from, std::max(kFileLimits.lakeFile, kFileLimits.translateTable),
                              &lines, error) &&
         files::WriteFileAtomic(to, files::JoinLinesCrLf(lines), error);
}

}  // namespace

int InstallLakes(const std::string& translate, const std::string& outDir,
                 const std::vector<std::string>& lakes, std::ostream& report) {
  const Findings tableFindings = CheckTranslate(translate);
  bool passed = tableFindings.empty();
  if (!passed) WriteFindings(report, translate, tableFindings);
  for (const std::string& lake : lakes) {
    const Findings findings = CheckLakeFile(lake);
    // Skipped because WriteFindings would print a "no problems found" line for a good lake.
    if (findings.empty()) continue;
    WriteFindings(report, lake, findings);
    passed = false;
  }
  for (const std::string& lake : lakes) {
    std::string error;
    // The first failed write clears passed, which skips the remaining copies.
    if (passed && !WriteWithCrLf(lake, InstalledPath(outDir, lake), &error)) {
      report << InstalledPath(outDir, lake) << ": error: cannot be written: " << error << "\n";
      passed = false;
    }
  }
  if (passed) return 0;
  // Removes the copy of every named lake, including one left by an earlier run, so a failed
  // install leaves no stale lake behind.
  for (const std::string& lake : lakes) std::remove(InstalledPath(outDir, lake).c_str());
  report << "fwlake: the lakes are not installed\n";
  return 2;
}

}  // namespace fwlake
