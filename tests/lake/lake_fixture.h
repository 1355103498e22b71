// The lake tests' fixture: a fresh scratch directory as the current directory, the graphics
// kit, a headless harness typing a script of keys, every drawn text recorded, and small
// makers of lake files, translate tables and tile files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/random.h"
#include "platform/graphics.h"
#include "shell/game_state.h"
#include "tests/common/drawn_text.h"
#include "tests/common/game_fixture.h"

class LakeTest : public GameTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EnterGame("lake"));
    gfx::ClearDevice();
    gfx::SetColor(15);
    gs = GameState{};
    SetRandomSeed(1234);
    Type("");
  }

  // Replaces the script; keys arrive as a person types them while the game waits.
  void Type(const std::string& script) {
    ASSERT_NO_FATAL_FAILURE(InstallScript(script, [this](const std::string& name) {
      shots[name] = Page();
      return true;
    }));
    texts.clear();
    gfx::SetTextObserver(
        [this](std::string_view font, int x, int y, int colour, std::string_view text) {
          texts.push_back({std::string(font), x, y, colour, std::string(text)});
        });
  }

  std::uint64_t Now() const { return harness_->NowMs(); }

  static std::vector<std::uint8_t> Page() {
    const std::uint8_t* page = gfx::PagePixels(gfx::GetActivePage());
    return {page, page + gfx::kWidth * gfx::kHeight};
  }
  static int PixelOf(const std::vector<std::uint8_t>& page, int x, int y) {
    return page.at(static_cast<std::size_t>(y * gfx::kWidth + x));
  }

  const DrawnText* FindText(const std::string& text) const {
    for (const DrawnText& t : texts)
      if (t.text == text) return &t;
    return nullptr;
  }
  int CountText(const std::string& text) const {
    return static_cast<int>(std::count_if(texts.begin(), texts.end(),
                                          [&](const DrawnText& t) { return t.text == text; }));
  }

  // 30 rows of 75 `fill` characters, with the given texts written over the rows from
  // column 0 (row r of `rows` over map row r).
  static std::vector<std::string> MapRows(char fill, const std::vector<std::string>& rows = {}) {
    std::vector<std::string> map(kLakeRows, std::string(kLakeColumns, fill));
    for (std::size_t r = 0; r < rows.size(); ++r) map[r].replace(0, rows[r].size(), rows[r]);
    return map;
  }
  static void PutLake(const std::string& file, const std::string& name,
                      const std::vector<std::string>& rows) {
    std::string text = name + "\r\n12\r\n34\r\n";
    for (const std::string& row : rows) text += row + "\r\n";
    Put(file, text);
  }
  // "map.trn" giving character code 31 + k the tile k (every tile of 1..96 used once).
  static void PutIdentityTranslate() {
    std::string text;
    for (int k = 1; k <= 96; ++k)
      text += std::to_string(k) + " ; code " + std::to_string(31 + k) + "\r\n";
    Put("map.trn", text);
  }
  // A tile file of 118 tiles, tile k a 16 x 16 block in the colour given by `colourOf`.
  template <typename ColourOf>
  static void PutTiles(ColourOf colourOf, int count = 118) {
    std::string bytes;
    for (int k = 1; k <= count; ++k) {
      gfx::ClearDevice();
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) gfx::PutPixel(x, y, colourOf(k, x, y));
      gfx::Image image;
      gfx::GetImage(0, 0, 15, 15, image);
      image.resize(134, 0);
      bytes.append(image.begin(), image.end());
    }
    gfx::ClearDevice();
    Put("fwmap.pic", bytes);
  }

  std::map<std::string, std::vector<std::uint8_t>> shots;
  std::vector<DrawnText> texts;
};
