// The mouse driver over the window, in pixels of the 640 x 350 screen.
#include "platform/core/pointer_driver.h"
#include "platform/graphics.h"
#include "platform/mouse.h"
#include "platform/record/answers.h"
#include "sdl_internal.h"

namespace sdlfw {
namespace {

struct MouseState {
  bool inUse = false;  // Reset was called
  backend::PointerDriver driver;
  bool warped = false;  // the next motion to warpX, warpY is the echo of SetPosition
  int warpX = 0, warpY = 0;
};
MouseState gMouse;

int ButtonBit(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return mouse::kLeft;
    case SDL_BUTTON_RIGHT:
      return mouse::kRight;
    case SDL_BUTTON_MIDDLE:
      return mouse::kMiddle;
    default:
      return 0;
  }
}

void OnMotion(const SDL_MouseMotionEvent& e) {
  if (gMouse.warped && e.x == gMouse.warpX && e.y == gMouse.warpY) {
    gMouse.warped = false;
    return;
  }
  gMouse.warped = false;
  int x, y;
  MapToScreen(e.x, e.y, &x, &y);
  gMouse.driver.MoveTo(x, y);
}

void OnButton(const SDL_MouseButtonEvent& e) {
  const int bit = ButtonBit(e.button);
  if (e.state == SDL_PRESSED) {
    gMouse.driver.Press(bit);
  } else {
    gMouse.driver.Release(bit, NowUs());
  }
}

}  // namespace

void HandleMouseEvent(const SDL_Event& event) {
  if (event.type == SDL_MOUSEMOTION) {
    OnMotion(event.motion);
  } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
    OnButton(event.button);
  }
}

void ForgetMouse() {
  gMouse = MouseState{};
}

}  // namespace sdlfw

namespace sdlfw {
namespace {

bool ResetDriver() {
  if (!DisplayOpen()) return false;
  gMouse = MouseState{};
  gMouse.inUse = true;
  gMouse.driver.Reset();
  SDL_ShowCursor(SDL_DISABLE);  // the game draws its own pointer
  return true;
}

void ReadDriver(int* buttons, int* x, int* y) {
  Service();
  if (gMouse.driver.Changed(NowUs())) {
    FoundInput();
  } else {
    EmptyPoll();
  }
  const backend::PointerDriver::Reading reading = gMouse.driver.Take();
  *buttons = reading.buttons;
  *x = reading.x;
  *y = reading.y;
}

void MoveDriver(int x, int y) {
  gMouse.driver.MoveTo(x, y);
  SDL_Window* window = Window();
  // The system pointer follows only while it is over the window; it is never pulled in.
  if (window && SDL_GetMouseFocus() == window) {
    MapToWindow(gMouse.driver.X(), gMouse.driver.Y(), &gMouse.warpX, &gMouse.warpY);
    gMouse.warped = true;
    SDL_WarpMouseInWindow(window, gMouse.warpX, gMouse.warpY);
  }
}

}  // namespace
}  // namespace sdlfw

// Every answer goes by way of a recording when one is made.
namespace mouse {

bool Reset() {
  return record::AnsweredValue(record::Ask::kMouseReset, sdlfw::ResetDriver);
}

void Read(int* buttons, int* x, int* y) {
  record::AnsweredMouseRead(buttons, x, y, sdlfw::ReadDriver);
}

void SetPosition(int x, int y) {
  record::AnsweredRequest(record::Ask::kMouseMove, {x, y, 0, 0}, [=] { sdlfw::MoveDriver(x, y); });
}

void SetRange(int x1, int x2, int y1, int y2) {
  record::AnsweredRequest(record::Ask::kMouseRange, {x1, x2, y1, y2},
                          [=] { sdlfw::gMouse.driver.SetRange(x1, x2, y1, y2); });
}

}  // namespace mouse
