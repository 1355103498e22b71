// save_image_diff A B: names, one a line, the fields in which two save files differ
// ("spare" for the bytes after the last field). Exit 0 when it could read both.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "shell/game_state_image.h"

namespace {

// A file that cannot be opened gives an empty vector, so the size check in main turns it away
// along with files of the wrong length.
std::vector<std::uint8_t> Read(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct Names {
  std::vector<std::string> names;
  // The template lets one visitor take fields of differing types; the value is ignored and only
  // the order of the names matters.
  template <typename T>
  void operator()(const char* name, const T&) {
    names.emplace_back(name);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: save_image_diff A B\n");
    return 2;
  }
  const auto a = Read(argv[1]);
  const auto b = Read(argv[2]);
  if (a.size() != kSaveImageSize || b.size() != kSaveImageSize) {
    std::fprintf(stderr, "save_image_diff: a file is not %zu bytes\n", kSaveImageSize);
    return 2;
  }
  static const GameState blank;
  Names fields;
  VisitGameStateFields(blank, fields);
  fields.names.push_back("spare");
  for (std::size_t i = 0; i < fields.names.size(); ++i) {
    // Each field covers the bytes from its own offset up to the next one's. The last real field
    // has no successor to ask, so it ends at FieldsWidth(), where "spare" begins and runs to the
    // end of the image.
    const int from = i + 1 < fields.names.size() ? FieldOffset(fields.names[i]) : FieldsWidth();
    const int to = i + 2 < fields.names.size()   ? FieldOffset(fields.names[i + 1])
                   : i + 1 < fields.names.size() ? FieldsWidth()
                                                 : static_cast<int>(kSaveImageSize);
    for (int k = from; k < to; ++k) {
      if (a[static_cast<std::size_t>(k)] == b[static_cast<std::size_t>(k)]) continue;
      std::printf("%s\n", fields.names[i].c_str());
      // One differing byte is enough, so a field is named once.
      break;
    }
  }
  return 0;
}
