// The mouse driver over the canvas, in pixels of the 640 x 350 screen.
//
// A press starts on the canvas; moves and releases count anywhere on the page, so a drag
// that leaves the canvas still ends. The game draws its own pointer: the browser's is
// hidden over the canvas once the driver is reset.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>

#include "platform/core/pointer_driver.h"
#include "platform/mouse.h"
#include "web_internal.h"

namespace webfw {
namespace {

struct MouseState {
  bool inUse = false;  // Reset was called
  backend::PointerDriver driver;
};
MouseState gMouse;
double gWheelPending = 0;  // part of a wheel notch not yet given as a key

// JavaScript: kept from clang-format, which would split its => and ===.
// clang-format off
EM_JS(void, fw_hide_system_pointer, (), { Module.canvas.style.cursor = 'none'; });
// clang-format on

// The browser numbers its buttons 0 left, 1 middle, 2 right.
int ButtonBit(unsigned short button) {
  switch (button) {
    case 0:
      return mouse::kLeft;
    case 1:
      return mouse::kMiddle;
    case 2:
      return mouse::kRight;
    default:
      return 0;
  }
}

// Returning true keeps the browser from acting on a press on the canvas (the middle
// button's scrolling, selecting text).
EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void*) {
  const bool press = type == EMSCRIPTEN_EVENT_MOUSEDOWN;
  if (press) NoteUserGesture();
  if (!gMouse.inUse) return press;
  if (press) NoteInputReached();
  int x, y;
  MapToScreen(e->clientX, e->clientY, &x, &y);
  gMouse.driver.MoveTo(x, y);
  if (press) gMouse.driver.Press(ButtonBit(e->button));
  if (type == EMSCRIPTEN_EVENT_MOUSEUP) gMouse.driver.Release(ButtonBit(e->button), NowUs());
  WakeUp();
  return press;
}

// Over the canvas the wheel is the game's Up and Down, with or without the mouse in use, as
// in the window; the page does not scroll.
EM_BOOL OnWheel(int, const EmscriptenWheelEvent* e, void*) {
  const int steps = WheelSteps(&gWheelPending, e->deltaY, static_cast<int>(e->deltaMode));
  for (int i = 0; i < std::abs(steps); ++i) PushKey(steps < 0 ? kExtended + 72 : kExtended + 80);
  return EM_TRUE;
}

}  // namespace

void InstallMouseHandlers() {
  emscripten_set_wheel_callback("#screen", nullptr, EM_FALSE, OnWheel);
  emscripten_set_mousedown_callback("#screen", nullptr, EM_TRUE, OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnMouse);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnMouse);
}

void ForgetMouse() {
  gMouse = MouseState{};
}

}  // namespace webfw

namespace mouse {

using webfw::gMouse;

bool Reset() {
  if (!webfw::DisplayOpen()) return false;
  gMouse = webfw::MouseState{};
  gMouse.inUse = true;
  gMouse.driver.Reset();
  webfw::fw_hide_system_pointer();
  return true;
}

void Read(int* buttons, int* x, int* y) {
  webfw::Service();
  if (gMouse.driver.Changed(webfw::NowUs())) {
    webfw::FoundInput();
  } else {
    webfw::EmptyPoll();
  }
  const backend::PointerDriver::Reading reading = gMouse.driver.Take();
  *buttons = reading.buttons;
  *x = reading.x;
  *y = reading.y;
}

// A page cannot move the browser's pointer: the game's pointer goes there, and the next
// move of the real one takes it back.
void SetPosition(int x, int y) {
  gMouse.driver.MoveTo(x, y);
}

void SetRange(int x1, int x2, int y1, int y2) {
  gMouse.driver.SetRange(x1, x2, y1, y2);
}

}  // namespace mouse
