// A freshly initialised graphics kit for every test, and small ways to look at the page.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>

#include "platform/core/backend.h"
#include "platform/graphics.h"

// The close-dot fill pattern, eight rows of eight pixels; true where (x, y) is painted.
inline bool CloseDotBit(int x, int y) {
  constexpr std::uint8_t kCloseDot[8] = {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00};
  return kCloseDot[y & 7] >> (7 - (x & 7)) & 1;
}

class Gfx : public ::testing::Test {
 protected:
  void SetUp() override {
    backend::SetDisplayHooks({});
    gfx::SetTextObserver(nullptr);
    gfx::InitGraph(gfx::kEga, gfx::kEgaHiMode);
    ASSERT_EQ(gfx::GraphResult(), gfx::kGrOk);
  }

  // Screen pixel of the active page, whatever the viewport.
  static int At(int x, int y) { return gfx::PagePixels(gfx::GetActivePage())[y * gfx::kWidth + x]; }

  // The screen pixels that are not 0.
  static std::set<std::pair<int, int>> Lit() {
    std::set<std::pair<int, int>> lit;
    for (int y = 0; y < gfx::kHeight; ++y)
      for (int x = 0; x < gfx::kWidth; ++x)
        if (At(x, y)) lit.emplace(x, y);
    return lit;
  }

  struct Box {
    int x1 = gfx::kWidth, y1 = gfx::kHeight, x2 = -1, y2 = -1;
    bool Empty() const { return x2 < 0; }
  };
  // The smallest rectangle holding every pixel that is not 0.
  static Box LitBox() {
    Box b;
    for (auto [x, y] : Lit()) {
      b.x1 = std::min(b.x1, x), b.y1 = std::min(b.y1, y);
      b.x2 = std::max(b.x2, x), b.y2 = std::max(b.y2, y);
    }
    return b;
  }

  // Fills the active page with a pattern of every colour, so that modes show their effect.
  static void Scribble() {
    gfx::SetViewPort(0, 0, gfx::kWidth - 1, gfx::kHeight - 1, true);
    for (int y = 0; y < gfx::kHeight; ++y)
      for (int x = 0; x < gfx::kWidth; ++x) gfx::PutPixel(x, y, (x * 7 + y * 3 + x / 5) & 15);
  }
};
