// The limits the game reads its files within take every file it ships: a limit set too
// tight would turn the game's own data away as if it were damaged.
#include "base/file_limits.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The limit a file of the play directory is read within, by its name.
std::optional<std::uint64_t> LimitFor(const std::string& fileName) {
  const std::string name = Lower(fileName);
  if (name == "map.trn") return kFileLimits.translateTable;
  if (name == "fwmap.pic") return kFileLimits.tileFile;
  if (name == "bigfish.txt" || name == "bigstr.txt") return kFileLimits.honorRoll;
  if (EndsWith(name, ".map")) return kFileLimits.lakeFile;
  if (EndsWith(name, ".pic")) return kFileLimits.picture;
  if (EndsWith(name, ".ran")) return kFileLimits.topicFile;
  return std::nullopt;
}

TEST(FileLimits, TakeEveryFileTheGameShips) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(FW_PLAY_DIR)) {
    const std::string name = entry.path().filename().string();
    const std::optional<std::uint64_t> limit = LimitFor(name);
    ASSERT_TRUE(limit) << name << " is read within no limit of the table";
    EXPECT_LE(entry.file_size(), *limit) << name;
    ++files;
  }
  EXPECT_GT(files, 0) << "nothing in " << FW_PLAY_DIR;
}

}  // namespace
