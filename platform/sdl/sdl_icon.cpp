// The window's icon, so that the task bar and the window switcher show the bass however the
// game was started, with or without its desktop entry.
#include "platform/sdl/window_icon.h"
#include "sdl_internal.h"

namespace sdlfw {

void SetWindowIcon(SDL_Window* window) {
  SDL_Surface* icon =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(kIconRgba), kIconSize, kIconSize,
                                         32, kIconSize * 4, SDL_PIXELFORMAT_RGBA32);
  if (!icon) return;  // a window without an icon still plays
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace sdlfw
