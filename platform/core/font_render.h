// Drawing and measuring text in the kit's two fonts (used by graphics_text.cpp).
#pragma once

#include <string_view>

#include "platform/core/graphics_internal.h"

namespace gfx::font {

// The box a text occupies on the screen: its top left corner, its length along the text and
// its thickness across it. Vertical text runs upwards, its glyphs turned a quarter turn
// counter-clockwise, so its box is thickness wide and length tall.
struct TextBox {
  int left, top, length, thickness;
  bool vertical;
  // Screen pixel of point u along the text and v down across it.
  int ScreenX(int u, int v) const { return vertical ? left + v : left + u; }
  int ScreenY(int u, int v) const { return vertical ? top + length - 1 - u : top + v; }
};

int BitmapWidth(std::string_view text, int size);
int BitmapHeight(int size);
// wholeCells: a character cell that does not fit the clip rectangle entirely is left out.
void DrawBitmapText(const TextBox& box, std::string_view text, int size, int colour,
                    const detail::Rect& clip, bool wholeCells);

int StrokeWidth(std::string_view text, int size);
int StrokeHeight(int size);
void DrawStrokeText(const TextBox& box, std::string_view text, int size, int colour,
                    const detail::Rect& clip);

}  // namespace gfx::font
