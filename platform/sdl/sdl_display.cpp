// The window: the visual page at the 4:3 shape the 640 x 350 screen had on a monitor.
//
// The page is scaled up by whole numbers with nearest pixels first and then smoothly to the
// window, so the picture stays sharp at any size without uneven pixel widths.
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/core/shown_page.h"
#include "platform/graphics.h"
#include "sdl_internal.h"

namespace sdlfw {
namespace {

constexpr int kPixels = gfx::kWidth * gfx::kHeight;
constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 960;
constexpr int kMaxPrescale = 8;

struct Display {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* page = nullptr;       // 640 x 350, drawn with nearest pixels
  SDL_Texture* prescaled = nullptr;  // whole multiples of the page, drawn smoothly
  int prescaledW = 0, prescaledH = 0;
  bool canPrescale = false;
  bool software = false;          // SDL's own renderer: the scaling is done here
  SDL_Texture* scaled = nullptr;  // software: the picture at the window's size
  int scaledW = 0, scaledH = 0;
  bool redraw = true;
  bool maximisedUnderFullScreen = false;  // leaving full screen maximises it again
  backend::ShownPage shownPage;
  std::uint64_t presents = 0;
  std::array<std::uint32_t, kPixels> argb{};
};
Display gDisplay;

// The largest 4:3 rectangle centred in w x h.
SDL_Rect FitFourByThree(int w, int h) {
  SDL_Rect r{0, 0, w, h};
  if (w * 3 > h * 4) {
    r.w = h * 4 / 3;
    r.x = (w - r.w) / 2;
  } else {
    r.h = w * 3 / 4;
    r.y = (h - r.h) / 2;
  }
  r.w = std::max(r.w, 1);
  r.h = std::max(r.h, 1);
  return r;
}

SDL_Rect WindowPicture() {
  int w = 1, h = 1;
  if (gDisplay.window) SDL_GetWindowSize(gDisplay.window, &w, &h);
  return FitFourByThree(w, h);
}

// About 1280 x 960, or smaller when the desktop is smaller.
void DefaultWindowSize(int* w, int* h) {
  *w = kDefaultWidth;
  *h = kDefaultHeight;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
  const int maxW = usable.w * 95 / 100, maxH = usable.h * 90 / 100;  // room for decorations
  if (*w <= maxW && *h <= maxH) return;
  const SDL_Rect fit = FitFourByThree(maxW, maxH);
  *w = std::max(fit.w, 320);
  *h = std::max(fit.h, 240);
}

bool PathExists(const char* path) {
  struct stat st;
  return ::stat(path, &st) == 0;
}

// Without a graphics card SDL's GL renderers run on Mesa's software rasteriser, which
// costs some 80 MB and a fifth of a second to load and draws this small page slower than
// SDL's own software renderer writing straight into the window. The user's choice stands.
void ChooseRenderer() {
  if (SDL_getenv("SDL_RENDER_DRIVER")) return;
  if (PathExists("/dev/dri") || PathExists("/dev/nvidiactl")) return;
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  if (!SDL_getenv("SDL_FRAMEBUFFER_ACCELERATION"))
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

bool CreateRenderer() {
  Display& d = gDisplay;
  ChooseRenderer();
  d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_ACCELERATED);
  if (!d.renderer) d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_SOFTWARE);
  if (!d.renderer) return false;
  SDL_RendererInfo info;
  const bool known = SDL_GetRendererInfo(d.renderer, &info) == 0;
  d.canPrescale = known && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
  d.software = known && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  d.page = SDL_CreateTexture(d.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                             gfx::kWidth, gfx::kHeight);
  if (!d.page) return false;
  SDL_SetTextureScaleMode(d.page, SDL_ScaleModeNearest);
  return true;
}

void DestroyPrescaled() {
  if (gDisplay.prescaled) SDL_DestroyTexture(gDisplay.prescaled);
  gDisplay.prescaled = nullptr;
  gDisplay.prescaledW = gDisplay.prescaledH = 0;
  if (gDisplay.scaled) SDL_DestroyTexture(gDisplay.scaled);
  gDisplay.scaled = nullptr;
  gDisplay.scaledW = gDisplay.scaledH = 0;
}

int PrescaleFactor(int target, int page) {
  return std::clamp((target + page - 1) / page, 1, kMaxPrescale);
}

// Software rendering: SDL's smooth scaling costs several milliseconds a frame, so the
// picture is scaled here straight to the window's size and only copied by SDL.
SDL_Texture* ScaledOnProcessor(const SDL_Rect& target, const std::uint8_t* pixels) {
  Display& d = gDisplay;
  if (!d.scaled || d.scaledW != target.w || d.scaledH != target.h) {
    if (d.scaled) SDL_DestroyTexture(d.scaled);
    d.scaled = SDL_CreateTexture(d.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 target.w, target.h);
    d.scaledW = d.scaled ? target.w : 0;
    d.scaledH = d.scaled ? target.h : 0;
    if (!d.scaled) return nullptr;
  }
  void* out = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(d.scaled, nullptr, &out, &pitch) != 0) return nullptr;
  std::uint32_t palette[16];
  for (int c = 0; c < 16; ++c) palette[c] = 0xFF000000u | gfx::PaletteRgb(c);
  ScalePage(pixels, palette, PrescaleFactor(target.w, gfx::kWidth),
            PrescaleFactor(target.h, gfx::kHeight), static_cast<std::uint32_t*>(out),
            pitch / static_cast<int>(sizeof(std::uint32_t)), target.w, target.h);
  SDL_UnlockTexture(d.scaled);
  return d.scaled;
}

// The page blown up by whole factors, at least as large as the target; null when the
// renderer cannot draw into textures or no blowing up is needed.
SDL_Texture* Prescaled(const SDL_Rect& target) {
  Display& d = gDisplay;
  if (!d.canPrescale) return nullptr;
  const int kx = PrescaleFactor(target.w, gfx::kWidth);
  const int ky = PrescaleFactor(target.h, gfx::kHeight);
  if (kx == 1 && ky == 1) return nullptr;
  const int w = kx * gfx::kWidth, h = ky * gfx::kHeight;
  if (!d.prescaled || d.prescaledW != w || d.prescaledH != h) {
    DestroyPrescaled();
    d.prescaled =
        SDL_CreateTexture(d.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!d.prescaled) return nullptr;
    SDL_SetTextureScaleMode(d.prescaled, SDL_ScaleModeLinear);
    d.prescaledW = w;
    d.prescaledH = h;
  }
  if (SDL_SetRenderTarget(d.renderer, d.prescaled) != 0) return nullptr;
  SDL_RenderCopy(d.renderer, d.page, nullptr, nullptr);
  SDL_SetRenderTarget(d.renderer, nullptr);
  return d.prescaled;
}

void ConvertPage(const std::uint8_t* pixels) {
  std::uint32_t palette[16];
  for (int c = 0; c < 16; ++c) palette[c] = 0xFF000000u | gfx::PaletteRgb(c);
  for (int i = 0; i < kPixels; ++i) gDisplay.argb[i] = palette[pixels[i] & 15];
  SDL_UpdateTexture(gDisplay.page, nullptr, gDisplay.argb.data(),
                    gfx::kWidth * static_cast<int>(sizeof(std::uint32_t)));
}

void Render(const std::uint8_t* pixels) {
  Display& d = gDisplay;
  int outW = 1, outH = 1;
  SDL_GetRendererOutputSize(d.renderer, &outW, &outH);
  const SDL_Rect target = FitFourByThree(outW, outH);
  SDL_Texture* source = nullptr;
  if (d.software) source = ScaledOnProcessor(target, pixels);
  if (!source) {
    ConvertPage(pixels);
    source = Prescaled(target);
  }
  SDL_SetRenderDrawColor(d.renderer, 0, 0, 0, 255);
  SDL_RenderClear(d.renderer);
  SDL_RenderCopy(d.renderer, source ? source : d.page, nullptr, &target);
  SDL_RenderPresent(d.renderer);
  ++d.presents;
  LogPresent(d.presents);
}

// SDL falls back to drawing off screen when there is no display; a window nobody can see
// is no display. Those drivers count only when asked for by name (the tests ask for one).
bool VideoReachesAScreen() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  const std::string_view name = driver;
  if (name != "offscreen" && name != "dummy") return true;
  const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
  return wanted && name == wanted;
}

}  // namespace

int OpenDisplay() {
  Display& d = gDisplay;
  if (d.window) return gfx::kGrOk;
  KeepErrorsOfWindowsGoneHarmless();
  HoldStderr();
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  const bool reaches = started && VideoReachesAScreen();
  StopHoldingStderr(!reaches);
  if (!reaches) {
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return gfx::kGrNotDetected;
  }
  int w, h;
  DefaultWindowSize(&w, &h);
  const NewWindow place = StartingWindow(w, h);
  d.window = SDL_CreateWindow("Finwater", place.x, place.y, place.width, place.height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | place.flags);
  if (!d.window || !CreateRenderer()) {
    CloseDisplay();
    return gfx::kGrNotDetected;
  }
  SDL_SetWindowMinimumSize(d.window, 320, 240);
  SetWindowIcon(d.window);
  NoteWindowPlace(d.window);
  SDL_StartTextInput();
  d.redraw = true;
  d.maximisedUnderFullScreen = place.maximisedUnderFullScreen;
  return gfx::kGrOk;
}

void CloseDisplay() {
  Display& d = gDisplay;
  const bool hadVideo = SDL_WasInit(SDL_INIT_VIDEO) != 0;
  if (d.window) {
    const bool full = FullScreenNow();
    const bool maximised = SDL_GetWindowFlags(d.window) & SDL_WINDOW_MAXIMIZED;
    SaveWindowPlace(d.window, full, full ? d.maximisedUnderFullScreen : maximised);
  }
  DestroyPrescaled();
  if (d.page) SDL_DestroyTexture(d.page);
  if (d.renderer) SDL_DestroyRenderer(d.renderer);
  if (d.window) SDL_DestroyWindow(d.window);
  d.page = nullptr;
  d.renderer = nullptr;
  d.window = nullptr;
  ForgetMouse();
  if (hadVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool DisplayOpen() {
  return gDisplay.window != nullptr;
}
SDL_Window* Window() {
  return gDisplay.window;
}
void RequestRedraw() {
  gDisplay.redraw = true;
}
bool RedrawPending() {
  return gDisplay.window && gDisplay.redraw;
}
std::uint64_t PresentCount() {
  return gDisplay.presents;
}

bool FullScreenNow() {
  if (!gDisplay.window) return false;
  const ManagerState manager = WindowManagerState(gDisplay.window);
  if (manager.known) return manager.fullScreen;
  return (SDL_GetWindowFlags(gDisplay.window) & SDL_WINDOW_FULLSCREEN) != 0;
}

// What the player sees decides, not what SDL was last asked for: the window manager may have
// put the window in or out of full screen by itself (its own key, its menu).
void ToggleFullScreen() {
  Display& d = gDisplay;
  if (!d.window) return;
  const bool sdlFull = (SDL_GetWindowFlags(d.window) & SDL_WINDOW_FULLSCREEN) != 0;
  if (FullScreenNow()) {
    if (sdlFull) {
      SDL_SetWindowFullscreen(d.window, 0);
      // SDL brings the window back at its normal size even when it was maximised.
      if (d.maximisedUnderFullScreen) SDL_MaximizeWindow(d.window);
    } else {
      AskToLeaveFullScreen(d.window);  // the window manager restores what it had
    }
    d.maximisedUnderFullScreen = false;
  } else {
    if (sdlFull) SDL_SetWindowFullscreen(d.window, 0);  // SDL's account catches up first
    d.maximisedUnderFullScreen = (SDL_GetWindowFlags(d.window) & SDL_WINDOW_MAXIMIZED) != 0;
    SDL_SetWindowFullscreen(d.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  d.redraw = true;
}

void PresentIfChanged() {
  Display& d = gDisplay;
  if (!d.window || !gfx::GraphActive()) return;
  const std::uint8_t* pixels = d.shownPage.Changed(d.redraw);
  if (!pixels) return;
  d.redraw = false;
  Render(pixels);
}

void MapToScreen(int windowX, int windowY, int* x, int* y) {
  const SDL_Rect r = WindowPicture();
  const long long sx = static_cast<long long>(windowX - r.x) * gfx::kWidth / r.w;
  const long long sy = static_cast<long long>(windowY - r.y) * gfx::kHeight / r.h;
  *x = static_cast<int>(std::clamp<long long>(sx, 0, gfx::kWidth - 1));
  *y = static_cast<int>(std::clamp<long long>(sy, 0, gfx::kHeight - 1));
}

void MapToWindow(int x, int y, int* windowX, int* windowY) {
  const SDL_Rect r = WindowPicture();
  // The middle of the screen pixel, so that mapping back gives the same pixel.
  *windowX = r.x + static_cast<int>((2LL * x + 1) * r.w / (2 * gfx::kWidth));
  *windowY = r.y + static_cast<int>((2LL * y + 1) * r.h / (2 * gfx::kHeight));
}

}  // namespace sdlfw
