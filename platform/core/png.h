// Pictures of the screen as PNG files, for the harness's shots and the window's screenshots.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace backend {

// A page of colour numbers (width x height, row by row) as an indexed PNG in the given
// 16-colour palette (0xRRGGBB). Returns false with a reason in *error.
bool EncodePng(const std::uint8_t* pixels, int width, int height,
               const std::uint32_t (&palette)[16], std::vector<std::uint8_t>* out,
               std::string* error);
// The same written to a file, which is replaced whole or not at all (never written through
// a link).
bool WritePng(const std::string& path, const std::uint8_t* pixels, int width, int height,
              const std::uint32_t (&palette)[16], std::string* error);

// The visual page of the graphics kit, 640 x 350 in the default EGA palette.
bool EncodeVisualPagePng(std::vector<std::uint8_t>* out, std::string* error);
bool WriteVisualPagePng(const std::string& path, std::string* error);

}  // namespace backend
