// fwpreview: draws the tile set and the pictures the way the game shows them, into PNG files.
// A lake is drawn by `fwlake preview`, with the game's own code.
//
//   fwpreview sheet PLAYDIR OUT.png          every tile of fwmap.pic, enlarged and numbered
//   fwpreview picture FILE.pic OUT.png       one picture file, enlarged twice
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "platform/png/png.h"

namespace {

constexpr int kTiles = 118;
constexpr int kRecord = 134;

// The default EGA palette.
constexpr std::array<uint32_t, 16> kPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// Thrown by the readers and by WritePng, and caught only in main, which prints the text and ends
// with exit code 1.
struct Failure {
  std::string text;
};

struct Screen {
  int width, height;
  std::vector<uint8_t> pixels;
  Screen(int w, int h, int colour) : width(w), height(h), pixels(w * h, colour) {}
  void Set(int x, int y, int c) {
    if (x >= 0 && y >= 0 && x < width && y < height)
      pixels[y * width + x] = static_cast<uint8_t>(c);
  }
  // Unlike Set, which drops points off the screen, this does not check its range: x and y must lie
  // on the screen.
  int Get(int x, int y) const { return pixels[y * width + x]; }
};

using Tile = std::array<uint8_t, 256>;

std::vector<uint8_t> ReadBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw Failure{file + ": cannot open"};
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::vector<Tile> ReadTiles(const std::string& file) {
  std::vector<uint8_t> bytes = ReadBytes(file);
  if (bytes.size() < static_cast<size_t>(kTiles * kRecord)) throw Failure{file + ": too short"};
  std::vector<Tile> tiles(kTiles);
  for (int t = 0; t < kTiles; ++t) {
    const uint8_t* rec = &bytes[t * kRecord + 4];
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        int colour = 0;
        for (int plane = 3; plane >= 0; --plane) {
          // Each row has two bytes per plane, plane 3 first, and the leftmost pixel is the top
          // bit: for y 1, x 9 and plane 2 this is rec[8 + 2 + 1], tested with 0x40.
          uint8_t byte = rec[y * 8 + (3 - plane) * 2 + x / 8];
          if (byte & (0x80 >> (x % 8))) colour |= 1 << plane;
        }
        tiles[t][y * 16 + x] = static_cast<uint8_t>(colour);
      }
  }
  return tiles;
}

// Dividing by the scale repeats each tile pixel as a square block: at scale 4, x 6 and y 9 show
// tile[2 * 16 + 1]. With combine_or the whole tile must lie on the screen, because Get reads the
// pixel underneath.
void DrawTile(Screen& s, const Tile& tile, int x0, int y0, int scale, bool combine_or) {
  for (int y = 0; y < 16 * scale; ++y)
    for (int x = 0; x < 16 * scale; ++x) {
      int c = tile[(y / scale) * 16 + x / scale];
      if (combine_or) c |= s.Get(x0 + x, y0 + y);
      s.Set(x0 + x, y0 + y, c);
    }
}

// Any picture in the get-image layout: size words, then per row the planes 3, 2, 1, 0.
Screen ReadPicture(const std::string& file) {
  std::vector<uint8_t> bytes = ReadBytes(file);
  if (bytes.size() < 4) throw Failure{file + ": too short"};
  // The words are low byte first and hold the size less one: bytes 15 and 0 give 16.
  const int width = (bytes[0] | bytes[1] << 8) + 1, height = (bytes[2] | bytes[3] << 8) + 1;
  const size_t row_bytes = (width + 7) / 8;
  // This bounds the reads in the loop below. A 16 x 16 picture needs 4 + 2 * 4 * 16 = 132 bytes;
  // more are accepted.
  if (width > 640 || height > 350 || bytes.size() < 4 + row_bytes * 4 * height)
    throw Failure{file + ": size words do not match the data"};
  Screen s(width, height, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      int colour = 0;
      for (int plane = 3; plane >= 0; --plane) {
        uint8_t byte = bytes[4 + (y * 4 + (3 - plane)) * row_bytes + x / 8];
        if (byte & (0x80 >> (x % 8))) colour |= 1 << plane;
      }
      s.Set(x, y, colour);
    }
  return s;
}

// A 3 x 5 digit font for the tile numbers.
void DrawNumber(Screen& s, int x, int y, int n, int colour) {
  // Five rows of three, from the top: character 7 is the middle column of the third row. Only
  // digits have a glyph, so n must not be negative.
  static const char* glyphs[10] = {"111101101101111", "010110010010111", "111001111100111",
                                   "111001111001111", "101101111001001", "111100111001111",
                                   "111100111101111", "111001001001001", "111101111101111",
                                   "111101111001111"};
  std::string digits = std::to_string(n);
  for (char d : digits) {
    const char* g = glyphs[d - '0'];
    for (int i = 0; i < 15; ++i)
      if (g[i] == '1') s.Set(x + i % 3, y + i / 3, colour);
    x += 4;
  }
}

void WritePng(const std::string& file, const Screen& s, int scale) {
  const int width = s.width * scale, height = s.height * scale;
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint32_t colour = kPalette[s.Get(x / scale, y / scale) & 15];
      std::uint8_t* pixel = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
      pixel[0] = colour >> 16 & 0xFF;
      pixel[1] = colour >> 8 & 0xFF;
      pixel[2] = colour & 0xFF;
    }
  }
  std::string error;
  if (!backend::WriteTrueColourPng(file, rgb.data(), width, height, backend::TrueColour::kRgb,
                                   &error))
    throw Failure{file + ": " + error};
}

// 12 tiles a row, each enlarged four times with its number above; a last row shows the boat in
// every heading and the splashes combined with open water by OR and by XOR, as the game does.
void MakeSheet(const std::string& dir, const std::string& out_file) {
  std::vector<Tile> tiles = ReadTiles(dir + "/fwmap.pic");
  const int scale = 4, cell_w = 16 * scale + 8, cell_h = 16 * scale + 12, per_row = 12;
  const int rows = (kTiles + per_row - 1) / per_row;
  // Two cell rows are added for the strip of combined tiles, which ends at y 848 of 920.
  Screen s(per_row * cell_w + 8, (rows + 2) * cell_h + 8, 8);
  for (int t = 0; t < kTiles; ++t) {
    int x = 8 + (t % per_row) * cell_w, y = 8 + (t / per_row) * cell_h;
    DrawNumber(s, x, y, t + 1, 15);
    DrawTile(s, tiles[t], x, y + 8, scale, false);
  }
  const Tile& water = tiles[1];  // open water
  // These are tiles 97 to 113 as numbered on the sheet; the first of them is the one MakeLakeView
  // draws as the boat.
  for (int k = 0; k < 17; ++k) {
    int t = 96 + k;
    for (int mode = 0; mode < 2; ++mode) {
      int x = 8 + k * 36, y = 8 + rows * cell_h + mode * 40 + 8;
      // The water must be drawn first, since the loop below reads it back and combines the tile
      // with it: water 9 and tile 15 give 15 by OR, 6 by XOR.
      DrawTile(s, water, x, y, 2, false);
      for (int i = 0; i < 256; ++i) {
        int px = x + (i % 16) * 2, py = y + (i / 16) * 2;
        for (int d = 0; d < 4; ++d) {
          int c = s.Get(px + d % 2, py + d / 2);
          s.Set(px + d % 2, py + d / 2, mode == 0 ? (c | tiles[t][i]) : (c ^ tiles[t][i]));
        }
      }
      if (mode == 0) DrawNumber(s, x, y - 7, t + 1, 15);
    }
  }
  WritePng(out_file, s, 1);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "sheet" && argc == 4) {
      MakeSheet(argv[2], argv[3]);
    } else if (mode == "picture" && argc == 4) {
      WritePng(argv[3], ReadPicture(argv[2]), 2);
    } else {
      std::cerr << "usage: fwpreview sheet PLAYDIR OUT.png | picture FILE.pic OUT.png\n";
      return 2;
    }
  } catch (const Failure& failure) {
    std::cerr << "fwpreview: " << failure.text << "\n";
    return 1;
  }
  return 0;
}
