// The keyboard, mouse and close requests of the headless game: every poll and read goes
// through the harness, which paces the script in virtual time (the clock is the harness's own).
#include "platform/harness/harness.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/program.h"

namespace kbd {

bool KeyPressed() {
  return harness::Current().KeyPressed();
}
char ReadKey() {
  return harness::Current().ReadKey();
}
int DiscardKeys(char* last) {
  return harness::Current().DiscardKeys(last);
}
bool WaitForKeyOrClose() {
  return harness::Current().WaitForKeyOrClose();
}

}  // namespace kbd

// The script's {CLOSE} stands for the window's close button.
namespace program {

bool CloseRequested() {
  return harness::Current().CloseRequested();
}
bool TakeCloseRequest() {
  return harness::Current().TakeCloseRequest();
}

}  // namespace program

namespace mouse {
namespace {
bool Present() {
  return harness::SessionOptions().mouse;
}
}  // namespace

// Without --mouse the driver is absent: the game then never reads it, and scripted button
// changes are dropped as on a machine without a mouse.
bool Reset() {
  if (!Present()) return false;
  harness::Current().ResetMouse();
  return true;
}

void Read(int* buttons, int* x, int* y) {
  harness::MouseState state;
  if (Present()) state = harness::Current().ReadMouse();
  *buttons = state.buttons;
  *x = state.x;
  *y = state.y;
}

void SetPosition(int x, int y) {
  if (Present()) harness::Current().SetMousePosition(x, y);
}

void SetRange(int x1, int x2, int y1, int y2) {
  if (Present()) harness::Current().SetMouseRange(x1, x2, y1, y2);
}

}  // namespace mouse
