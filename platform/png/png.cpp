// Pictures as PNG files: indexed colour, one palette entry per colour number, or true
// colour with or without alpha.
#include "platform/png/png.h"

#include <png.h>

#include <csetjmp>

#include "platform/core/files_disk.h"
#include "platform/graphics.h"

namespace backend {
namespace {

struct PngWriter {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~PngWriter() {
    if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
  }
};

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void FlushNothing(png_structp) {}

// How the bytes of a row stand for pixels: colour numbers into a 16-colour palette, or
// true colour.
struct Form {
  int colourType;
  std::size_t bytesPerPixel;
  const std::uint32_t* palette;  // 16 entries when indexed, else nullptr
};

void SetPalette(png_structp png, png_infop info, const std::uint32_t* palette) {
  png_color colours[16];
  for (int i = 0; i < 16; ++i) {
    colours[i].red = static_cast<png_byte>(palette[i] >> 16);
    colours[i].green = static_cast<png_byte>(palette[i] >> 8);
    colours[i].blue = static_cast<png_byte>(palette[i]);
  }
  png_set_PLTE(png, info, colours, 16);
}

// libpng reports its errors by longjmp; nothing with a destructor lives across setjmp here.
bool WriteRows(PngWriter& w, std::vector<std::uint8_t>* out, const std::uint8_t* bytes, int width,
               int height, const Form& form) {
  if (setjmp(png_jmpbuf(w.png))) return false;
  png_set_write_fn(w.png, out, AppendBytes, FlushNothing);
  png_set_IHDR(w.png, w.info, width, height, 8, form.colourType, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (form.palette != nullptr) SetPalette(w.png, w.info, form.palette);
  png_write_info(w.png, w.info);
  const std::size_t rowBytes = static_cast<std::size_t>(width) * form.bytesPerPixel;
  for (int y = 0; y < height; ++y) {
    png_write_row(w.png, const_cast<png_bytep>(bytes + static_cast<std::size_t>(y) * rowBytes));
  }
  png_write_end(w.png, w.info);
  return true;
}

bool Encode(const std::uint8_t* bytes, int width, int height, const Form& form,
            std::vector<std::uint8_t>* out, std::string* error) {
  out->clear();
  PngWriter w;
  w.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (w.png) w.info = png_create_info_struct(w.png);
  if (!w.png || !w.info || !WriteRows(w, out, bytes, width, height, form)) {
    out->clear();
    *error = "libpng could not write the image";
    return false;
  }
  return true;
}

// Through a temporary file, as every file a player keeps: a full disk leaves the picture
// that was there, and a link in its place is replaced, not written through.
bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes,
                std::string* error) {
  const std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return files::DiskWriteFileAtomicAt(path, data, error);
}

void EgaPalette(std::uint32_t (&palette)[16]) {
  for (int i = 0; i < 16; ++i) palette[i] = gfx::PaletteRgb(i);
}

}  // namespace

bool EncodePng(const std::uint8_t* pixels, int width, int height,
               const std::uint32_t (&palette)[16], std::vector<std::uint8_t>* out,
               std::string* error) {
  // Colour numbers above 15 would index past the palette: keep only the low four bits.
  std::vector<std::uint8_t> masked(pixels, pixels + static_cast<std::size_t>(width) * height);
  for (std::uint8_t& p : masked) p &= 0x0F;
  return Encode(masked.data(), width, height, {PNG_COLOR_TYPE_PALETTE, 1, palette}, out, error);
}

bool WritePng(const std::string& path, const std::uint8_t* pixels, int width, int height,
              const std::uint32_t (&palette)[16], std::string* error) {
  std::vector<std::uint8_t> bytes;
  return EncodePng(pixels, width, height, palette, &bytes, error) && WriteBytes(path, bytes, error);
}

bool EncodeTrueColourPng(const std::uint8_t* bytes, int width, int height, TrueColour form,
                         std::vector<std::uint8_t>* out, std::string* error) {
  const Form layout = form == TrueColour::kRgba ? Form{PNG_COLOR_TYPE_RGB_ALPHA, 4, nullptr}
                                                : Form{PNG_COLOR_TYPE_RGB, 3, nullptr};
  return Encode(bytes, width, height, layout, out, error);
}

bool WriteTrueColourPng(const std::string& path, const std::uint8_t* bytes, int width, int height,
                        TrueColour form, std::string* error) {
  std::vector<std::uint8_t> encoded;
  return EncodeTrueColourPng(bytes, width, height, form, &encoded, error) &&
         WriteBytes(path, encoded, error);
}

bool EncodeVisualPagePng(std::vector<std::uint8_t>* out, std::string* error) {
  std::uint32_t palette[16];
  EgaPalette(palette);
  return EncodePng(gfx::PagePixels(gfx::GetVisualPage()), gfx::kWidth, gfx::kHeight, palette, out,
                   error);
}

bool WriteVisualPagePng(const std::string& path, std::string* error) {
  std::uint32_t palette[16];
  EgaPalette(palette);
  return WritePng(path, gfx::PagePixels(gfx::GetVisualPage()), gfx::kWidth, gfx::kHeight, palette,
                  error);
}

}  // namespace backend
