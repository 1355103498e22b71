// The mouse driver over the window, in pixels of the 640 x 350 screen.
#include <algorithm>

#include "platform/graphics.h"
#include "platform/mouse.h"
#include "sdl_internal.h"

namespace sdlfw {
namespace {

struct MouseState {
  bool inUse = false;  // Reset was called
  int x = 0, y = 0;
  int minX = 0, maxX = gfx::kWidth - 1, minY = 0, maxY = gfx::kHeight - 1;
  int buttons = 0;
  // A press the game has not read yet: its release waits until the game has seen it, so a
  // quick click between two reads is not lost.
  int unreadPresses = 0;
  int heldReleases = 0;
  std::uint64_t heldSinceUs = 0;  // when the first held release came
  bool warped = false;            // the next motion to warpX, warpY is the echo of SetPosition
  int warpX = 0, warpY = 0;
  int lastButtons = -1, lastX = -1, lastY = -1;  // what the game read last
};
MouseState gMouse;
constexpr std::uint64_t kClickKeptUs = 2000000;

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

void Clamp() {
  gMouse.x = std::clamp(gMouse.x, gMouse.minX, gMouse.maxX);
  gMouse.y = std::clamp(gMouse.y, gMouse.minY, gMouse.maxY);
}

void OnMotion(const SDL_MouseMotionEvent& e) {
  if (gMouse.warped && e.x == gMouse.warpX && e.y == gMouse.warpY) {
    gMouse.warped = false;
    return;
  }
  gMouse.warped = false;
  MapToScreen(e.x, e.y, &gMouse.x, &gMouse.y);
  Clamp();
}

void OnButton(const SDL_MouseButtonEvent& e) {
  const int bit = ButtonBit(e.button);
  if (e.state == SDL_PRESSED) {
    gMouse.buttons |= bit;
    gMouse.unreadPresses |= bit;
    gMouse.heldReleases &= ~bit;
  } else if (gMouse.unreadPresses & bit) {
    if (!gMouse.heldReleases) gMouse.heldSinceUs = NowUs();
    gMouse.heldReleases |= bit;
  } else {
    gMouse.buttons &= ~bit;
  }
}

// A click the game does not look at for a while is lost, as it was on the PC: it must not
// act much later on whatever lies under the pointer then.
void DropStaleClicks() {
  if (gMouse.heldReleases && NowUs() - gMouse.heldSinceUs > kClickKeptUs) {
    gMouse.buttons &= ~gMouse.heldReleases;
    gMouse.heldReleases = 0;
  }
}

bool Unchanged() {
  return gMouse.buttons == gMouse.lastButtons && gMouse.x == gMouse.lastX &&
         gMouse.y == gMouse.lastY && gMouse.heldReleases == 0;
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

namespace mouse {

using sdlfw::gMouse;

bool Reset() {
  if (!sdlfw::DisplayOpen()) return false;
  gMouse = sdlfw::MouseState{};
  gMouse.inUse = true;
  // The driver's own reset puts the pointer in the middle of the screen.
  gMouse.x = gfx::kWidth / 2;
  gMouse.y = gfx::kHeight / 2;
  SDL_ShowCursor(SDL_DISABLE);  // the game draws its own pointer
  return true;
}

void Read(int* buttons, int* x, int* y) {
  sdlfw::Service();
  sdlfw::DropStaleClicks();
  if (sdlfw::Unchanged()) {
    sdlfw::EmptyPoll();
  } else {
    sdlfw::PollFoundSomething();
  }
  *buttons = gMouse.buttons;
  *x = gMouse.x;
  *y = gMouse.y;
  gMouse.lastButtons = gMouse.buttons;
  gMouse.lastX = gMouse.x;
  gMouse.lastY = gMouse.y;
  // The presses are seen now; releases held back for them take effect at the next read.
  gMouse.unreadPresses = 0;
  gMouse.buttons &= ~gMouse.heldReleases;
  gMouse.heldReleases = 0;
}

void SetPosition(int x, int y) {
  gMouse.x = x;
  gMouse.y = y;
  sdlfw::Clamp();
  SDL_Window* window = sdlfw::Window();
  // The system pointer follows only while it is over the window; it is never pulled in.
  if (window && SDL_GetMouseFocus() == window) {
    sdlfw::MapToWindow(gMouse.x, gMouse.y, &gMouse.warpX, &gMouse.warpY);
    gMouse.warped = true;
    SDL_WarpMouseInWindow(window, gMouse.warpX, gMouse.warpY);
  }
}

void SetRange(int x1, int x2, int y1, int y2) {
  // Limits given the wrong way round are swapped, as the PC driver does.
  gMouse.minX = std::clamp(std::min(x1, x2), 0, gfx::kWidth - 1);
  gMouse.maxX = std::clamp(std::max(x1, x2), 0, gfx::kWidth - 1);
  gMouse.minY = std::clamp(std::min(y1, y2), 0, gfx::kHeight - 1);
  gMouse.maxY = std::clamp(std::max(y1, y2), 0, gfx::kHeight - 1);
  sdlfw::Clamp();
}

}  // namespace mouse
