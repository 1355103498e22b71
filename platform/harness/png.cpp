// Shots as PNG files: indexed colour, one palette entry per colour number.
#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/graphics.h"
#include "platform/harness/harness.h"

namespace harness {
namespace {

// Writes a page of colour numbers as a palette PNG through libpng. WritePng masks a copy of the
// pixels, opens the file and creates the libpng structures, and WriteRows does the encoding. This
// struct owns all three handles and releases whichever were obtained on every return path, the
// libpng structures before the file they write to.
struct PngFile {
  std::FILE* file = nullptr;
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~PngFile() {
    if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
    if (file) std::fclose(file);
  }
};

// libpng reports its errors by longjmp; nothing with a destructor lives across setjmp here.
bool WriteRows(PngFile& out, const std::uint8_t* pixels, int width, int height,
               const std::uint32_t (&palette)[16]) {
  // An error in a later libpng call jumps back here and makes the function return false, leaving
  // the clean-up to the caller's PngFile.
  if (setjmp(png_jmpbuf(out.png))) return false;
  png_init_io(out.png, out.file);
  // The depth is 8 bits although there are 16 colours, so each pixel stays one byte and rows can
  // be passed on without packing.
  png_set_IHDR(out.png, out.info, width, height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color colours[16];
  for (int i = 0; i < 16; ++i) {
    // Palette entries are 0xRRGGBB: 0xAA5500 gives red 0xAA, green 0x55 and blue 0x00.
    colours[i].red = static_cast<png_byte>(palette[i] >> 16);
    colours[i].green = static_cast<png_byte>(palette[i] >> 8);
    colours[i].blue = static_cast<png_byte>(palette[i]);
  }
  png_set_PLTE(out.png, out.info, colours, 16);
  png_write_info(out.png, out.info);
  for (int y = 0; y < height; ++y) {
    // Rows follow each other without padding. Widening y first makes the offset a size_t
    // multiplication.
    png_write_row(out.png, const_cast<png_bytep>(pixels + static_cast<std::size_t>(y) * width));
  }
  png_write_end(out.png, out.info);
  return true;
}

}  // namespace

bool WritePng(const std::string& path, const std::uint8_t* pixels, int width, int height,
              const std::uint32_t (&palette)[16], std::string* error) {
  // Colour numbers above 15 would index past the palette: keep only the low four bits.
  std::vector<std::uint8_t> masked(pixels, pixels + static_cast<std::size_t>(width) * height);
  for (std::uint8_t& p : masked) p &= 0x0F;
  PngFile out;
  out.file = std::fopen(path.c_str(), "wb");
  if (!out.file) {
    *error = std::strerror(errno);
    return false;
  }
  // Null handlers select libpng's default ones, whose error path is the longjmp that WriteRows
  // catches.
  out.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (out.png) out.info = png_create_info_struct(out.png);
  if (!out.png || !out.info || !WriteRows(out, masked.data(), width, height, palette)) {
    *error = "libpng could not write the image";
    return false;
  }
  // Buffered bytes may fail only when flushed, for example on a full disk. The destructor does not
  // look at the result of fclose, so such errors have to be caught here.
  if (std::fflush(out.file) != 0 || std::ferror(out.file)) {
    *error = std::strerror(errno);
    return false;
  }
  return true;
}

bool WriteVisualPagePng(const std::string& path, std::string* error) {
  std::uint32_t palette[16];
  // Reads the palette as it stands at the time of the call.
  for (int i = 0; i < 16; ++i) palette[i] = gfx::PaletteRgb(i);
  return WritePng(path, gfx::PagePixels(gfx::GetVisualPage()), gfx::kWidth, gfx::kHeight, palette,
                  error);
}

}  // namespace harness
