// Drawing helpers shared by every screen: the framed panel, text and bars in a colour, and
// saving and restoring screen areas.
#pragma once

#include <string_view>

#include "platform/graphics.h"

void DrawPanel(int x1, int y1, int x2, int y2, int fill, int frame);
// Small conveniences over the kit.
void TextAt(int x, int y, int colour, std::string_view text);  // 8 x 8 font, colour stays set
void FillBox(int x1, int y1, int x2, int y2, int colour);      // solid bar
void SaveArea(int x1, int y1, int x2, int y2, gfx::Image& buffer);
void RestoreArea(int x, int y, gfx::Image& buffer);  // puts it back and releases the buffer
