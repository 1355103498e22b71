// Lines, the current position, rectangles and bars.
//
// Choices where the classic kit left room:
// - A line's pixels are those of Bresenham's walk from its first end to its second, both
//   ends included. The line pattern starts afresh at the first end of every line (and of
//   every side of a rectangle), bit 15 for the first pixel, then bit 14 and so on.
// - A thick line (3) is three parallel lines: offset by one pixel up and down when the line
//   is wider than tall, left and right otherwise. Each carries the same pattern.
// - Lines and rectangles combine with the screen by the write mode (copy or XOR, and also
//   OR, AND and NOT). A rectangle's pixels are collected first so that its corners, shared
//   by two sides, are drawn once: a rectangle drawn twice in XOR mode leaves no trace.
// - LineTo moves the current position to its end point; Line leaves it where it was.
// - Bar fills corners given in any order; it ignores the write mode and draws no outline.
// - Fill patterns are aligned to the screen, not to the viewport: pattern row y & 7 and
//   bit 7 - (x & 7) of screen pixel (x, y).
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/core/graphics_internal.h"

namespace gfx {

using detail::St;

namespace {

// Calls plot(x, y) for every pixel of the line in the given line style.
template <typename Plot>
void StyledLine(const detail::LineSettings& line, int x1, int y1, int x2, int y2, Plot&& plot) {
  int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  bool wide = dx >= -dy;
  int half = line.thickness == kThickWidth ? 1 : 0;
  int err = dx + dy;
  for (int i = 0;; ++i) {
    if (line.pattern >> (15 - (i & 15)) & 1) {
      for (int k = -half; k <= half; ++k) plot(wide ? x1 : x1 + k, wide ? y1 + k : y1);
    }
    if (x1 == x2 && y1 == y2) break;
    int e2 = 2 * err;
    if (e2 >= dy) err += dy, x1 += sx;
    if (e2 <= dx) err += dx, y1 += sy;
  }
}

template <typename Plot>
void StyledLine(int x1, int y1, int x2, int y2, Plot&& plot) {
  StyledLine(St().line, x1, y1, x2, y2, plot);
}

// Draws a line given in screen coordinates with the write mode.
void ScreenLine(int x1, int y1, int x2, int y2) {
  const detail::Rect clip = detail::DrawClip();
  const int colour = St().colour, mode = St().writeMode;
  StyledLine(x1, y1, x2, y2, [&](int x, int y) { detail::Plot(clip, x, y, colour, mode); });
}

}  // namespace

void detail::SolidLine(const Rect& clip, int x1, int y1, int x2, int y2, int colour) {
  StyledLine(LineSettings{}, x1, y1, x2, y2, [&](int x, int y) { Plot(clip, x, y, colour); });
}

void Line(int x1, int y1, int x2, int y2) {
  const ViewPort& v = St().view;
  ScreenLine(v.x1 + x1, v.y1 + y1, v.x1 + x2, v.y1 + y2);
}

void MoveTo(int x, int y) {
  St().cpX = x;
  St().cpY = y;
}

void LineTo(int x, int y) {
  Line(St().cpX, St().cpY, x, y);
  MoveTo(x, y);
}

int GetX() {
  return St().cpX;
}
int GetY() {
  return St().cpY;
}

void Rectangle(int x1, int y1, int x2, int y2) {
  const ViewPort& v = St().view;
  x1 += v.x1, x2 += v.x1, y1 += v.y1, y2 += v.y1;
  std::vector<std::pair<int, int>> pixels;
  auto collect = [&](int x, int y) { pixels.emplace_back(x, y); };
  StyledLine(x1, y1, x2, y1, collect);
  StyledLine(x2, y1, x2, y2, collect);
  StyledLine(x2, y2, x1, y2, collect);
  StyledLine(x1, y2, x1, y1, collect);
  std::sort(pixels.begin(), pixels.end());
  pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
  const detail::Rect clip = detail::DrawClip();
  for (auto [x, y] : pixels) detail::Plot(clip, x, y, St().colour, St().writeMode);
}

void Bar(int x1, int y1, int x2, int y2) {
  const ViewPort& v = St().view;
  const detail::Rect clip = detail::DrawClip();
  int left = std::max(v.x1 + std::min(x1, x2), clip.x1);
  int right = std::min(v.x1 + std::max(x1, x2), clip.x2);
  int top = std::max(v.y1 + std::min(y1, y2), clip.y1);
  int bottom = std::min(v.y1 + std::max(y1, y2), clip.y2);
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) detail::PlotFill(clip, x, y);
}

}  // namespace gfx
