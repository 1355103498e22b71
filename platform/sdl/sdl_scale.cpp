// The page scaled to the window on the processor, for renderers without a graphics card.
//
// The result is what the card draws: the page blown up by whole factors with nearest pixels,
// then that picture sampled smoothly (bilinear, at pixel centres) at the window's size. Each
// page row is blended across once and kept, and most window rows copy a kept row whole, so
// a frame costs little more than writing the window's pixels once.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/graphics.h"
#include "sdl_internal.h"

namespace sdlfw {
namespace {

// One output position along an axis: the two page positions it lies between, and the
// weight of the second (0..256).
struct Tap {
  int first, second;
  unsigned weight;
};

// Output positions 0..outSize-1 over a page axis of pageSize pixels blown up `factor` times.
std::vector<Tap> Taps(int outSize, int pageSize, int factor) {
  std::vector<Tap> taps(static_cast<std::size_t>(outSize));
  const long long scaled = static_cast<long long>(pageSize) * factor;
  for (int o = 0; o < outSize; ++o) {
    // The centre of output pixel o in blown-up pixels, in 1/256ths, less half a pixel.
    const long long pos256 = ((2LL * o + 1) * scaled * 256) / (2LL * outSize) - 128;
    const long long clamped = std::clamp<long long>(pos256, 0, (scaled - 1) * 256);
    const long long a = clamped / 256, b = std::min(a + 1, scaled - 1);
    taps[static_cast<std::size_t>(o)] = {static_cast<int>(a / factor), static_cast<int>(b / factor),
                                         static_cast<unsigned>(clamped % 256)};
  }
  return taps;
}

std::uint32_t Blend(std::uint32_t a, std::uint32_t b, unsigned w) {
  if (w == 0 || a == b) return a;
  const std::uint32_t rb = (((a & 0xFF00FFu) * (256 - w) + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
  const std::uint32_t g = (((a & 0x00FF00u) * (256 - w) + (b & 0x00FF00u) * w) >> 8) & 0x00FF00u;
  return 0xFF000000u | rb | g;
}

}  // namespace

void ScalePage(const std::uint8_t* page, const std::uint32_t (&palette)[16], int kx, int ky,
               std::uint32_t* out, int pitchPixels, int w, int h) {
  const std::vector<Tap> cols = Taps(w, gfx::kWidth, kx);
  const std::vector<Tap> rows = Taps(h, gfx::kHeight, ky);
  // Page rows blended across to the window's width, the two most recent kept.
  std::vector<std::uint32_t> kept[2] = {std::vector<std::uint32_t>(static_cast<std::size_t>(w)),
                                        std::vector<std::uint32_t>(static_cast<std::size_t>(w))};
  int keptRow[2] = {-1, -1};
  auto across = [&](int r) -> const std::uint32_t* {
    for (int k = 0; k < 2; ++k)
      if (keptRow[k] == r) return kept[k].data();
    const int k = keptRow[0] < keptRow[1] ? 0 : 1;  // the rows only move down
    const std::uint8_t* src = page + r * gfx::kWidth;
    std::uint32_t* dst = kept[k].data();
    for (int x = 0; x < w; ++x) {
      const Tap& t = cols[static_cast<std::size_t>(x)];
      dst[x] = Blend(palette[src[t.first] & 15], palette[src[t.second] & 15], t.weight);
    }
    keptRow[k] = r;
    return dst;
  };
  for (int y = 0; y < h; ++y) {
    const Tap& t = rows[static_cast<std::size_t>(y)];
    std::uint32_t* dst = out + static_cast<std::ptrdiff_t>(y) * pitchPixels;
    const std::uint32_t* upper = across(t.first);
    if (t.first == t.second || t.weight == 0) {
      std::memcpy(dst, upper, static_cast<std::size_t>(w) * sizeof(std::uint32_t));
      continue;
    }
    const std::uint32_t* lower = across(t.second);
    upper = across(t.first);  // still kept: only two rows are ever in use
    for (int x = 0; x < w; ++x) dst[x] = Blend(upper[x], lower[x], t.weight);
  }
}

}  // namespace sdlfw
