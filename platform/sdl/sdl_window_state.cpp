// The window's size, place and full screen, remembered between runs as a desktop remembers
// them for any program. The game itself keeps no settings; this small file is the window's.
// A file that is not whole and right is ignored, and the window opens as on a first run.
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <vector>

#include "platform/files.h"
#include "sdl_internal.h"

namespace sdlfw {
namespace {

constexpr std::uint64_t kMaxFileBytes = 4096;
constexpr int kMinWidth = 320, kMinHeight = 240;  // the window's own minimum
constexpr int kMaxSide = 65535;
constexpr int kMaxOffset = 65535;  // desktops of several monitors reach far, but not this far

constexpr const char* kHeader = "# Finwater's window as it was when the game last ended";

struct Field {
  const char* name;
  int min, max;  // numbers; a yes/no field has min 0 and max 1
  bool yesNo;
  int WindowPlace::*number;
  bool WindowPlace::*flag;
};

constexpr std::array<Field, 6> kFields = {{
    {"x", -kMaxOffset, kMaxOffset, false, &WindowPlace::x, nullptr},
    {"y", -kMaxOffset, kMaxOffset, false, &WindowPlace::y, nullptr},
    {"width", kMinWidth, kMaxSide, false, &WindowPlace::width, nullptr},
    {"height", kMinHeight, kMaxSide, false, &WindowPlace::height, nullptr},
    {"maximised", 0, 1, true, nullptr, &WindowPlace::maximised},
    {"fullscreen", 0, 1, true, nullptr, &WindowPlace::fullScreen},
}};

bool ParseValue(const Field& field, std::string_view text, WindowPlace* place) {
  if (field.yesNo) {
    if (text != "yes" && text != "no") return false;
    place->*field.flag = text == "yes";
    return true;
  }
  int value = 0;
  const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (err != std::errc() || end != text.data() + text.size()) return false;
  if (value < field.min || value > field.max) return false;
  place->*field.number = value;
  return true;
}

// What the window was known to look like when it was last neither maximised nor full
// screen, and whether it has been seen so at all.
struct Tracked {
  WindowPlace normal;
  bool known = false;
  std::string lastFile;  // the text read or written last: an unchanged place is not written
};
Tracked gTracked;

bool AbsoluteDir(const char* dir) {
  return dir && dir[0] == '/';
}

// Makes dir and the folders above it, private to the player as configuration folders are.
bool MakeFolders(const std::string& dir) {
  for (std::size_t slash = dir.find('/', 1);; slash = dir.find('/', slash + 1)) {
    const std::string part = dir.substr(0, slash);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) return true;
  }
}

std::string FolderOf(const std::string& path) {
  return path.substr(0, path.rfind('/'));
}

// The display holding the point, or -1.
int DisplayAt(int x, int y) {
  const int count = SDL_GetNumVideoDisplays();
  for (int i = 0; i < count; ++i) {
    SDL_Rect r;
    const SDL_Point p{x, y};
    if (SDL_GetDisplayBounds(i, &r) == 0 && SDL_PointInRect(&p, &r)) return i;
  }
  return -1;
}

std::optional<WindowPlace> LoadWindowPlace() {
  const std::string path = WindowPlacePath();
  if (path.empty()) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  if (!files::ReadFile(path, kMaxFileBytes, &bytes)) return std::nullopt;
  const std::string text(bytes.begin(), bytes.end());
  std::optional<WindowPlace> place = ParseWindowPlace(text);
  if (place) gTracked.lastFile = text;
  return place;
}

}  // namespace

std::optional<WindowPlace> ParseWindowPlace(std::string_view text) {
  WindowPlace place;
  std::array<bool, kFields.size()> seen{};
  for (const std::string& line : files::SplitLines(text)) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos) return std::nullopt;
    const std::string_view name = std::string_view(line).substr(0, blank);
    const std::string_view value = std::string_view(line).substr(blank + 1);
    // Names a later version may add are passed over.
    const auto field = std::find_if(kFields.begin(), kFields.end(),
                                    [&](const Field& f) { return name == f.name; });
    if (field == kFields.end()) continue;
    const std::size_t index = static_cast<std::size_t>(field - kFields.begin());
    if (seen[index] || !ParseValue(*field, value, &place)) return std::nullopt;
    seen[index] = true;
  }
  if (std::find(seen.begin(), seen.end(), false) != seen.end()) return std::nullopt;
  return place;
}

std::string FormatWindowPlace(const WindowPlace& place) {
  std::string text = std::string(kHeader) + "\n";
  for (const Field& field : kFields) {
    text += field.name;
    text += ' ';
    if (field.yesNo) {
      text += place.*field.flag ? "yes" : "no";
    } else {
      text += std::to_string(place.*field.number);
    }
    text += '\n';
  }
  return text;
}

std::string WindowPlacePath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (AbsoluteDir(config)) return std::string(config) + "/finwater/window";
  const char* home = std::getenv("HOME");
  if (AbsoluteDir(home)) return std::string(home) + "/.config/finwater/window";
  return "";
}

NewWindow StartingWindow(int defaultW, int defaultH) {
  gTracked = Tracked{};
  NewWindow out{static_cast<int>(SDL_WINDOWPOS_CENTERED),
                static_cast<int>(SDL_WINDOWPOS_CENTERED),
                defaultW,
                defaultH,
                0,
                false};
  const std::optional<WindowPlace> place = LoadWindowPlace();
  if (!place) return out;
  // A monitor taken away since: the window comes back in the middle of the one there is.
  int display = DisplayAt(place->x + place->width / 2, place->y + place->height / 2);
  if (display >= 0) {
    out.x = place->x;
    out.y = place->y;
  }
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(std::max(display, 0), &usable) == 0) {
    out.width = std::clamp(place->width, kMinWidth, std::max(usable.w, kMinWidth));
    out.height = std::clamp(place->height, kMinHeight, std::max(usable.h, kMinHeight));
  } else {
    out.width = place->width;
    out.height = place->height;
  }
  if (place->maximised) out.flags |= SDL_WINDOW_MAXIMIZED;
  if (place->fullScreen) out.flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  out.maximisedUnderFullScreen = place->maximised && place->fullScreen;
  // Leaving full screen or maximised goes back to this, as SDL was asked for it.
  gTracked.normal = {out.x, out.y, out.width, out.height, false, false};
  gTracked.known = display >= 0;
  return out;
}

void NoteWindowPlace(SDL_Window* window) {
  constexpr Uint32 kNotNormal =
      SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN;
  if (!window || (SDL_GetWindowFlags(window) & kNotNormal) != 0) return;
  // The window manager's word is newer than SDL's flags, which follow its events.
  const ManagerState manager = WindowManagerState(window);
  if (manager.fullScreen || manager.maximised) return;
  int x = 0, y = 0, top = 0, left = 0;
  SDL_GetWindowPosition(window, &x, &y);
  // SDL reports where the inside of the window is, and places a new window by its frame.
  if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) != 0) top = left = 0;
  WindowPlace& normal = gTracked.normal;
  normal.x = x - left;
  normal.y = y - top;
  SDL_GetWindowSize(window, &normal.width, &normal.height);
  gTracked.known = true;
}

void NoteWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MOVED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
      NoteWindowPlace(SDL_GetWindowFromID(event.windowID));
      break;
    default:
      break;
  }
}

void SaveWindowPlace(SDL_Window* window, bool fullScreen, bool maximised) {
  NoteWindowPlace(window);
  const std::string path = WindowPlacePath();
  if (path.empty()) return;
  WindowPlace place = gTracked.normal;
  if (!gTracked.known) {
    // Never seen but maximised or full screen: the size it opened at is no worse a guess.
    SDL_GetWindowSize(window, &place.width, &place.height);
    const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(display, &bounds) != 0) return;
    place.x = bounds.x + std::max(0, (bounds.w - place.width) / 2);
    place.y = bounds.y + std::max(0, (bounds.h - place.height) / 2);
  }
  place.fullScreen = fullScreen;
  place.maximised = maximised;
  place.width = std::clamp(place.width, kMinWidth, kMaxSide);
  place.height = std::clamp(place.height, kMinHeight, kMaxSide);
  place.x = std::clamp(place.x, -kMaxOffset, kMaxOffset);
  place.y = std::clamp(place.y, -kMaxOffset, kMaxOffset);
  const std::string text = FormatWindowPlace(place);
  if (text == gTracked.lastFile) return;
  // A window that cannot remember itself still plays: nothing is said.
  if (!MakeFolders(FolderOf(path))) return;
  if (files::WriteFileAtomic(path, text)) gTracked.lastFile = text;
}

}  // namespace sdlfw
