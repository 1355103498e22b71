// Scaling the page on the processor for the software renderer: whole multiples give sharp
// blocks, other sizes blend only across the edges of those blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/graphics.h"
#include "platform/sdl/sdl_internal.h"

namespace {

constexpr std::uint32_t kPalette[16] = {
    0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA, 0xFFAA5500, 0xFFAAAAAA,
    0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF, 0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF,
};

std::vector<std::uint8_t> PatternPage() {
  std::vector<std::uint8_t> page(gfx::kWidth * gfx::kHeight);
  for (int y = 0; y < gfx::kHeight; ++y)
    for (int x = 0; x < gfx::kWidth; ++x) page[y * gfx::kWidth + x] = (x * 7 + y * 3) % 16;
  return page;
}

struct Size {
  int kx, ky, w, h;
};

// At whole multiples the smooth pass samples every blown-up pixel at its centre: nothing
// is blended, and a pitch wider than the picture leaves the rest of each row alone.
class WholeMultiples : public ::testing::TestWithParam<Size> {};

TEST_P(WholeMultiples, GiveSharpBlocks) {
  const Size s = GetParam();
  const std::vector<std::uint8_t> page = PatternPage();
  const int pitch = s.w + 3;
  std::vector<std::uint32_t> out(static_cast<std::size_t>(pitch) * s.h, 0x12345678);
  sdlfw::ScalePage(page.data(), kPalette, s.kx, s.ky, out.data(), pitch, s.w, s.h);
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < pitch; ++x) {
      const std::uint32_t got = out[static_cast<std::size_t>(y) * pitch + x];
      if (x >= s.w) {
        ASSERT_EQ(got, 0x12345678u) << x << "," << y;
      } else {
        ASSERT_EQ(got, kPalette[page[(y / s.ky) * gfx::kWidth + x / s.kx]]) << x << "," << y;
      }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, WholeMultiples,
                         ::testing::Values(Size{1, 1, 640, 350}, Size{2, 3, 1280, 1050},
                                           Size{3, 2, 1920, 700}));

// Between whole multiples (the default 1280 x 960 window: blown up 2 x 3, then reduced), a
// page of rows alternately of two colours gives rows of one colour each, every one of them
// one of the two or a blend that lies between them.
TEST(ScalePage, BlendsOnlyBetweenNeighbouringBlocks) {
  std::vector<std::uint8_t> page(gfx::kWidth * gfx::kHeight);
  for (int y = 0; y < gfx::kHeight; ++y)
    for (int x = 0; x < gfx::kWidth; ++x) page[y * gfx::kWidth + x] = y % 2 ? 14 : 1;
  const int w = 1280, h = 960;
  std::vector<std::uint32_t> out(static_cast<std::size_t>(w) * h);
  sdlfw::ScalePage(page.data(), kPalette, 2, 3, out.data(), w, w, h);
  int blended = 0;
  for (int y = 0; y < h; ++y) {
    const std::uint32_t first = out[static_cast<std::size_t>(y) * w];
    for (int x = 1; x < w; ++x) ASSERT_EQ(out[static_cast<std::size_t>(y) * w + x], first) << y;
    if (first == kPalette[1] || first == kPalette[14]) continue;
    ++blended;
    for (int shift : {0, 8, 16}) {
      const unsigned c = first >> shift & 0xFF, a = kPalette[1] >> shift & 0xFF,
                     b = kPalette[14] >> shift & 0xFF;
      EXPECT_GE(c, std::min(a, b)) << y;
      EXPECT_LE(c, std::max(a, b)) << y;
    }
  }
  EXPECT_GT(blended, 0);      // the edges are smoothed, not cut
  EXPECT_LT(blended, h / 2);  // but most rows stay sharp
}

}  // namespace
