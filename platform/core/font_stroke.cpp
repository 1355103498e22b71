// The stroked Triplex font, drawn as lines of thickness 1 from the Hershey glyphs.
//
// Scale: size n draws n * 7 / 32 pixels per font unit, computed in integers and rounded, so
// size 4 advances about 16 pixels a character ("The Basics of Bass Fishing" is 410 pixels
// long) and the other sizes grow in proportion. The text box runs from the highest to the
// lowest point of any glyph, so TextHeight is 7 * n + 1 pixels.
//
// Codes without a glyph (below 32, above 126) advance as a blank.
#include "platform/core/font_data.h"
#include "platform/core/font_render.h"

namespace gfx::font {

namespace {

int RoundDiv(long long n, long long d) {
  return int(n >= 0 ? (n + d / 2) / d : -((-n + d / 2) / d));
}
int ToPixels(int units, int size) {
  return RoundDiv(1LL * units * 7 * size, 32);
}

const StrokeGlyph& GlyphOf(char c) {
  int code = static_cast<unsigned char>(c);
  bool known = code >= kStrokeFirstCode && code < kStrokeFirstCode + kStrokeGlyphs;
  return kTriplexGlyphs[known ? code - kStrokeFirstCode : 0];  // glyph 0 is the blank
}

int Advance(const StrokeGlyph& g) {
  return g.right - g.left;
}

void DrawGlyph(const TextBox& box, const StrokeGlyph& g, int penUnits, int size, int colour,
               const detail::Rect& clip) {
  const int top = kTriplexMetrics.top;
  int lastX = 0, lastY = 0;
  for (int k = 0; k < g.count; ++k) {
    const StrokePoint& p = kTriplexPoints[g.first + k];
    int u = ToPixels(penUnits + p.x - g.left, size), v = ToPixels(p.y - top, size);
    int x = box.ScreenX(u, v), y = box.ScreenY(u, v);
    if (!p.move) detail::SolidLine(clip, lastX, lastY, x, y, colour);
    lastX = x, lastY = y;
  }
}

}  // namespace

int StrokeWidth(std::string_view text, int size) {
  int units = 0;
  for (char c : text) units += Advance(GlyphOf(c));
  return ToPixels(units, size);
}

int StrokeHeight(int size) {
  return ToPixels(kTriplexMetrics.bottom - kTriplexMetrics.top, size) + 1;
}

void DrawStrokeText(const TextBox& box, std::string_view text, int size, int colour,
                    const detail::Rect& clip) {
  int pen = 0;
  for (char c : text) {
    const StrokeGlyph& g = GlyphOf(c);
    DrawGlyph(box, g, pen, size, colour, clip);
    pen += Advance(g);
  }
}

}  // namespace gfx::font
