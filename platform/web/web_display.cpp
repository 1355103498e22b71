// The canvas: the visual page at the 4:3 shape the 640 x 350 screen had on a monitor.
//
// The page's pixels go to a 640 x 350 picture only when they changed; the page blows that
// picture up by whole numbers with nearest pixels and lets the browser scale the result
// smoothly to the canvas' size, so it stays sharp at any size without uneven pixel widths.
#include <emscripten.h>

#include <array>

#include "platform/core/shown_page.h"
#include "platform/graphics.h"
#include "web_internal.h"

namespace webfw {
namespace {

constexpr int kPixels = gfx::kWidth * gfx::kHeight;

struct Display {
  bool open = false;
  bool shownAny = false;  // the canvas shows a page of this opening
  backend::ShownPage shownPage;
  std::array<std::uint32_t, kPixels> rgba{};  // byte order R, G, B, A as the canvas takes it
};
Display gDisplay;

// JavaScript: kept from clang-format, which would split its => and ===.
// clang-format off
EM_JS(void, fw_display_open, (), { Module.fwPage.displayOpened(); });
EM_JS(void, fw_display_close, (), { Module.fwPage.displayClosed(); });
EM_JS(void, fw_present, (const void* rgba, int width, int height), {
  Module.fwPage.present(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height);
});
// The canvas' box on the page is the whole picture, its 4:3 shape kept by the page.
EM_JS(void, fw_map_to_screen, (double clientX, double clientY, int width, int height, int* x,
                               int* y), {
  const box = Module.canvas.getBoundingClientRect();
  const sx = box.width > 0 ? Math.floor((clientX - box.left) * width / box.width) : 0;
  const sy = box.height > 0 ? Math.floor((clientY - box.top) * height / box.height) : 0;
  HEAP32[x >> 2] = Math.min(Math.max(sx, 0), width - 1);
  HEAP32[y >> 2] = Math.min(Math.max(sy, 0), height - 1);
});
EM_JS(void, fw_toggle_full_screen, (), { Module.fwPage.toggleFullScreen(); });
// clang-format on

void Convert(const std::uint8_t* pixels) {
  std::uint32_t palette[16];
  for (int c = 0; c < 16; ++c) {
    const std::uint32_t rgb = gfx::PaletteRgb(c);
    // Little-endian memory: the lowest byte is red.
    palette[c] = 0xFF000000u | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
  }
  for (int i = 0; i < kPixels; ++i) gDisplay.rgba[i] = palette[pixels[i] & 15];
}

}  // namespace

int OpenDisplay() {
  gDisplay.open = true;
  gDisplay.shownAny = false;
  fw_display_open();
  return gfx::kGrOk;
}

void CloseDisplay() {
  if (!gDisplay.open) return;
  gDisplay.open = false;
  ForgetMouse();
  fw_display_close();
}

bool DisplayOpen() {
  return gDisplay.open;
}

bool PresentIfChanged() {
  Display& d = gDisplay;
  if (!d.open || !gfx::GraphActive()) return false;
  const std::uint8_t* pixels = d.shownPage.Changed(!d.shownAny);
  if (!pixels) return false;
  d.shownAny = true;
  Convert(pixels);
  fw_present(d.rgba.data(), gfx::kWidth, gfx::kHeight);
  return true;
}

void MapToScreen(double clientX, double clientY, int* x, int* y) {
  fw_map_to_screen(clientX, clientY, gfx::kWidth, gfx::kHeight, x, y);
}

void ToggleFullScreen() {
  fw_toggle_full_screen();
}

}  // namespace webfw
