// What passes between the window and the desktop: the close request, and the keyboard the
// window takes while it has the focus.
//
// The game's commands use ALT-F1..ALT-F4, ALT-F9 and ALT-F10, which window managers bind to
// their own actions (ALT-F4 closes a window under most of them). While the window has the
// focus it grabs the keyboard (an X11 grab; on Wayland the compositor is asked to inhibit
// its shortcuts), so those keys reach the game. SDL keeps a grab only while the window has
// the focus. ALT+TAB, which is no key of the game, gives the keyboard back and minimises
// the window, as SDL itself does in full screen; the grab comes back with the focus. The
// mouse is never grabbed, so a click on another window leaves the game too.
#include "platform/program.h"
#include "platform/record/answers.h"
#include "sdl_internal.h"

namespace sdlfw {
namespace {

bool gCloseRequested = false;

}  // namespace

void NoteCloseRequest() {
  gCloseRequested = true;
}

void GrabKeyboardWithFocus() {
  if (SDL_Window* window = Window()) SDL_SetWindowKeyboardGrab(window, SDL_TRUE);
}

bool TakeDesktopKey(const SDL_Keysym& key) {
  const bool altTab = key.sym == SDLK_TAB && (key.mod & KMOD_ALT);
  SDL_Window* window = Window();
  if (!altTab || !window) return false;
  SDL_SetWindowKeyboardGrab(window, SDL_FALSE);
  SDL_MinimizeWindow(window);
  return true;
}

}  // namespace sdlfw

namespace program {

bool CloseRequested() {
  return record::AnsweredValue(record::Ask::kCloseTest, [] { return sdlfw::gCloseRequested; });
}

bool TakeCloseRequest() {
  return record::AnsweredValue(record::Ask::kCloseTake, [] {
    const bool pending = sdlfw::gCloseRequested;
    sdlfw::gCloseRequested = false;
    return pending;
  });
}

}  // namespace program
