// What passes between the window and the desktop: the close request.
#include "platform/program.h"
#include "sdl_internal.h"

namespace sdlfw {
namespace {

bool gCloseRequested = false;

}  // namespace

void NoteCloseRequest() {
  gCloseRequested = true;
}

}  // namespace sdlfw

namespace program {

bool CloseRequested() {
  return sdlfw::gCloseRequested;
}

bool TakeCloseRequest() {
  const bool pending = sdlfw::gCloseRequested;
  sdlfw::gCloseRequested = false;
  return pending;
}

}  // namespace program
