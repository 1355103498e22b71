// The mouse driver, in screen pixels. The game draws its own pointer; while the driver is
// in use the system cursor is hidden over the window.
#pragma once

namespace mouse {

constexpr int kLeft = 1;
constexpr int kRight = 2;
constexpr int kMiddle = 4;

// Resets the driver: true when a mouse is present. Hides the system cursor.
bool Reset();
// Reads buttons (bit 0 left, bit 1 right, bit 2 middle) and position. Counts as waiting
// for input.
void Read(int* buttons, int* x, int* y);
void SetPosition(int x, int y);
void SetRange(int x1, int x2, int y1, int y2);  // horizontal, then vertical limits

}  // namespace mouse
