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
#include <cstdlib>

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

int ScreenPixel(int sx, int sy) {
  if (sx < 0 || sy < 0 || sx >= kWidth || sy >= kHeight) return 0;
  return detail::Active()[sy * kWidth + sx];
}

// Colour of pixel x of one image row (its four plane rows).
int RowPixel(const std::uint8_t* row, int rowBytes, int x) {
  int byte = x >> 3, bit = 7 - (x & 7), colour = 0;
  for (int plane = 0; plane < 4; ++plane) {
    colour |= (row[(3 - plane) * rowBytes + byte] >> bit & 1) << plane;
  }
  return colour;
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
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = &out[kHeaderBytes + std::size_t(y) * 4 * rowBytes];
    for (int x = 0; x < width; ++x) {
      int colour = ScreenPixel(left + x, top + y);
      for (int plane = 0; plane < 4; ++plane) {
        if (colour >> plane & 1) row[(3 - plane) * rowBytes + (x >> 3)] |= 0x80 >> (x & 7);
      }
    }
  }
}

bool PutImage(int x, int y, const std::uint8_t* image, std::size_t size, int op) {
  if (!image || size < kHeaderBytes) return false;
  int width = ReadInt16(image) + 1, height = ReadInt16(image + 2) + 1;
  if (width < 0 || height < 0) return false;
  if (size < kHeaderBytes + PixelBytes(width, height)) return false;
  const ViewPort& v = detail::St().view;
  const detail::Rect clip = detail::DrawClip();
  int left = v.x1 + x, top = v.y1 + y;
  int firstX = std::max(0, clip.x1 - left), lastX = std::min(width - 1, clip.x2 - left);
  int firstY = std::max(0, clip.y1 - top), lastY = std::min(height - 1, clip.y2 - top);
  int rowBytes = RowBytes(width);
  for (int iy = firstY; iy <= lastY; ++iy) {
    const std::uint8_t* row = image + kHeaderBytes + std::size_t(iy) * 4 * rowBytes;
    std::uint8_t* dst = detail::Active() + (top + iy) * kWidth + left;
    for (int ix = firstX; ix <= lastX; ++ix) {
      dst[ix] = detail::Combine(dst[ix], std::uint8_t(RowPixel(row, rowBytes, ix)), op);
    }
  }
  return true;
}

}  // namespace gfx
