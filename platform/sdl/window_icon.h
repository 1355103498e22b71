// The window's icon: the title screen's leaping bass, drawn at build time by fwicon as the
// desktop entry's icon is, kIconSize pixels a side, RGBA bytes row by row.
#pragma once

#include <cstdint>

namespace sdlfw {

extern const int kIconSize;
extern const std::uint8_t kIconRgba[];

}  // namespace sdlfw
