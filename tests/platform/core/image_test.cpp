// Images in the get-image byte form, and the put-image operations.
#include <cstdint>
#include <vector>

#include "tests/platform/core/gfx_fixture.h"

using namespace gfx;

namespace {

// A 16 x 16 image written by hand: pixel (x, y) has colour (x + y) & 15.
Image HandMadeTile() {
  Image img(134, 0);
  img[0] = 15, img[2] = 15;  // width - 1, height - 1
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      int colour = (x + y) & 15;
      for (int plane = 0; plane < 4; ++plane)
        if (colour >> plane & 1) img[4 + y * 8 + (3 - plane) * 2 + x / 8] |= 0x80 >> (x % 8);
    }
  return img;
}

std::vector<std::uint8_t> Snapshot() {
  return {PagePixels(GetActivePage()), PagePixels(GetActivePage()) + kWidth * kHeight};
}

}  // namespace

TEST_F(Gfx, ImageSizeCountsHeaderPlaneRowsAndTheTwoReservedBytes) {
  EXPECT_EQ(ImageSize(0, 0, 15, 15), 134u);
  EXPECT_EQ(ImageSize(15, 15, 0, 0), 134u);
  EXPECT_EQ(ImageSize(0, 0, 8, 0), 4u + 1 * 4 * 2 + 2);
  EXPECT_EQ(ImageSize(0, 0, 527, 319), 4u + 320 * 4 * 66 + 2);
}

TEST_F(Gfx, HandMadeTileDrawsItsColoursAndReadsBackByteForByte) {
  const Image tile = HandMadeTile();
  SetViewPort(100, 100, 300, 300, true);
  ASSERT_TRUE(PutImage(16, 32, tile, kCopyPut));
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) ASSERT_EQ(At(116 + x, 132 + y), (x + y) & 15) << x << "," << y;
  Image back;
  GetImage(16, 32, 31, 47, back);
  EXPECT_EQ(back, tile);
}

TEST_F(Gfx, RoundTripOfAnOddWidthKeepsThePaddingBitsClear) {
  Scribble();
  Image img;
  GetImage(3, 5, 15, 9, img);  // 13 x 5: two bytes a plane row, three bits of padding
  ASSERT_EQ(img.size(), ImageSize(3, 5, 15, 9));
  EXPECT_EQ(img[0] | img[1] << 8, 12);
  EXPECT_EQ(img[2] | img[3] << 8, 4);
  for (std::size_t row = 0; row < 5 * 4; ++row) EXPECT_EQ(img[4 + row * 2 + 1] & 0x07, 0);
  ClearDevice();
  ASSERT_TRUE(PutImage(200, 100, img, kCopyPut));
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 13; ++x) {
      int sx = x + 3, sy = y + 5;
      ASSERT_EQ(At(200 + x, 100 + y), (sx * 7 + sy * 3 + sx / 5) & 15);
    }
  EXPECT_EQ(At(213, 100), 0);
}

TEST_F(Gfx, PutImageOperationsCombineWithTheScreen) {
  const Image tile = HandMadeTile();
  struct Case {
    int op;
    int (*result)(int screen, int image);
  };
  const Case cases[] = {
      {kCopyPut, [](int, int i) { return i; }},      {kXorPut, [](int s, int i) { return s ^ i; }},
      {kOrPut, [](int s, int i) { return s | i; }},  {kAndPut, [](int s, int i) { return s & i; }},
      {kNotPut, [](int, int i) { return ~i & 15; }},
  };
  for (const Case& c : cases) {
    Scribble();
    auto before = Snapshot();
    ASSERT_TRUE(PutImage(40, 60, tile, c.op));
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        int screen = before[(60 + y) * kWidth + 40 + x];
        ASSERT_EQ(At(40 + x, 60 + y), c.result(screen, (x + y) & 15)) << c.op;
      }
  }
}

TEST_F(Gfx, XorTwiceRestoresAndOrTwiceChangesNothingMore) {
  const Image tile = HandMadeTile();
  Scribble();
  auto before = Snapshot();
  PutImage(33, 17, tile, kXorPut);
  EXPECT_NE(Snapshot(), before);
  PutImage(33, 17, tile, kXorPut);
  EXPECT_EQ(Snapshot(), before);
  PutImage(33, 17, tile, kOrPut);
  auto once = Snapshot();
  PutImage(33, 17, tile, kOrPut);
  EXPECT_EQ(Snapshot(), once);
}

TEST_F(Gfx, PutImageIsClippedToTheViewport) {
  const Image tile = HandMadeTile();
  SetViewPort(100, 100, 107, 107, true);
  PutImage(-4, -4, tile, kCopyPut);  // only the tile's pixels 4..11 fall inside
  Box b = LitBox();
  EXPECT_EQ(b.x1, 100);
  EXPECT_EQ(b.y1, 100);
  EXPECT_EQ(b.x2, 107);
  EXPECT_EQ(b.y2, 107);
  EXPECT_EQ(At(100, 101), (4 + 5) & 15);
  SetViewPort(0, 0, kWidth - 1, kHeight - 1, false);
  PutImage(kWidth - 8, kHeight - 8, tile, kCopyPut);  // off the screen's corner: cut there
  EXPECT_EQ(At(kWidth - 1, kHeight - 1), (7 + 7) & 15);
}

TEST_F(Gfx, PutImageRefusesABufferShorterThanItsStatedSize) {
  Image tile = HandMadeTile();
  EXPECT_FALSE(PutImage(0, 0, tile.data(), 131, kCopyPut));
  EXPECT_FALSE(PutImage(0, 0, tile.data(), 3, kCopyPut));
  EXPECT_TRUE(LitBox().Empty());
  EXPECT_TRUE(PutImage(0, 0, tile.data(), 132, kCopyPut)) << "the 2 reserved bytes are optional";
}

TEST_F(Gfx, FullWindowBlitRoundTrips) {
  Scribble();
  Image window;
  GetImage(112, 16, 639, 335, window);
  ClearDevice();
  for (int i = 0; i < 50; ++i) PutImage(112, 16, window, kCopyPut);
  Image back;
  GetImage(112, 16, 639, 335, back);
  EXPECT_EQ(back, window);
}
