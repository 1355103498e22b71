// fwlog: what the angler's log says. It reads the "ANGLER.LOG" the game writes in the play
// directory and tells the player what caught fish for them.
//
//   fwlog summary [ANGLER.LOG]             the totals and the best baits, in the terminal
//   fwlog report [ANGLER.LOG] OUT.html     one page with tables, plots and the lakes' maps
//
// Exit codes: 0 done, 1 the log cannot be read or the report not written, 2 a wrong
// command line.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "boat/angler_log_format.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/png/png.h"
#include "tools/fwlake/game_data.h"
#include "tools/fwlake/lake_preview.h"
#include "tools/fwlog/log_stats.h"
#include "tools/fwlog/report.h"

namespace {

namespace fs = std::filesystem;

constexpr int kExitTrouble = 1;
constexpr int kExitUsage = 2;
constexpr int kBestBaits = 10;

constexpr const char* kUsage =
    "usage: fwlog summary [ANGLER.LOG]\n"
    "       fwlog report [ANGLER.LOG] OUT.html\n";

int Usage(const std::string& fault) {
  std::cerr << "fwlog: " << fault << "\n" << kUsage;
  return kExitUsage;
}

bool Load(const std::string& path, fwlog::AnglerLog* log) {
  std::string error;
  if (fwlog::ReadLog(path, log, &error)) {
    for (const std::string& note : log->notes)
      std::cerr << "fwlog: " << path << ": " << note << "\n";
    return true;
  }
  std::cerr << "fwlog: cannot read " << path << ": " << error << "\n";
  return false;
}

int Summary(const std::string& path) {
  fwlog::AnglerLog log;
  if (!Load(path, &log)) return kExitTrouble;
  std::cout << "Angler's log: " << path << "\n";
  if (log.fish.empty() && log.days.empty()) {
    std::cout << "No fish and no days yet: the game adds them as you play.\n";
    return 0;
  }
  for (const auto& [label, value] : fwlog::TotalLines(log))
    std::cout << "  " << label << ": " << value << "\n";
  const auto baits = fwlog::GroupBy(log, fwlog::BaitOf);
  if (baits.empty()) return 0;
  std::cout << "Best baits, by fish landed:\n";
  const int shown = std::min<int>(kBestBaits, static_cast<int>(baits.size()));
  for (int i = 0; i < shown; ++i) {
    const fwlog::Group& g = baits[static_cast<std::size_t>(i)];
    char line[160];
    std::snprintf(line, sizeof line, "  %2d. %-48s %5d fish %9.2f lb  mean %5.2f lb\n", i + 1,
                  g.label.substr(0, 48).c_str(), g.fish, g.weight, g.Mean());
    std::cout << line;
  }
  return 0;
}

// The lakes of the log in the order they first appear.
std::vector<std::pair<std::string, std::string>> LakesOf(const fwlog::AnglerLog& log) {
  std::vector<std::pair<std::string, std::string>> lakes;
  const auto add = [&](const std::string& file, const std::string& name) {
    for (const auto& known : lakes)
      if (known.first == file) return;
    lakes.emplace_back(file, name);
  };
  for (const auto& fish : log.fish) add(fish.lakeFile, fish.lakeName);
  for (const auto& day : log.days) add(day.lakeFile, day.lakeName);
  return lakes;
}

// The lake drawn by the game's own code, from the lake file beside the log.
fwlog::LakeMap MapOf(const fs::path& logDir, const std::string& file, const std::string& name) {
  fwlog::LakeMap map;
  map.lakeFile = file;
  map.lakeName = name;
  const bool plainName = !file.empty() && file.find('/') == std::string::npos && file != "..";
  const auto found = plainName ? files::Resolve((logDir / file).string()) : std::nullopt;
  if (!found) {
    map.missing = "the lake file " + file + " is not beside the log";
    return map;
  }
  const fs::path lake = logDir / *found;
  const auto data = fwlake::FindGameData(lake);
  if (!data) {
    map.missing = "the game's tiles and translate table were not found";
    return map;
  }
  fwlake::LakePicture tiles, depths;
  std::string error;
  if (!fwlake::DrawLakePictures(lake, *data, 1, &tiles, &depths, &error)) {
    map.missing = error;
    return map;
  }
  std::uint32_t palette[16];
  for (int i = 0; i < 16; ++i) palette[i] = gfx::PaletteRgb(i);
  std::vector<std::uint8_t> png;
  if (!backend::EncodePng(tiles.pixels.data(), tiles.width, tiles.height, palette, &png, &error)) {
    map.missing = error;
    return map;
  }
  map.png.assign(png.begin(), png.end());
  map.width = tiles.width;
  map.height = tiles.height;
  return map;
}

int Report(const std::string& path, const std::string& out) {
  std::error_code failure;
  if (fs::equivalent(path, out, failure))
    return Usage("the report would be written over the log " + path);
  fwlog::AnglerLog log;
  if (!Load(path, &log)) return kExitTrouble;
  const fs::path logDir = fs::absolute(path, failure).parent_path();
  std::vector<fwlog::LakeMap> maps;
  for (const auto& [file, name] : LakesOf(log)) maps.push_back(MapOf(logDir, file, name));
  std::string error;
  if (!files::WriteFileAtomic(out, fwlog::ReportPage(log, path, maps), &error)) {
    std::cerr << "fwlog: cannot write " << out << ": " << error << "\n";
    return kExitTrouble;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage("a command is needed");
  const std::string& command = args[0];
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (command == "summary") {
    if (rest.size() > 1) return Usage("summary takes at most the log");
    return Summary(rest.empty() ? kAnglerLogFileName : rest[0]);
  }
  if (command == "report") {
    if (rest.empty() || rest.size() > 2) return Usage("report takes [ANGLER.LOG] OUT.html");
    return Report(rest.size() == 2 ? rest[0] : kAnglerLogFileName, rest.back());
  }
  return Usage("unknown command " + command);
}
