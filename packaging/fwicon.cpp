// fwicon: the desktop icon, drawn from the game's own art.
//
//   fwicon PICTURE.pic SIZE OUT.png
//   fwicon PICTURE.pic SIZE OUT.cpp     the same pixels as RGBA bytes, for the window's icon
//
// The picture (the leaping bass of the title screen) is centred on a transparent square of
// SIZE pixels. Where the square is as large as the picture or larger, every picture pixel
// becomes a block of whole pixels, so the icon keeps the EGA look; a smaller square averages
// the picture down. The black background around the picture becomes transparent.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/png/png.h"

namespace {

constexpr int kMinSize = 16;
constexpr int kMaxSize = 1024;
constexpr int kSamples = 8;  // per axis and icon pixel when averaging down

// The default EGA palette.
constexpr std::array<std::uint32_t, 16> kPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

struct Failure {
  std::string text;
};

struct Rgba {
  double r = 0, g = 0, b = 0, a = 0;  // colour premultiplied by alpha
};

struct Picture {
  int width = 0, height = 0;
  std::vector<int> colours;  // EGA colour per pixel, row by row
  std::vector<bool> clear;   // background pixels, drawn transparent
  int At(int x, int y) const { return colours[y * width + x]; }
};

std::vector<std::uint8_t> ReadBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw Failure{file + ": cannot open"};
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The graphics kit's image layout: width - 1 and height - 1 as 16-bit words, then for each
// row the bit planes 3, 2, 1 and 0, each padded to whole bytes.
Picture ReadPicture(const std::string& file) {
  const std::vector<std::uint8_t> bytes = ReadBytes(file);
  if (bytes.size() < 4) throw Failure{file + ": too short"};
  Picture p;
  p.width = (bytes[0] | bytes[1] << 8) + 1;
  p.height = (bytes[2] | bytes[3] << 8) + 1;
  const std::size_t rowBytes = (p.width + 7) / 8;
  if (p.width > 640 || p.height > 350 || bytes.size() < 4 + rowBytes * 4 * p.height) {
    throw Failure{file + ": size words do not match the data"};
  }
  p.colours.resize(p.width * p.height);
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      int colour = 0;
      for (int plane = 3; plane >= 0; --plane) {
        const std::uint8_t byte = bytes[4 + (y * 4 + (3 - plane)) * rowBytes + x / 8];
        if (byte & (0x80 >> (x % 8))) colour |= 1 << plane;
      }
      p.colours[y * p.width + x] = colour;
    }
  }
  return p;
}

// The black reached from the edges is background; black enclosed by the art (an eye) stays.
void MarkBackground(Picture& p) {
  p.clear.assign(p.colours.size(), false);
  std::vector<std::pair<int, int>> todo;
  for (int x = 0; x < p.width; ++x) todo.insert(todo.end(), {{x, 0}, {x, p.height - 1}});
  for (int y = 0; y < p.height; ++y) todo.insert(todo.end(), {{0, y}, {p.width - 1, y}});
  while (!todo.empty()) {
    auto [x, y] = todo.back();
    todo.pop_back();
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) continue;
    if (p.clear[y * p.width + x] || p.At(x, y) != 0) continue;
    p.clear[y * p.width + x] = true;
    todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
}

Rgba PixelAt(const Picture& p, double x, double y) {
  const int px = static_cast<int>(x), py = static_cast<int>(y);
  if (x < 0 || y < 0 || px >= p.width || py >= p.height || p.clear[py * p.width + px]) return {};
  const std::uint32_t rgb = kPalette[p.At(px, py) & 15];
  return {(rgb >> 16 & 0xFF) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, 1.0};
}

// Where the picture lies on the icon: icon pixel (x, y) shows picture point
// ((x - originX) / scale, (y - originY) / scale).
struct Placement {
  double scale, originX, originY;
  int samples;  // per axis and icon pixel
};

Placement Place(const Picture& p, int size) {
  const int longest = std::max(p.width, p.height);
  if (size >= longest) {  // whole blocks of pixels, on whole-pixel positions
    const int scale = size / longest;
    return {static_cast<double>(scale), static_cast<double>((size - p.width * scale) / 2),
            static_cast<double>((size - p.height * scale) / 2), 1};
  }
  const double scale = static_cast<double>(size) / longest;
  return {scale, (size - p.width * scale) / 2, (size - p.height * scale) / 2, kSamples};
}

// The mean of the picture over one icon pixel, weighted by coverage.
void ShadePixel(const Picture& p, const Placement& at, int x, int y, std::uint8_t* out) {
  Rgba sum;
  for (int j = 0; j < at.samples; ++j) {
    for (int i = 0; i < at.samples; ++i) {
      const Rgba s = PixelAt(p, (x + (i + 0.5) / at.samples - at.originX) / at.scale,
                             (y + (j + 0.5) / at.samples - at.originY) / at.scale);
      sum = {sum.r + s.r, sum.g + s.g, sum.b + s.b, sum.a + s.a};
    }
  }
  const double alpha = sum.a / (at.samples * at.samples);
  const auto channel = [&](double c) {
    return alpha > 0 ? static_cast<std::uint8_t>(c / sum.a * 255 + 0.5) : std::uint8_t{0};
  };
  out[0] = channel(sum.r);
  out[1] = channel(sum.g);
  out[2] = channel(sum.b);
  out[3] = static_cast<std::uint8_t>(alpha * 255 + 0.5);
}

// RGBA bytes of the square icon, `size` pixels a side.
std::vector<std::uint8_t> DrawIcon(const Picture& p, int size) {
  const Placement at = Place(p, size);
  std::vector<std::uint8_t> out(size * size * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) ShadePixel(p, at, x, y, &out[(y * size + x) * 4]);
  }
  return out;
}

void WritePng(const std::string& file, const std::vector<std::uint8_t>& rgba, int size) {
  std::string error;
  if (!backend::WriteTrueColourPng(file, rgba.data(), size, size, backend::TrueColour::kRgba,
                                   &error)) {
    std::remove(file.c_str());
    throw Failure{file + ": " + error};
  }
}

// A C++ source defining the icon for platform/sdl/window_icon.h.
void WriteSource(const std::string& file, const std::vector<std::uint8_t>& rgba, int size) {
  std::ofstream out(file, std::ios::trunc);
  out << "// The window's icon, drawn by fwicon from the leaping bass: do not edit.\n"
      << "#include \"platform/sdl/window_icon.h\"\n\n"
      << "namespace sdlfw {\n\n"
      << "const int kIconSize = " << size << ";\n"
      << "const std::uint8_t kIconRgba[] = {";
  for (std::size_t i = 0; i < rgba.size(); ++i)
    out << (i % 16 == 0 ? "\n    " : " ") << static_cast<int>(rgba[i]) << ",";
  out << "\n};\n\n}  // namespace sdlfw\n";
  out.close();
  if (!out) {
    std::remove(file.c_str());
    throw Failure{file + ": cannot write"};
  }
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int size = argc == 4 ? std::atoi(argv[2]) : 0;
  if (size < kMinSize || size > kMaxSize) {
    std::cerr << "usage: fwicon PICTURE.pic SIZE(" << kMinSize << ".." << kMaxSize
              << ") OUT.png|OUT.cpp\n";
    return 2;
  }
  try {
    Picture picture = ReadPicture(argv[1]);
    MarkBackground(picture);
    const std::string out = argv[3];
    if (EndsWith(out, ".cpp")) {
      WriteSource(out, DrawIcon(picture, size), size);
    } else {
      WritePng(out, DrawIcon(picture, size), size);
    }
  } catch (const Failure& failure) {
    std::cerr << "fwicon: " << failure.text << "\n";
    return 1;
  }
  return 0;
}
