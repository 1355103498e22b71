// The help tests' fixture: a scratch directory as the current directory, the graphics kit, a
// headless harness typing a script of keys, every drawn text recorded, and a maker of topic
// files.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "base/random.h"
#include "platform/graphics.h"
#include "shell/game_state.h"
#include "tests/common/game_fixture.h"

struct HelpText {
  int x, y, colour;
  std::string text;
  bool operator==(const HelpText&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const HelpText& t) {
  return out << "{" << t.x << ", " << t.y << ", " << t.colour << ", \"" << t.text << "\"}";
}

using TopicPage = std::vector<std::string>;  // up to 8 record lines

class HelpTest : public GameTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EnterGame("help"));
    Type("");
  }

  // Replaces the script and starts from a fresh state and screen.
  void Type(const std::string& script) {
    ASSERT_NO_FATAL_FAILURE(InstallScript(script));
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
};
