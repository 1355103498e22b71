#include "tools/fwlake/game_data.h"

#include <cstdlib>
#include <system_error>

#include "lake/lake_file.h"
#include "lake/map_window.h"
#include "platform/files.h"

#ifndef FWLAKE_DATA_FROM_BIN
#define FWLAKE_DATA_FROM_BIN "../share/games/finwater"
#endif

namespace fwlake {
namespace {

namespace fs = std::filesystem;

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable and an empty one come out alike, so the callers test for empty alone.
  return value ? value : "";
}

// As the launcher finds it: a relative XDG_DATA_HOME is not valid and is ignored.
std::optional<fs::path> PlayDirectory() {
  if (const std::string home = Env("FINWATER_HOME"); !home.empty()) return fs::path(home);
  if (const std::string xdg = Env("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/')
    return fs::path(xdg) / "finwater";
  if (const std::string home = Env("HOME"); !home.empty())
    return fs::path(home) / ".local/share/finwater";
  return std::nullopt;
}

std::optional<fs::path> InstalledData() {
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (error) return std::nullopt;
  // With the default setting, a program in /usr/bin gives /usr/share/finwater; an absolute setting
  // would replace the program's directory altogether.
  return (self.parent_path() / FWLAKE_DATA_FROM_BIN).lexically_normal();
}

}  // namespace

bool HoldsGameData(const fs::path& dir) {
  return files::Exists((dir / kTranslateFileName).string()) &&
         files::Exists((dir / kTileFileName).string());
}

std::vector<fs::path> GameDataCandidates(const fs::path& lake) {
  std::vector<fs::path> candidates;
  std::error_code error;
  const fs::path lakeDir = fs::absolute(lake, error).parent_path();
  if (!error) candidates.push_back(lakeDir);
  if (auto play = PlayDirectory()) candidates.push_back(*play);
  if (auto installed = InstalledData()) candidates.push_back(*installed);
  return candidates;
}

std::optional<fs::path> FindGameData(const fs::path& lake) {
  for (const fs::path& dir : GameDataCandidates(lake))
    if (HoldsGameData(dir)) return dir;
  return std::nullopt;
}

}  // namespace fwlake
