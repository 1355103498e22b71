// fwpic: turns tile and picture sources written as rows of hex colour digits into image files.
//
//   fwpic tiles SOURCE OUTPUT     118 tiles of 16 x 16 into 134-byte records ("fwmap.pic")
//   fwpic picture SOURCE OUTPUT   one picture of any size ("bboard.pic", "prof.pic", "lcd.pic")
//
// Source syntax: '#' starts a comment line; "tile N name..." or "picture WIDTH HEIGHT name..."
// opens an image, followed by one line per pixel row holding one hex digit (0-F) per pixel.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kTileCount = 118;
constexpr int kTileSide = 16;
constexpr size_t kTileRecord = 134;
constexpr size_t kPictureLimit = 32000;

struct Image {
  int number = 0;  // tile number, 0 for a picture
  int width = 0;
  int height = 0;
  std::string name;
  std::vector<uint8_t> pixels;  // colour numbers, row by row
};

struct SourceError {
  std::string text;
};

[[noreturn]] void Fail(const std::string& file, int line, const std::string& what) {
  throw SourceError{file + ":" + std::to_string(line) + ": " + what};
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsBlankOrComment(const std::string& line) {
  size_t first = line.find_first_not_of(" \t\r");
  return first == std::string::npos || line[first] == '#';
}

// Reads the header line of one image: "tile N name" or "picture W H name".
Image ParseHeader(const std::string& file, int line_no, const std::string& line) {
  std::istringstream in(line);
  std::string kind;
  Image image;
  in >> kind;
  if (kind == "tile") {
    in >> image.number;
    image.width = image.height = kTileSide;
  } else if (kind == "picture") {
    in >> image.width >> image.height;
  } else {
    Fail(file, line_no, "expected \"tile N name\" or \"picture W H name\"");
  }
  if (!in || image.width < 1 || image.height < 1 || image.width > 640 || image.height > 350)
    Fail(file, line_no, "bad image size or number");
  std::getline(in, image.name);
  return image;
}

void ParseRow(const std::string& file, int line_no, const std::string& line, Image& image) {
  std::string row = line.substr(0, line.find_last_not_of(" \t\r") + 1);
  if (static_cast<int>(row.size()) != image.width)
    Fail(file, line_no,
         "row has " + std::to_string(row.size()) + " pixels, expected " +
             std::to_string(image.width));
  for (char c : row) {
    int colour = HexDigit(c);
    if (colour < 0) Fail(file, line_no, std::string("not a hex colour digit: '") + c + "'");
    image.pixels.push_back(static_cast<uint8_t>(colour));
  }
}

std::vector<Image> ParseSource(const std::string& file) {
  std::ifstream in(file);
  if (!in) throw SourceError{file + ": cannot open"};
  std::vector<Image> images;
  std::string line;
  int line_no = 0;
  int rows_wanted = 0;
  while (std::getline(in, line)) {
    ++line_no;
    if (IsBlankOrComment(line)) continue;
    if (rows_wanted > 0) {
      ParseRow(file, line_no, line, images.back());
      --rows_wanted;
      continue;
    }
    images.push_back(ParseHeader(file, line_no, line));
    rows_wanted = images.back().height;
  }
  if (rows_wanted > 0) Fail(file, line_no, "source ends inside an image");
  return images;
}

void PutInt16(std::vector<uint8_t>& out, int value) {
  out.push_back(static_cast<uint8_t>(value & 0xFF));
  out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

// The get-image layout of the 16-colour mode: size words, then each row as four plane rows
// (plane 3 first), leftmost pixel in bit 7.
std::vector<uint8_t> EncodeImage(const Image& image) {
  std::vector<uint8_t> out;
  PutInt16(out, image.width - 1);
  PutInt16(out, image.height - 1);
  const int row_bytes = (image.width + 7) / 8;
  for (int y = 0; y < image.height; ++y) {
    for (int plane = 3; plane >= 0; --plane) {
      for (int b = 0; b < row_bytes; ++b) {
        uint8_t byte = 0;
        for (int bit = 0; bit < 8; ++bit) {
          int x = b * 8 + bit;
          if (x < image.width && (image.pixels[y * image.width + x] >> plane & 1))
            byte |= static_cast<uint8_t>(0x80 >> bit);
        }
        out.push_back(byte);
      }
    }
  }
  return out;
}

std::vector<uint8_t> BuildTileFile(const std::string& file, const std::vector<Image>& images) {
  if (images.size() != kTileCount)
    throw SourceError{file + ": " + std::to_string(images.size()) + " tiles, expected " +
                      std::to_string(kTileCount)};
  std::vector<uint8_t> out;
  for (size_t i = 0; i < images.size(); ++i) {
    if (images[i].number != static_cast<int>(i) + 1)
      throw SourceError{file + ": tile " + std::to_string(images[i].number) + " found where tile " +
                        std::to_string(i + 1) + " belongs"};
    std::vector<uint8_t> record = EncodeImage(images[i]);
    record.resize(kTileRecord, 0);  // the two spare bytes of each record
    out.insert(out.end(), record.begin(), record.end());
  }
  return out;
}

std::vector<uint8_t> BuildPictureFile(const std::string& file, const std::vector<Image>& images) {
  if (images.size() != 1 || images[0].number != 0)
    throw SourceError{file + ": a picture source holds exactly one \"picture\" image"};
  std::vector<uint8_t> out = EncodeImage(images[0]);
  if (out.size() > kPictureLimit)
    throw SourceError{file + ": picture takes " + std::to_string(out.size()) +
                      " bytes, more than the 32000 the game reads"};
  return out;
}

void WriteFile(const std::string& file, const std::vector<uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw SourceError{file + ": cannot write"};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: fwpic tiles|picture SOURCE OUTPUT\n";
    return 2;
  }
  const std::string mode = argv[1];
  try {
    std::vector<Image> images = ParseSource(argv[2]);
    std::vector<uint8_t> bytes;
    if (mode == "tiles")
      bytes = BuildTileFile(argv[2], images);
    else if (mode == "picture")
      bytes = BuildPictureFile(argv[2], images);
    else
      throw SourceError{"unknown mode " + mode};
    WriteFile(argv[3], bytes);
  } catch (const SourceError& error) {
    std::cerr << "fwpic: " << error.text << "\n";
    std::remove(argv[3]);
    return 1;
  }
  return 0;
}
