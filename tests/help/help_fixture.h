// The help tests' fixture: a scratch directory as the current directory, the graphics kit, a
// headless harness typing a script of keys, every drawn text recorded, and a maker of topic
// files.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/backend.h"
#include "platform/graphics.h"
#include "platform/harness/harness.h"
#include "shell/game_state.h"
#include "shell/random.h"

struct HelpText {
  int x, y, colour;
  std::string text;
  bool operator==(const HelpText&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const HelpText& t) {
  return out << "{" << t.x << ", " << t.y << ", " << t.colour << ", \"" << t.text << "\"}";
}

// Thrown when the script is used up while the game still waits: the test has failed, and the
// throw keeps a waiting loop from running on without input.
struct ScriptUsedUp {};

using TopicPage = std::vector<std::string>;  // up to 8 record lines

class HelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    char pattern[] = "/tmp/fw-help-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
    std::filesystem::current_path(dir_);
    if (!gfx::GraphActive()) {
      backend::SetDisplayHooks({});
      gfx::InitGraph(gfx::kEga, gfx::kEgaHiMode);
    }
    Type("");
  }
  void TearDown() override {
    gfx::SetTextObserver(nullptr);
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(dir_);
  }

  // Replaces the script and starts from a fresh state and screen.
  void Type(const std::string& script) {
    auto parsed = harness::ParseScript(script, harness::ScriptForm::kKeys);
    ASSERT_FALSE(parsed.error.has_value()) << script;
    harness::Actions actions;
    actions.shot = [](const std::string&) { return true; };
    actions.endRun = [](int) { throw ScriptUsedUp{}; };
    actions.warn = [](const std::string&) {};
    backend::ResetTicks(0);
    harness_ = std::make_unique<harness::Harness>(std::move(parsed.events), actions);
    harness::Install(harness_.get());
    gfx::ClearDevice();
    gfx::SetColor(15);
    gs = GameState{};
    SetRandomSeed(1234);
    texts.clear();
    gfx::SetTextObserver([this](std::string_view, int x, int y, int colour, std::string_view t) {
      texts.push_back({x, y, colour, std::string(t)});
    });
  }

  // One 648-byte record per page: eight lines of a length byte and 80 characters.
  static void WriteTopicFile(const std::string& name, const std::vector<TopicPage>& pages) {
    std::string bytes;
    for (const TopicPage& page : pages) {
      for (int i = 0; i < 8; ++i) {
        std::string line = i < static_cast<int>(page.size()) ? page[i] : "";
        line.resize(80, '\0');
        const std::size_t length = i < static_cast<int>(page.size()) ? page[i].size() : 0;
        bytes += static_cast<char>(length);
        bytes += line;
      }
    }
    std::ofstream(name, std::ios::binary) << bytes;
  }

  bool Drew(const std::string& text) const {
    for (const HelpText& t : texts) {
      if (t.text == text) return true;
    }
    return false;
  }
  // Texts drawn inside the topic window, in its own coordinates.
  std::vector<HelpText> TopicTexts() const {
    std::vector<HelpText> inside;
    for (const HelpText& t : texts) inside.push_back({t.x - 304, t.y - 74, t.colour, t.text});
    return inside;
  }

  std::vector<HelpText> texts;
  std::unique_ptr<harness::Harness> harness_;
  std::filesystem::path previous_;
  std::filesystem::path dir_;
};
