#include "platform/core/shown_page.h"

#include <cstring>

#include "platform/core/backend.h"

namespace backend {

const std::uint8_t* ShownPage::Changed(bool again) {
  const int visual = gfx::GetVisualPage();
  const std::uint8_t* pixels = gfx::PagePixels(visual);
  if (!pixels) return nullptr;
  // A waiting game polls many times a second and draws nothing: no need to compare.
  const std::uint64_t revision = PagesRevision();
  if (!again && revision == comparedRevision_ && visual == comparedPage_) return nullptr;
  comparedRevision_ = revision;
  comparedPage_ = visual;
  // The game redraws the same pixels often; only a real change is shown.
  if (!again && std::memcmp(pixels, shown_.data(), shown_.size()) == 0) return nullptr;
  std::memcpy(shown_.data(), pixels, shown_.size());
  return pixels;
}

}  // namespace backend
