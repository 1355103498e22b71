// The graphics kit's state, shared by the graphics_*.cpp files of this folder only.
#pragma once

#include <array>
#include <cstdint>

#include "platform/core/backend.h"
#include "platform/graphics.h"

namespace gfx::detail {

using Page = std::array<std::uint8_t, kWidth * kHeight>;

struct TextStyle {
  int font = kDefaultFont;
  int direction = kHorizDir;
  int size = 1;
  int horiz = kLeftText;
  int vert = kTopText;
};

struct LineSettings {
  int style = kSolidLn;
  std::uint16_t pattern = 0xFFFF;
  int thickness = kNormWidth;
};

struct State {
  bool active = false;
  int result = kGrOk;
  std::array<Page, kPages> pages{};
  std::uint64_t revision = 0;  // moves on whenever a page may have been drawn on
  int activePage = 0;
  int visualPage = 0;
  ViewPort view;
  int colour = 15;
  int fillPattern = kSolidFill;
  int fillColour = 15;
  LineSettings line;
  int writeMode = kCopyPut;
  int cpX = 0, cpY = 0;
  TextStyle text;
  TextObserver observer;
  backend::DisplayHooks hooks;
};

State& St();
void ResetDrawingState();  // everything but the pages, the hooks and the observer

inline std::uint8_t* Active() {
  State& s = St();
  ++s.revision;
  return s.pages[s.activePage].data();
}

// A rectangle in screen pixels, corners inclusive.
struct Rect {
  int x1, y1, x2, y2;
  bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};
// Where drawing may land: the viewport when its clip flag is set, otherwise the screen.
Rect DrawClip();
// The viewport itself, cut to the screen (flood fill always stays inside it).
Rect ViewRect();

inline std::uint8_t Combine(std::uint8_t dst, std::uint8_t src, int op) {
  switch (op) {
    case kXorPut:
      return dst ^ src;
    case kOrPut:
      return dst | src;
    case kAndPut:
      return dst & src;
    case kNotPut:
      return ~src & 15;
    default:
      return src;
  }
}

// Sets one screen pixel when it lies inside clip, combined with what is there by op.
inline void Plot(const Rect& clip, int sx, int sy, int colour, int op = kCopyPut) {
  if (!clip.Contains(sx, sy)) return;
  std::uint8_t& px = Active()[sy * kWidth + sx];
  px = Combine(px, static_cast<std::uint8_t>(colour & 15), op);
}

// The eight rows of a fill pattern, leftmost pixel in bit 7.
const std::uint8_t* FillRows(int pattern);
// Paints the screen pixel with the fill style: pattern bits in the fill colour, the others
// in the background colour 0.
inline void PlotFill(const Rect& clip, int sx, int sy) {
  const State& s = St();
  bool on = FillRows(s.fillPattern)[sy & 7] >> (7 - (sx & 7)) & 1;
  Plot(clip, sx, sy, on ? s.fillColour : 0);
}

// A solid line of thickness 1 between screen points, replacing the pixels inside clip.
void SolidLine(const Rect& clip, int x1, int y1, int x2, int y2, int colour);

}  // namespace gfx::detail
