// Flood fill.
//
// Choices where the classic kit left room:
// - The region is 4-connected: it spreads left, right, up and down, never diagonally, so a
//   diagonal line of the border colour holds it.
// - The region is found completely before any pixel is painted, and it never leaves the
//   viewport, whatever the clip flag. Seeding on a border pixel, or outside the viewport,
//   paints nothing.
// - The region is painted with the fill style: pattern bits in the fill colour, the others
//   in the background colour 0. The current position does not move.
#include <utility>
#include <vector>

#include "platform/core/graphics_internal.h"

namespace gfx {

namespace {

// Marks the pixels of the region around the seed in a mask over the rectangle r.
class RegionFinder {
 public:
  RegionFinder(const detail::Rect& r, int border)
      : r_(r), w_(r.x2 - r.x1 + 1), border_(border), mask_(w_ * (r.y2 - r.y1 + 1), 0) {}

  void Find(int sx, int sy) {
    std::vector<std::pair<int, int>> seeds{{sx, sy}};
    while (!seeds.empty()) {
      auto [x, y] = seeds.back();
      seeds.pop_back();
      if (!Open(x, y)) continue;
      int left = x, right = x;
      while (left > r_.x1 && Open(left - 1, y)) --left;
      while (right < r_.x2 && Open(right + 1, y)) ++right;
      for (int i = left; i <= right; ++i) Mark(i, y);
      if (y > r_.y1) SeedRuns(left, right, y - 1, seeds);
      if (y < r_.y2) SeedRuns(left, right, y + 1, seeds);
    }
  }

  bool Marked(int x, int y) const { return mask_[Index(x, y)] != 0; }

 private:
  int Index(int x, int y) const { return (y - r_.y1) * w_ + (x - r_.x1); }
  bool Open(int x, int y) const {
    return !mask_[Index(x, y)] && detail::Active()[y * kWidth + x] != border_;
  }
  void Mark(int x, int y) { mask_[Index(x, y)] = 1; }

  // One seed for every run of open pixels of row y between left and right.
  void SeedRuns(int left, int right, int y, std::vector<std::pair<int, int>>& seeds) const {
    bool inRun = false;
    for (int x = left; x <= right; ++x) {
      bool open = Open(x, y);
      if (open && !inRun) seeds.emplace_back(x, y);
      inRun = open;
    }
  }

  detail::Rect r_;
  int w_;
  int border_;
  std::vector<std::uint8_t> mask_;
};

}  // namespace

void FloodFill(int x, int y, int border) {
  const ViewPort& v = detail::St().view;
  const detail::Rect r = detail::ViewRect();
  int sx = v.x1 + x, sy = v.y1 + y;
  if (!r.Contains(sx, sy)) return;
  RegionFinder region(r, border & 15);
  region.Find(sx, sy);
  for (int py = r.y1; py <= r.y2; ++py)
    for (int px = r.x1; px <= r.x2; ++px)
      if (region.Marked(px, py)) detail::PlotFill(r, px, py);
}

}  // namespace gfx
