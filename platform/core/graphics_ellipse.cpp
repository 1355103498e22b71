// Elliptical arcs.
//
// Choices where the classic kit left room:
// - The outline is the midpoint ellipse of the two radii around the centre. An arc keeps the
//   outline pixels whose angle lies from stangle to endangle, both included, counted
//   counter-clockwise from 3 o'clock. The angle of a pixel is its parametric angle: the
//   angle it would have if the ellipse were stretched to a circle, so 45 degrees falls on
//   the diagonal of the bounding box whatever the radii.
// - An end angle below the start angle is taken one turn later (an arc from 270 to 90 runs
//   through 0); a span of 360 degrees or more is the whole ellipse.
// - A radius of 0 gives a line along the other axis (or a single pixel for both).
// - Arcs are drawn in the current colour, solid, replacing the pixels (the line style and
//   the write mode do not apply); thickness 3 adds the outlines of radii one less and one
//   more. The current position does not move.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/core/graphics_internal.h"

namespace gfx {

namespace {

using Offsets = std::vector<std::pair<int, int>>;

// The outline's offsets from the centre in the quadrant x >= 0, y >= 0 (y down).
void QuadrantOutline(int a, int b, Offsets& out) {
  if (a == 0 || b == 0) {
    for (int x = 0; x <= a; ++x) out.emplace_back(x, 0);
    for (int y = 0; y <= b; ++y) out.emplace_back(0, y);
    return;
  }
  const long long a2 = 1LL * a * a, b2 = 1LL * b * b;
  long long x = 0, y = b, px = 0, py = 2 * a2 * y;
  long long p = 4 * b2 - 4 * a2 * b + a2;  // decision values are kept times 4
  while (px < py) {
    out.emplace_back(int(x), int(y));
    ++x, px += 2 * b2;
    if (p < 0) {
      p += 4 * (b2 + px);
    } else {
      --y, py -= 2 * a2;
      p += 4 * (b2 + px - py);
    }
  }
  p = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - 4 * a2 * b2;
  while (y >= 0) {
    out.emplace_back(int(x), int(y));
    --y, py -= 2 * a2;
    if (p > 0) {
      p += 4 * (a2 - py);
    } else {
      ++x, px += 2 * b2;
      p += 4 * (a2 - py + px);
    }
  }
}

double AngleOf(int dx, int dy, int a, int b) {
  double deg = a > 0 && b > 0 ? std::atan2(double(-dy * a), double(dx * b)) * 180.0 / M_PI
                              : std::atan2(double(-dy), double(dx)) * 180.0 / M_PI;
  return deg < 0 ? deg + 360.0 : deg;
}

struct Arc {
  double start, span;  // start in 0..360, span in 0..360
  bool Covers(double angle) const {
    if (span >= 360.0) return true;
    double d = angle - start;
    if (d < -1e-9) d += 360.0;
    return d <= span + 1e-9;
  }
};

Arc NormalisedArc(int stangle, int endangle) {
  if (endangle - stangle >= 360) return {0.0, 360.0};
  int start = ((stangle % 360) + 360) % 360;
  int span = endangle - stangle;
  while (span < 0) span += 360;
  return {double(start), double(span)};
}

void ArcOffsets(int a, int b, const Arc& arc, Offsets& out) {
  Offsets quadrant;
  QuadrantOutline(a, b, quadrant);
  for (auto [x, y] : quadrant) {
    for (auto [mx, my] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
      if (arc.Covers(AngleOf(mx * x, my * y, a, b))) out.emplace_back(mx * x, my * y);
    }
  }
}

}  // namespace

void Ellipse(int x, int y, int stangle, int endangle, int xradius, int yradius) {
  if (xradius < 0 || yradius < 0) return;
  const Arc arc = NormalisedArc(stangle, endangle);
  Offsets offsets;
  ArcOffsets(xradius, yradius, arc, offsets);
  if (detail::St().line.thickness == kThickWidth) {
    if (xradius > 0 && yradius > 0) ArcOffsets(xradius - 1, yradius - 1, arc, offsets);
    ArcOffsets(xradius + 1, yradius + 1, arc, offsets);
  }
  std::sort(offsets.begin(), offsets.end());
  offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
  const ViewPort& v = detail::St().view;
  const detail::Rect clip = detail::DrawClip();
  for (auto [dx, dy] : offsets)
    detail::Plot(clip, v.x1 + x + dx, v.y1 + y + dy, detail::St().colour);
}

}  // namespace gfx
