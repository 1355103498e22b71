// The fonts of the graphics kit, generated at build time by tools/fontconv from fonts that
// Debian ships (see CMakeLists.txt in this folder).
#pragma once

#include <cstdint>

namespace gfx::font {

// 8 x 8 bitmap font, indexed by character code: one byte per row, leftmost pixel in bit 7.
// Codes without a glyph are blank.
extern const std::uint8_t kBitmap8x8[256][8];

// Stroked font in Hershey units: x to the right of the glyph's centre line, y down.
struct StrokePoint {
  std::int8_t x, y;
  std::uint8_t move;  // 1 when the pen travels here lifted (a new stroke starts)
};
struct StrokeGlyph {
  std::int8_t left, right;  // the glyph's cell; its advance is right - left
  std::uint16_t first, count;
};
struct StrokeFontMetrics {
  int top, baseline, bottom;  // extremes over all glyphs, and the foot of the capitals
};

constexpr int kStrokeFirstCode = 32;
constexpr int kStrokeGlyphs = 95;  // codes 32..126
extern const StrokeFontMetrics kTriplexMetrics;
extern const StrokePoint kTriplexPoints[];
extern const StrokeGlyph kTriplexGlyphs[kStrokeGlyphs];

}  // namespace gfx::font
