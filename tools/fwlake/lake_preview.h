// The lake previewer: the whole 75 x 30 lake drawn by the game's own map window code with the
// game's tiles, and a picture of the depths the game generates for it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fwlake {

struct PreviewRequest {
  std::filesystem::path lake;
  std::filesystem::path dataDir;  // holds "map.trn" and "fwmap.pic"
  std::filesystem::path out;      // the lake's picture
  std::filesystem::path depthsOut;
  std::uint32_t seed = 1;  // the depths hold a little chance; a fixed seed repeats them
};

// A picture of the whole lake, a colour number of the default palette per pixel.
struct LakePicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  std::uint8_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
};
constexpr int kLakePictureCell = 16;  // pixels of a map cell in both pictures

// The lake's two pictures, as WritePreview writes them: the tiles with the boat at its start
// and the start and flag framed, and the depths. False with a reason in *error when a file
// cannot be read.
bool DrawLakePictures(const std::filesystem::path& lake, const std::filesystem::path& dataDir,
                      std::uint32_t seed, LakePicture* tiles, LakePicture* depths,
                      std::string* error);

// "OUT-depths.png" for "OUT.png" (and for "OUT" without the ending).
std::filesystem::path DepthsPictureFor(const std::filesystem::path& out);

// Draws both pictures. False with a reason in *error when a file cannot be read or written.
// A damaged translate table or tile file ends the program as it ends the game, with the
// game's own message and exit code 2.
bool WritePreview(const PreviewRequest& request, std::string* error);

}  // namespace fwlake
