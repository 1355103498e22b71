// The framed panel of every window and small conveniences over the graphics kit.
#include "ui/draw.h"

void DrawPanel(int x1, int y1, int x2, int y2, int fill, int frame) {
  gfx::SetFillStyle(gfx::kSolidFill, fill);
  gfx::Bar(x1, y1, x2, y2);
  gfx::SetLineStyle(gfx::kSolidLn, 0, gfx::kNormWidth);
  gfx::SetColor(frame);
  gfx::Rectangle(x1 + 3, y1 + 2, x2 - 3, y2 - 2);
}

void TextAt(int x, int y, int colour, std::string_view text) {
  gfx::SetColor(colour);
  gfx::OutTextXY(x, y, text);
}

void FillBox(int x1, int y1, int x2, int y2, int colour) {
  gfx::SetFillStyle(gfx::kSolidFill, colour);
  gfx::Bar(x1, y1, x2, y2);
}

void SaveArea(int x1, int y1, int x2, int y2, gfx::Image& buffer) {
  gfx::GetImage(x1, y1, x2, y2, buffer);
}

void RestoreArea(int x, int y, gfx::Image& buffer) {
  if (!buffer.empty()) gfx::PutImage(x, y, buffer, gfx::kCopyPut);
  gfx::Image().swap(buffer);  // the window owned it only while open
}
