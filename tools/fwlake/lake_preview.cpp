// The map window shows 33 x 20 cells of the lake at a time. The previewer has the game draw
// the window at origins that together cover all 75 x 30 cells and pastes the windows side by
// side, so every tile comes out as the game draws it, the boat included.
#include "tools/fwlake/lake_preview.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/file_limits.h"
#include "base/random.h"
#include "boat/movement.h"
#include "lake/boat_start.h"
#include "lake/contour.h"
#include "lake/depths.h"
#include "lake/lake_file.h"
#include "lake/map_window.h"
#include "platform/core/backend.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/png/png.h"
#include "shell/game_state.h"
#include "tools/fwlake/current_dir.h"

namespace fwlake {
namespace {

namespace fs = std::filesystem;

// Pixels of a tile, and of a cell in the depth picture.
constexpr int kCell = kLakePictureCell;
// The contour map blinks the boat's square in light green and the flag's in yellow; the
// pictures mark the two cells in the same colours.
constexpr int kStartColour = 10;
constexpr int kFlagColour = 14;

using Picture = LakePicture;

Picture BlankPicture() {
  Picture picture;
  picture.width = kLakeColumns * kCell;
  picture.height = kLakeRows * kCell;
  picture.pixels.assign(static_cast<std::size_t>(picture.width * picture.height), 0);
  return picture;
}

struct Cell {
  int c, r;
};

// The window as the game drew it on the screen, pasted where its origin cell belongs.
void PasteWindow(int originColumn, int originRow, Picture& picture) {
  const std::uint8_t* page = gfx::PagePixels(gfx::GetActivePage());
  for (int y = 0; y < kWindowRows * kCell; ++y)
    for (int x = 0; x < kWindowColumns * kCell; ++x)
      picture.At(originColumn * kCell + x, originRow * kCell + y) =
          page[(kWindowTop + y) * gfx::kWidth + kWindowLeft + x];
}

// Origins 0, 33, 42 across and 0, 10 down: the windows overlap, and agree where they do.
std::vector<int> Origins(int last, int step) {
  std::vector<int> origins;
  for (int o = 0;; o += step) {
    origins.push_back(std::min(o, last));
    if (o >= last) return origins;
  }
}

void DrawTiles(Picture& picture) {
  for (int originColumn : Origins(kLastViewColumn, kWindowColumns))
    for (int originRow : Origins(kLastViewRow, kWindowRows)) {
      DrawMapWindow(originColumn, originRow);
      PasteWindow(originColumn, originRow, picture);
    }
}

// The boat at its start, heading north as every day begins, drawn over its cell by the game.
void DrawBoatAtStart(Picture& picture) {
  gs.heading = 'a';
  gs.viewColumn = static_cast<std::int16_t>(std::min<int>(gs.boatColumn, kLastViewColumn));
  gs.viewRow = static_cast<std::int16_t>(std::min<int>(gs.boatRow, kLastViewRow));
  DrawMapWindow(gs.viewColumn, gs.viewRow);
  DrawBoat();
  PasteWindow(gs.viewColumn, gs.viewRow, picture);
}

// A frame two pixels wide just inside the cell, so the tile stays visible within it.
void FrameCell(Cell cell, int colour, Picture& picture) {
  const int x0 = cell.c * kCell, y0 = cell.r * kCell;
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x)
      if (x < 2 || y < 2 || x >= kCell - 2 || y >= kCell - 2)
        picture.At(x0 + x, y0 + y) = static_cast<std::uint8_t>(colour);
}

void FillCell(Cell cell, int colour, Picture& picture) {
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x)
      picture.At(cell.c * kCell + x, cell.r * kCell + y) = static_cast<std::uint8_t>(colour);
}

// Row by row like the contour map, whose deepest water takes the colour of the square
// drawn before it.
void DrawDepths(Picture& picture) {
  int colour = 0;
  for (int r = 0; r < kLakeRows; ++r)
    for (int c = 0; c < kLakeColumns; ++c) {
      colour = ContourColour(gs.depth.at(c, r), colour);
      FillCell({c, r}, colour, picture);
    }
}

bool WritePicture(const fs::path& path, const Picture& picture, std::string* error) {
  std::uint32_t palette[16];
  for (int i = 0; i < 16; ++i) palette[i] = gfx::PaletteRgb(i);
  std::string reason;
  if (backend::WritePng(path.string(), picture.pixels.data(), picture.width, picture.height,
                        palette, &reason))
    return true;
  *error = "cannot write " + path.string() + ": " + reason;
  return false;
}

void OpenGraphics() {
  if (gfx::GraphActive()) return;
  backend::SetDisplayHooks({});
  gfx::InitGraph(gfx::kEga, gfx::kEgaHiMode);
}

// The lake taken into play as at start-up: tiles, lake and table, flag, start, depths.
// Answers the flag the game found, if it found one.
std::optional<Cell> TakeIntoPlay(const fs::path& lake, std::uint32_t seed) {
  gs = GameState{};
  LoadTiles();
  LoadLake(lake.string(), true);
  gs.weighInColumn = -1;
  LocateWeighInFlag();
  std::optional<Cell> flag;
  if (gs.weighInColumn >= 0)
    flag = Cell{gs.weighInColumn, gs.weighInRow};
  else
    gs.weighInColumn = gs.weighInRow = 0;  // where a lake without a flag has it
  PlaceBoatAtStart();
  SetRandomSeed(seed);
  GenerateDepths();
  return flag;
}

// The files the preview reads: the lake, and the table and the tiles of the data directory
// (found without regard to case, as the game finds them).
std::vector<fs::path> Inputs(const fs::path& lake, const fs::path& dataDir) {
  std::vector<fs::path> inputs{lake};
  std::error_code failure;
  for (const fs::directory_entry& entry : fs::directory_iterator(dataDir, failure)) {
    std::string name = entry.path().filename().string();
    for (char& c : name) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    if (name == "map.trn" || name == "fwmap.pic") inputs.push_back(entry.path());
  }
  return inputs;
}

// A picture may not be written over a file the preview reads ("fwlake preview a.map a.map"
// would replace the lake with its picture).
bool ReplacesAnInput(const fs::path& picture, const std::vector<fs::path>& inputs,
                     std::string* error) {
  for (const fs::path& input : inputs) {
    std::error_code failure;
    if (fs::equivalent(picture, input, failure)) {
      *error = "the picture " + picture.string() + " would replace " + input.string() +
               ", which the preview reads";
      return true;
    }
  }
  return false;
}

}  // namespace

fs::path DepthsPictureFor(const fs::path& out) {
  fs::path depths = out;
  if (depths.extension() == ".png") depths.replace_extension();
  depths += "-depths.png";
  return depths;
}

bool DrawLakePictures(const fs::path& given, const fs::path& dataDir, std::uint32_t seed,
                      LakePicture* tiles, LakePicture* depths, std::string* error) {
  std::error_code failure;
  const fs::path lake = fs::absolute(given, failure);
  if (failure) {
    *error = failure.message();
    return false;
  }
  std::vector<std::string> lines;
  std::string reason;
  if (!files::ReadTextLines(lake.string(), kFileLimits.lakeFile, &lines, &reason)) {
    *error = "cannot read " + given.string() + ": " + reason;
    return false;
  }
  if (lines.size() < static_cast<std::size_t>(3 + kLakeRows)) {
    *error = given.string() + " ends before its 33rd line, so it is no whole lake " +
             "(fwlake check says more)";
    return false;
  }
  OpenGraphics();
  std::optional<Cell> flag;
  {
    InDirectory inData(dataDir);
    if (!inData.entered()) {
      *error = "cannot enter " + dataDir.string();
      return false;
    }
    flag = TakeIntoPlay(lake, seed);
  }
  const Cell start{gs.boatColumn, gs.boatRow};
  *tiles = BlankPicture();
  DrawTiles(*tiles);
  DrawBoatAtStart(*tiles);
  FrameCell(start, kStartColour, *tiles);
  *depths = BlankPicture();
  DrawDepths(*depths);
  FillCell(start, kStartColour, *depths);
  if (flag) {
    FrameCell(*flag, kFlagColour, *tiles);
    FillCell(*flag, kFlagColour, *depths);
  }
  return true;
}

bool WritePreview(const PreviewRequest& request, std::string* error) {
  std::error_code failure;
  const fs::path out = fs::absolute(request.out, failure);
  const fs::path depthsOut = fs::absolute(request.depthsOut, failure);
  if (failure) {
    *error = failure.message();
    return false;
  }
  const std::vector<fs::path> inputs = Inputs(fs::absolute(request.lake, failure), request.dataDir);
  if (ReplacesAnInput(out, inputs, error) || ReplacesAnInput(depthsOut, inputs, error))
    return false;
  Picture tiles, depths;
  return DrawLakePictures(request.lake, request.dataDir, request.seed, &tiles, &depths, error) &&
         WritePicture(out, tiles, error) && WritePicture(depthsOut, depths, error);
}

}  // namespace fwlake
