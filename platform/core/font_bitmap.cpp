// The 8 x 8 bitmap font: cells of 8 x 8 pixels, each pixel size x size at larger sizes.
#include "platform/core/font_data.h"
#include "platform/core/font_render.h"

namespace gfx::font {

namespace {

// Draws text in box coordinates, u along the text and v across it, and leaves it to TextBox to
// turn them into screen pixels, so the same loops serve horizontal and vertical text. Only set
// bits are plotted; the background shows through the rest.
constexpr int kCell = 8;

bool CellFits(const TextBox& box, int u0, int cell, const detail::Rect& clip) {
  int x1 = box.ScreenX(u0, 0), y1 = box.ScreenY(u0, 0);
  // Two opposite corners are enough because the cell and the clip are both upright rectangles,
  // even after a quarter turn.
  int x2 = box.ScreenX(u0 + cell - 1, cell - 1), y2 = box.ScreenY(u0 + cell - 1, cell - 1);
  return clip.Contains(x1, y1) && clip.Contains(x2, y2);
}

void DrawCell(const TextBox& box, int u0, unsigned char code, int size, int colour,
              const detail::Rect& clip) {
  const std::uint8_t* rows = kBitmap8x8[code];
  for (int row = 0; row < kCell; ++row) {
    for (int col = 0; col < kCell; ++col) {
      if (!(rows[row] >> (7 - col) & 1)) continue;
      for (int dv = 0; dv < size; ++dv)
        for (int du = 0; du < size; ++du) {
          // At size 2 with u0 = 16, the bit at col 3, row 1 covers u 22 to 23 and v 2 to 3.
          int u = u0 + col * size + du, v = row * size + dv;
          detail::Plot(clip, box.ScreenX(u, v), box.ScreenY(u, v), colour);
        }
    }
  }
}

}  // namespace

int BitmapWidth(std::string_view text, int size) {
  return int(text.size()) * kCell * size;
}
int BitmapHeight(int size) {
  return kCell * size;
}

void DrawBitmapText(const TextBox& box, std::string_view text, int size, int colour,
                    const detail::Rect& clip, bool wholeCells) {
  const int cell = kCell * size;
  for (std::size_t i = 0; i < text.size(); ++i) {
    int u0 = int(i) * cell;
    // A skipped cell keeps its place, since u0 comes from the index i.
    if (wholeCells && !CellFits(box, u0, cell, clip)) continue;
    DrawCell(box, u0, static_cast<unsigned char>(text[i]), size, colour, clip);
  }
}

}  // namespace gfx::font
