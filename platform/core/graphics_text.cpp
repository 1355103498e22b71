// Text: style, justification, drawing, measuring and the text observer.
//
// Choices where the classic kit left room:
// - Justification places the text's box (TextWidth long, TextHeight thick): left puts its
//   first column at x, centre at x - width / 2, right at x - width (the text ends just
//   left of x); top puts its first row at y, centre at y - height / 2, bottom at y - height.
//   The default font's box is its 8 x 8 cells; Triplex's is described in font_stroke.cpp.
// - Vertical text runs upwards from the bottom of its box, glyphs turned a quarter turn
//   counter-clockwise; horizontal justification then places the box across x (its
//   thickness) and vertical justification along y (its length).
// - In the default font, with the clip flag set, a character whose cell does not fit the
//   viewport entirely is not drawn at all (as the classic kit does); without the flag it is
//   cut at the screen's edge. Triplex strokes are cut pixel by pixel.
// - Text is drawn in the current colour, replacing pixels; the write mode does not apply.
// - OutText moves the current position by the text's width only for horizontal,
//   left-justified text; otherwise it stays.
// - Every text is reported where it was asked for (the x, y given, before justification).
// - A font other than the two, a direction other than 0 or 1, or a justification out of
//   range is refused with kGrError; sizes are held to 1..10.
#include <algorithm>
#include <utility>

#include "platform/core/font_render.h"
#include "platform/core/graphics_internal.h"

namespace gfx {

using detail::St;

namespace {

bool Stroked() {
  return St().text.font == kTriplexFont;
}

int Offset(int justify, int extent) {
  return justify == kCenterText ? extent / 2 : justify == kRightText ? extent : 0;
}

// Vertical justification counts bottom as 0 and top as 2; turn it into an offset too.
int VerticalOffset(int justify, int extent) {
  return justify == kVCenterText ? extent / 2 : justify == kBottomText ? extent : 0;
}

font::TextBox BoxAt(int x, int y, std::string_view text) {
  const detail::TextStyle& t = St().text;
  const ViewPort& v = St().view;
  int length = TextWidth(text), thickness = TextHeight(text);
  font::TextBox box{v.x1 + x, v.y1 + y, length, thickness, t.direction == kVertDir};
  if (box.vertical) {
    box.left -= Offset(t.horiz, thickness);
    box.top -= VerticalOffset(t.vert, length);
  } else {
    box.left -= Offset(t.horiz, length);
    box.top -= VerticalOffset(t.vert, thickness);
  }
  return box;
}

}  // namespace

void SetTextStyle(int font, int direction, int size) {
  if ((font != kDefaultFont && font != kTriplexFont) ||
      (direction != kHorizDir && direction != kVertDir)) {
    St().result = kGrError;
    return;
  }
  St().text.font = font;
  St().text.direction = direction;
  St().text.size = std::clamp(size, 1, 10);
}

void SetTextJustify(int horiz, int vert) {
  if (horiz < kLeftText || horiz > kRightText || vert < kBottomText || vert > kTopText) {
    St().result = kGrError;
    return;
  }
  St().text.horiz = horiz;
  St().text.vert = vert;
}

void OutTextXY(int x, int y, std::string_view text) {
  ReportText(Stroked() ? "triplex" : "default", x, y, St().colour, text);
  const font::TextBox box = BoxAt(x, y, text);
  const int size = St().text.size, colour = St().colour;
  if (Stroked()) {
    font::DrawStrokeText(box, text, size, colour, detail::DrawClip());
  } else {
    font::DrawBitmapText(box, text, size, colour, detail::DrawClip(), St().view.clip);
  }
}

void OutText(std::string_view text) {
  OutTextXY(St().cpX, St().cpY, text);
  const detail::TextStyle& t = St().text;
  if (t.direction == kHorizDir && t.horiz == kLeftText) St().cpX += TextWidth(text);
}

int TextWidth(std::string_view text) {
  return Stroked() ? font::StrokeWidth(text, St().text.size)
                   : font::BitmapWidth(text, St().text.size);
}

int TextHeight(std::string_view) {
  return Stroked() ? font::StrokeHeight(St().text.size) : font::BitmapHeight(St().text.size);
}

void SetTextObserver(TextObserver observer) {
  St().observer = std::move(observer);
}

void ReportText(std::string_view font, int x, int y, int colour, std::string_view text) {
  const detail::State& s = St();
  if (s.observer) s.observer(font, s.view.x1 + x, s.view.y1 + y, colour, text);
}

}  // namespace gfx
