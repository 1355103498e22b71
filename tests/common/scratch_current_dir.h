// A fresh, empty directory made the current one for a test, removed afterwards with the
// previous current directory given back; and small readers and writers of its files. A
// fixture takes it as a second base next to its ::testing::Test.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class ScratchCurrentDir {
 protected:
  // Makes /tmp/fw-TAG-XXXXXX and enters it. Call it from SetUp under
  // ASSERT_NO_FATAL_FAILURE, so that a failure ends the SetUp.
  void EnterScratchDir(const std::string& tag) {
    previous_ = std::filesystem::current_path();
    std::string pattern = "/tmp/fw-" + tag + "-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    std::filesystem::current_path(dir_);
  }
  void LeaveScratchDir() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(dir_);
  }

  static void Put(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  static std::string Get(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Every entry of the current directory, hidden ones (temporary files) included, sorted.
  static std::vector<std::string> Entries() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator("."))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::filesystem::path previous_;
  std::filesystem::path dir_;
};
