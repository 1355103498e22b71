// The mouse and the pointer the program draws itself.
#pragma once

// A rectangle of the screen that a click may hit, in pixels, its edges included.
struct Hotspot {
  int x1, x2, y1, y2;
};

constexpr int kHandShape = 2;
constexpr int kArrowShape = 3;
constexpr int kPointerWidth = 12;
constexpr int kPointerHeight = 16;

// Reads buttons and position into gs.mouseButtons, gs.mouseX, gs.mouseY.
void ReadMouse();

void DrawPointer(int x, int y, int shape);
void ErasePointer(int x, int y);
void MovePointer(int newX, int newY, int oldX, int oldY, int shape);
// Brings the pointer to the mouse position last read, in this shape: moved when drawn,
// drawn there when not; nothing when the mouse has not moved.
void MovePointerToMouse(int shape);
// Reads the mouse and brings the pointer to it in the shape of the place under it
// (gs.cursorShape): the hand over the command panel, the arrow over the rest.
void FollowMouseWithPanelShape();
// The pointer protocol: every routine that draws over the screen hides the pointer first
// and shows it again afterwards, so saved screen areas never hold it.
void HidePointer();  // ErasePointer at (pointerX, pointerY) when drawn
void ShowPointer();  // DrawPointer with cursorShape when the mouse is in use and it is not drawn
void ShowPointerShape(int shape);

// With the mouse in use, reads it until no button is held and takes that as the state seen
// last (gs.previousButtons 0). The click that opened a window may still hold the button
// down; without this, its release would answer the window at once.
void AwaitButtonsUp();

// The number 1..count of the first rectangle of the table containing (x, y), or 0.
int HitTest(int x, int y, int count, const Hotspot* table);
