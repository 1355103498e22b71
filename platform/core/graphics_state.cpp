// The graphics kit's state: start-up and errors, the viewport, colours and styles, pixels.
//
// Choices where the classic kit left room:
// - InitGraph accepts the detect request (driver 0) and the EGA and VGA drivers in their
//   640 x 350 mode (mode 1); any other driver is kGrInvalidDriver, any other mode
//   kGrInvalidMode. The display hook `open` runs only when the kit is not already active.
// - Drawing before InitGraph works on the pages as they are; it does not fail.
// - Colours are taken modulo 16, as the 16-colour driver keeps only four planes.
// - A viewport whose corners are out of order or off the screen is refused with kGrError and
//   the old one stays; so are unknown fill patterns, line styles, thicknesses other than
//   1 and 3, and unknown write modes or pages.
// - SetViewPort moves the current position to the new viewport's (0, 0).
// - ClearDevice clears the active page, sets the viewport back to the whole screen (with
//   clipping) and the current position to (0, 0).
// - The background colour is always 0: empty fill and the 0 bits of a pattern paint 0.
#include <algorithm>
#include <utility>

#include "platform/core/graphics_internal.h"

namespace gfx::detail {

State& St() {
  static State state;
  return state;
}

void ResetDrawingState() {
  State& s = St();
  s.activePage = s.visualPage = 0;
  s.view = ViewPort{};
  s.colour = GetMaxColor();
  s.fillPattern = kSolidFill;
  s.fillColour = GetMaxColor();
  s.line = LineSettings{};
  s.writeMode = kCopyPut;
  s.cpX = s.cpY = 0;
  s.text = TextStyle{};
}

Rect ViewRect() {
  const ViewPort& v = St().view;
  return {std::max(v.x1, 0), std::max(v.y1, 0), std::min(v.x2, kWidth - 1),
          std::min(v.y2, kHeight - 1)};
}

Rect DrawClip() {
  return St().view.clip ? ViewRect() : Rect{0, 0, kWidth - 1, kHeight - 1};
}

const std::uint8_t* FillRows(int pattern) {
  static constexpr std::uint8_t kPatterns[][8] = {
      {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // empty
      {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // solid
      {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},  // horizontal lines
      {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // light slashes
      {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70},  // thick slashes
      {0xF0, 0x78, 0x3C, 0x1E, 0x0F, 0x87, 0xC3, 0xE1},  // thick backslashes
      {0xA5, 0xD2, 0x69, 0xB4, 0x5A, 0x2D, 0x96, 0x4B},  // light backslashes
      {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // light hatch
      {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // heavy cross hatch
      {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},  // interleaving lines
      {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},  // widely spaced dots
      {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // closely spaced dots
  };
  return kPatterns[pattern];
}

}  // namespace gfx::detail

namespace backend {

void SetDisplayHooks(DisplayHooks hooks) {
  gfx::detail::St().hooks = std::move(hooks);
}

}  // namespace backend

namespace gfx {

using detail::St;

namespace {

void Fail(int code) {
  St().result = code;
}

bool ValidDriverAndMode(int driver, int mode) {
  if (driver != kDetectNone && driver != kEga && driver != kVga) {
    Fail(kGrInvalidDriver);
    return false;
  }
  if (driver != kDetectNone && mode != kEgaHiMode) {
    Fail(kGrInvalidMode);
    return false;
  }
  return true;
}

}  // namespace

int DetectGraph() {
  const auto& detect = St().hooks.detect;
  return detect ? detect() : kVga;
}

bool RegisterEgaVgaDriver() {
  return true;
}  // the driver is part of the program
bool RegisterTriplexFont() {
  return true;
}  // the font is linked in

void InitGraph(int driver, int mode) {
  detail::State& s = St();
  if (!ValidDriverAndMode(driver, mode)) return;
  if (!s.active && s.hooks.open) {
    int code = s.hooks.open();
    if (code != kGrOk) {
      Fail(code);
      return;
    }
  }
  s.active = true;
  for (auto& page : s.pages) page.fill(0);
  ++s.revision;
  detail::ResetDrawingState();
  s.result = kGrOk;
}

int GraphResult() {
  return std::exchange(St().result, kGrOk);
}

const char* GraphErrorMsg(int code) {
  static constexpr std::pair<int, const char*> kMessages[] = {
      {kGrOk, "No error"},
      {kGrNoInitGraph, "(BGI) graphics not installed"},
      {kGrNotDetected, "Graphics hardware not detected"},
      {kGrFileNotFound, "Device driver file not found"},
      {kGrInvalidDriver, "Invalid device driver file"},
      {kGrNoLoadMem, "Not enough memory to load driver"},
      {kGrInvalidMode, "Invalid graphics mode for selected driver"},
      {kGrError, "Graphics error"},
      {kGrInvalidFont, "Invalid font file"},
  };
  for (auto [c, text] : kMessages)
    if (c == code) return text;
  return "Graphics error";
}

void CloseGraph() {
  detail::State& s = St();
  if (s.active && s.hooks.close) s.hooks.close();
  s.active = false;
}

bool GraphActive() {
  return St().active;
}

void SetViewPort(int x1, int y1, int x2, int y2, bool clip) {
  if (x1 < 0 || y1 < 0 || x2 >= kWidth || y2 >= kHeight || x1 > x2 || y1 > y2) {
    Fail(kGrError);
    return;
  }
  St().view = ViewPort{x1, y1, x2, y2, clip};
  MoveTo(0, 0);
}

ViewPort GetViewSettings() {
  return St().view;
}

void ClearViewPort() {
  detail::Rect r = detail::ViewRect();
  for (int y = r.y1; y <= r.y2; ++y)
    std::fill_n(detail::Active() + y * kWidth + r.x1, r.x2 - r.x1 + 1, std::uint8_t{0});
  MoveTo(0, 0);
}

void ClearDevice() {
  St().pages[St().activePage].fill(0);
  ++St().revision;
  St().view = ViewPort{};
  MoveTo(0, 0);
}

void SetColor(int colour) {
  St().colour = colour & 15;
}
int GetColor() {
  return St().colour;
}
int GetMaxColor() {
  return 15;
}

void SetFillStyle(int pattern, int colour) {
  if (pattern < kEmptyFill || pattern > kCloseDotFill) return Fail(kGrError);
  St().fillPattern = pattern;
  St().fillColour = colour & 15;
}

void SetLineStyle(int style, unsigned pattern, int thickness) {
  static constexpr std::uint16_t kStyles[] = {0xFFFF, 0xCCCC, 0xF1F8, 0xF8F8};
  if (style < kSolidLn || style > kUserBitLn) return Fail(kGrError);
  if (thickness != kNormWidth && thickness != kThickWidth) return Fail(kGrError);
  detail::LineSettings& line = St().line;
  line.style = style;
  line.pattern = style == kUserBitLn ? static_cast<std::uint16_t>(pattern) : kStyles[style];
  line.thickness = thickness;
}

void SetWriteMode(int mode) {
  if (mode < kCopyPut || mode > kNotPut) return Fail(kGrError);
  St().writeMode = mode;
}

void PutPixel(int x, int y, int colour) {
  const ViewPort& v = St().view;
  detail::Plot(detail::DrawClip(), v.x1 + x, v.y1 + y, colour);
}

int GetPixel(int x, int y) {
  const ViewPort& v = St().view;
  int sx = v.x1 + x, sy = v.y1 + y;
  if (sx < 0 || sy < 0 || sx >= kWidth || sy >= kHeight) return 0;
  return detail::Active()[sy * kWidth + sx];
}

}  // namespace gfx
