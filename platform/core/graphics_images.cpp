// Images in the kit's get-image byte form.
//
// Layout: int16 width - 1 and int16 height - 1 (little-endian), then each row of the image
// top to bottom as four plane rows, planes 3, 2, 1, 0, each (width + 7) / 8 bytes with the
// leftmost pixel in bit 7; bits right of the width are 0. ImageSize adds the 2 bytes the kit
// reserves after the pixels; GetImage fills them with 0 and PutImage never needs them.
//
// Choices where the classic kit left room:
// - GetImage takes its corners in any order, relative to the viewport but not clipped to it;
//   pixels off the screen read as 0.
// - PutImage clips the image to the viewport (to the screen when the clip flag is off),
//   pixel by pixel, instead of refusing an image that does not fit.
// - A header stating a size of 0 (width - 1 or height - 1 of -1) draws nothing and succeeds;
//   a more negative size, or a buffer shorter than the stated pixels, draws nothing and
//   fails. An unknown operation is taken as copy.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "platform/core/graphics_internal.h"

namespace gfx {

namespace {

constexpr std::size_t kHeaderBytes = 4;
constexpr std::size_t kReservedBytes = 2;

int RowBytes(int width) {
  return (width + 7) / 8;
}

std::size_t PixelBytes(int width, int height) {
  return std::size_t(height) * 4 * RowBytes(width);
}

int ReadInt16(const std::uint8_t* p) {
  return std::int16_t(p[0] | p[1] << 8);
}

void WriteInt16(std::uint8_t* p, int v) {
  p[0] = std::uint8_t(v & 0xFF);
  p[1] = std::uint8_t(v >> 8 & 0xFF);
}

// Eight pixels travel together as the eight bytes of a 64-bit word, the leftmost pixel in
// the lowest-addressed byte.
std::uint64_t Load8(const std::uint8_t* p) {
  std::uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
void Store8(std::uint8_t* p, std::uint64_t v) {
  std::memcpy(p, &v, sizeof v);
}
constexpr std::uint64_t kLowBits = 0x0101010101010101ULL;

// Bit `plane` of eight pixels as one plane byte, the first pixel in bit 7.
std::uint8_t GatherPlane(std::uint64_t pixels, int plane) {
  return std::uint8_t(((pixels >> plane & kLowBits) * 0x8040201008040201ULL) >> 56);
}

// A plane byte spread out to eight pixels: bit 7 becomes bit 0 of the first pixel.
constexpr std::array<std::uint64_t, 256> kSpread = [] {
  std::array<std::uint64_t, 256> table{};
  for (int b = 0; b < 256; ++b)
    for (int k = 0; k < 8; ++k) table[b] |= std::uint64_t(b >> (7 - k) & 1) << (8 * k);
  return table;
}();

// Eight pixels of one image byte column of a row (its four plane rows).
std::uint64_t Unpack8(const std::uint8_t* row, int rowBytes, int byte) {
  return kSpread[row[3 * rowBytes + byte]] | kSpread[row[2 * rowBytes + byte]] << 1 |
         kSpread[row[rowBytes + byte]] << 2 | kSpread[row[byte]] << 3;
}

// Packs up to eight pixels of a screen row, starting at image column x0, into the four
// plane bytes of one image byte column. Pixels off the screen read as 0.
void PackByte(const std::uint8_t* screenRow, int left, int x0, int count, std::uint8_t* planes,
              int rowBytes) {
  const int sx = left + x0;
  std::uint64_t pixels = 0;
  if (count == 8 && sx >= 0 && sx + 8 <= kWidth) {
    pixels = Load8(screenRow + sx);
  } else {
    for (int k = 0; k < count; ++k)
      if (sx + k >= 0 && sx + k < kWidth) pixels |= std::uint64_t(screenRow[sx + k]) << (8 * k);
  }
  planes[3 * rowBytes] = GatherPlane(pixels, 0);
  planes[2 * rowBytes] = GatherPlane(pixels, 1);
  planes[rowBytes] = GatherPlane(pixels, 2);
  planes[0] = GatherPlane(pixels, 3);
}

// Draws image columns firstX..lastX of one image row (its four plane rows) from dst on,
// each pixel combined with what is there by combine (which works on eight pixels at once).
template <typename Combine>
void PutRow(const std::uint8_t* row, int rowBytes, int firstX, int lastX, std::uint8_t* dst,
            Combine combine) {
  int ix = firstX;
  while (ix <= lastX) {
    const int byte = ix >> 3;
    int k = ix & 7;
    const std::uint64_t source = Unpack8(row, rowBytes, byte);
    if (k == 0 && ix + 7 <= lastX) {
      Store8(dst, combine(Load8(dst), source));
      ix += 8;
      dst += 8;
      continue;
    }
    // A byte column cut by the clip: pixel by pixel.
    for (; k < 8 && ix <= lastX; ++k, ++ix, ++dst)
      *dst = std::uint8_t(combine(*dst, source >> (8 * k)) & 0xFF);
  }
}

// The part of an image inside the clip: image columns and rows, and where it lands.
struct Visible {
  int firstX, lastX, firstY, lastY;
  int left, top;  // screen pixel of the image's top left
};

template <typename Combine>
void PutRows(const std::uint8_t* pixels, int rowBytes, const Visible& v, Combine combine) {
  std::uint8_t* page = detail::Active();
  for (int iy = v.firstY; iy <= v.lastY; ++iy)
    PutRow(pixels + std::size_t(iy) * 4 * rowBytes, rowBytes, v.firstX, v.lastX,
           page + (v.top + iy) * kWidth + v.left + v.firstX, combine);
}

}  // namespace

unsigned ImageSize(int x1, int y1, int x2, int y2) {
  int width = std::abs(x2 - x1) + 1, height = std::abs(y2 - y1) + 1;
  return unsigned(kHeaderBytes + PixelBytes(width, height) + kReservedBytes);
}

void GetImage(int x1, int y1, int x2, int y2, Image& out) {
  const ViewPort& v = detail::St().view;
  int left = v.x1 + std::min(x1, x2), top = v.y1 + std::min(y1, y2);
  int width = std::abs(x2 - x1) + 1, height = std::abs(y2 - y1) + 1;
  int rowBytes = RowBytes(width);
  out.assign(ImageSize(x1, y1, x2, y2), 0);
  WriteInt16(&out[0], width - 1);
  WriteInt16(&out[2], height - 1);
  const std::uint8_t* page = detail::Active();
  for (int y = 0; y < height; ++y) {
    const int sy = top + y;
    if (sy < 0 || sy >= kHeight) continue;  // off the screen: the row stays 0
    std::uint8_t* row = &out[kHeaderBytes + std::size_t(y) * 4 * rowBytes];
    for (int byte = 0; byte < rowBytes; ++byte)
      PackByte(page + sy * kWidth, left, 8 * byte, std::min(8, width - 8 * byte), row + byte,
               rowBytes);
  }
}

bool PutImage(int x, int y, const std::uint8_t* image, std::size_t size, int op) {
  if (!image || size < kHeaderBytes) return false;
  int width = ReadInt16(image) + 1, height = ReadInt16(image + 2) + 1;
  if (width < 0 || height < 0) return false;
  if (size < kHeaderBytes + PixelBytes(width, height)) return false;
  const ViewPort& v = detail::St().view;
  const detail::Rect clip = detail::DrawClip();
  const int left = v.x1 + x, top = v.y1 + y;
  const Visible visible{std::max(0, clip.x1 - left),
                        std::min(width - 1, clip.x2 - left),
                        std::max(0, clip.y1 - top),
                        std::min(height - 1, clip.y2 - top),
                        left,
                        top};
  if (visible.firstX > visible.lastX || visible.firstY > visible.lastY) return true;
  const int rowBytes = RowBytes(width);
  const std::uint8_t* pixels = image + kHeaderBytes;
  auto put = [&](auto combine) { PutRows(pixels, rowBytes, visible, combine); };
  // Bytewise operations, so that eight pixels combine at once without carries.
  switch (op) {
    case kXorPut:
      put([](std::uint64_t d, std::uint64_t s) { return d ^ s; });
      break;
    case kOrPut:
      put([](std::uint64_t d, std::uint64_t s) { return d | s; });
      break;
    case kAndPut:
      put([](std::uint64_t d, std::uint64_t s) { return d & s; });
      break;
    case kNotPut:
      put([](std::uint64_t, std::uint64_t s) { return ~s & 0x0F0F0F0F0F0F0F0FULL; });
      break;
    default:
      put([](std::uint64_t, std::uint64_t s) { return s; });
      break;
  }
  return true;
}

}  // namespace gfx
