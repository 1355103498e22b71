// The game reads its files from the current directory, so fwlake enters the directory the
// game would be playing in while it runs the game's code, and comes back afterwards.
#pragma once

#include <filesystem>
#include <system_error>

namespace fwlake {

class InDirectory {
 public:
  explicit InDirectory(const std::filesystem::path& dir) {
    std::error_code error;
    before_ = std::filesystem::current_path(error);
    if (error) return;
    std::filesystem::current_path(dir.empty() ? "." : dir, error);
    entered_ = !error;
  }
  ~InDirectory() {
    std::error_code ignored;
    if (entered_) std::filesystem::current_path(before_, ignored);
  }
  InDirectory(const InDirectory&) = delete;
  InDirectory& operator=(const InDirectory&) = delete;

  bool entered() const { return entered_; }

 private:
  std::filesystem::path before_;
  bool entered_ = false;
};

}  // namespace fwlake
