// Pictures as PNG files: the screen for the harness's shots and the window's screenshots,
// and the build's own pictures (the icons, the art's previews). The one PNG writer.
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

// Bytes of a true-colour picture, row by row: red, green and blue, and alpha after them for
// kRgba.
enum class TrueColour { kRgb = 3, kRgba = 4 };
bool EncodeTrueColourPng(const std::uint8_t* bytes, int width, int height, TrueColour form,
                         std::vector<std::uint8_t>* out, std::string* error);
bool WriteTrueColourPng(const std::string& path, const std::uint8_t* bytes, int width, int height,
                        TrueColour form, std::string* error);

// The visual page of the graphics kit, 640 x 350 in the default EGA palette.
bool EncodeVisualPagePng(std::vector<std::uint8_t>* out, std::string* error);
bool WriteVisualPagePng(const std::string& path, std::string* error);

}  // namespace backend
