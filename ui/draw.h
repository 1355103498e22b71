// Drawing helpers shared by every screen: panels, the program's own pixel fonts, the status
// fields, the keyboard cast cross, and saving and restoring screen areas.
#pragma once

#include <string_view>

#include "platform/graphics.h"

void DrawPanel(int x1, int y1, int x2, int y2, int fill, int frame);
void SmallText(int x, int y, int colour, std::string_view text);  // 5 x 5 font, baseline y
void DigitText(int x, int y, int colour, std::string_view text);  // 10 x 14 digits, baseline y

void DrawTimeField();
void DrawGasField();
void DrawBatteryField();
void DrawPointsField();

// The keyboard cast cross, only without the mouse. The erase puts the saved block back
// where it was taken; the forget drops it when the screen under it has been drawn anew.
void DrawCastCursor();
void EraseCastCursor();
void ForgetCastCursor();

// Small conveniences over the kit.
void TextAt(int x, int y, int colour, std::string_view text);  // 8 x 8 font, colour stays set
void FillBox(int x1, int y1, int x2, int y2, int colour);      // solid bar
void SaveArea(int x1, int y1, int x2, int y2, gfx::Image& buffer);
void RestoreArea(int x, int y, gfx::Image& buffer);  // puts it back and releases the buffer
