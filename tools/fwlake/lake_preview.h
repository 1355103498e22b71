// The lake previewer: the whole 75 x 30 lake drawn by the game's own map window code with the
// game's tiles, and a picture of the depths the game generates for it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace fwlake {

struct PreviewRequest {
  std::filesystem::path lake;
  std::filesystem::path dataDir;  // holds "map.trn" and "fwmap.pic"
  std::filesystem::path out;      // the lake's picture
  std::filesystem::path depthsOut;
  std::uint32_t seed = 1;  // the depths hold a little chance; a fixed seed repeats them
};

// "OUT-depths.png" for "OUT.png" (and for "OUT" without the ending).
std::filesystem::path DepthsPictureFor(const std::filesystem::path& out);

// Draws both pictures. False with a reason in *error when a file cannot be read or written.
// A damaged translate table or tile file ends the program as it ends the game, with the
// game's own message and exit code 2.
bool WritePreview(const PreviewRequest& request, std::string* error);

}  // namespace fwlake
