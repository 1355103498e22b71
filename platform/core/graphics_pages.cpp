// The two display pages and the palette the backends show them in.
//
// Choices where the classic kit left room:
// - A page number other than 0 or 1 is refused with kGrError and changes nothing.
// - PagePixels of an unknown page gives the visual page, so a backend never reads past the
//   pages.
#include "platform/core/graphics_internal.h"

namespace gfx {

using detail::St;

namespace {

bool ValidPage(int page) {
  if (page >= 0 && page < kPages) return true;
  St().result = kGrError;
  return false;
}

}  // namespace

void SetActivePage(int page) {
  if (ValidPage(page)) St().activePage = page;
}

void SetVisualPage(int page) {
  if (ValidPage(page)) St().visualPage = page;
}

int GetActivePage() {
  return St().activePage;
}
int GetVisualPage() {
  return St().visualPage;
}

const std::uint8_t* PagePixels(int page) {
  if (page < 0 || page >= kPages) page = St().visualPage;
  return St().pages[page].data();
}

}  // namespace gfx

namespace backend {

std::uint64_t PagesRevision() {
  return gfx::detail::St().revision;
}

}  // namespace backend

namespace gfx {

std::uint32_t PaletteRgb(int colour) {
  static constexpr std::uint32_t kEgaDefault[16] = {
      0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
  };
  return kEgaDefault[colour & 15];
}

}  // namespace gfx
