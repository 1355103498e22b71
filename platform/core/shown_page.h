// What a display last showed of the visual page, for the backends that show it: a page is
// drawn again only when its pixels changed.
#pragma once

#include <array>
#include <cstdint>

#include "platform/graphics.h"

namespace backend {

class ShownPage {
 public:
  // The visual page's pixels when they differ from what was shown last, or whenever `again`
  // is set (the display lost its picture); nullptr otherwise. What is returned counts as
  // shown from then on.
  const std::uint8_t* Changed(bool again);

 private:
  // The pages' revision and the visual page when they were last compared: while neither
  // moves, the page cannot differ from what is shown.
  std::uint64_t comparedRevision_ = 0;
  int comparedPage_ = -1;
  std::array<std::uint8_t, gfx::kWidth * gfx::kHeight> shown_{};
};

}  // namespace backend
