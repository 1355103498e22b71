// What the window manager says of the window, read from the X server. SDL keeps no track of
// a full screen the window manager chose by itself (its own key, its menu), so the window
// asks the server what the player sees.
#include <SDL_syswm.h>

#include <vector>

#include "sdl_internal.h"

namespace sdlfw {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

struct X11Window {
  Display* display = nullptr;
  ::Window window = 0;  // X's type: sdlfw::Window is the SDL window
};

X11Window X11Of(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  return {info.info.x11.display, info.info.x11.window};
}

// The atoms of an ATOM list property; empty when it is missing.
std::vector<Atom> AtomList(Display* display, ::Window window, const char* property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const Atom name = XInternAtom(display, property, False);
  const int status = XGetWindowProperty(display, window, name, 0, 1024, False, XA_ATOM, &type,
                                        &format, &count, &after, &data);
  std::vector<Atom> atoms;
  if (status == Success && type == XA_ATOM && format == 32 && data) {
    const Atom* list = reinterpret_cast<const Atom*>(data);
    atoms.assign(list, list + count);
  }
  if (data) XFree(data);
  return atoms;
}

bool Holds(const std::vector<Atom>& atoms, Display* display, const char* name) {
  const Atom wanted = XInternAtom(display, name, False);
  for (const Atom atom : atoms)
    if (atom == wanted) return true;
  return false;
}

}  // namespace

ManagerState WindowManagerState(SDL_Window* window) {
  const X11Window x = X11Of(window);
  if (!x.display) return {};
  // Only a window manager that keeps the state up to date is worth asking.
  const ::Window root = DefaultRootWindow(x.display);
  if (!Holds(AtomList(x.display, root, "_NET_SUPPORTED"), x.display, "_NET_WM_STATE_FULLSCREEN"))
    return {};
  const std::vector<Atom> state = AtomList(x.display, x.window, "_NET_WM_STATE");
  ManagerState out;
  out.known = true;
  out.fullScreen = Holds(state, x.display, "_NET_WM_STATE_FULLSCREEN");
  out.maximised = Holds(state, x.display, "_NET_WM_STATE_MAXIMIZED_VERT") &&
                  Holds(state, x.display, "_NET_WM_STATE_MAXIMIZED_HORZ");
  return out;
}

void AskToLeaveFullScreen(SDL_Window* window) {
  const X11Window x = X11Of(window);
  if (!x.display) return;
  constexpr long kRemove = 0;
  constexpr long kFromApplication = 1;
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = x.window;
  e.xclient.message_type = XInternAtom(x.display, "_NET_WM_STATE", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = kRemove;
  e.xclient.data.l[1] =
      static_cast<long>(XInternAtom(x.display, "_NET_WM_STATE_FULLSCREEN", False));
  e.xclient.data.l[3] = kFromApplication;
  XSendEvent(x.display, DefaultRootWindow(x.display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XFlush(x.display);
}

namespace {

XErrorHandler gPassedOn = nullptr;

int IgnoreWindowsGone(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow) return 0;
  return gPassedOn ? gPassedOn(display, error) : 0;
}

}  // namespace

// SDL wakes its waiting event loop by sending the window an event over a connection of its
// own; one sent as the window closes names a window already gone, and the error comes back
// when SDL closes that connection, after it has put back the handler it found. Xlib's
// default handler would end the game there with exit code 1, without its closing line. An
// error about a window that is gone is no fault of the game; any other goes on as before.
void KeepErrorsOfWindowsGoneHarmless() {
  if (gPassedOn) return;  // once: a second time would pass errors on to itself
  gPassedOn = XSetErrorHandler(IgnoreWindowsGone);
}

#else  // a desktop without X: SDL's own account is all there is

void KeepErrorsOfWindowsGoneHarmless() {}

ManagerState WindowManagerState(SDL_Window*) {
  return {};
}
void AskToLeaveFullScreen(SDL_Window*) {}

#endif

}  // namespace sdlfw
