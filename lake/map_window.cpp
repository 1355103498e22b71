// The tiles and pictures, the map window and the boat drawn over it.
#include "lake/map_window.h"

#include <string>
#include <vector>

#include "base/fatal_file_error.h"
#include "base/file_limits.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "shell/game_state.h"
#include "ui/pointer.h"

namespace {

constexpr int kTileCount = 118;
constexpr std::size_t kTileRecordSize = 134;  // a 132-byte 16 x 16 image and 2 spare bytes

int ImageDimension(const std::uint8_t* bytes) {
  return (bytes[0] | (bytes[1] << 8)) + 1;
}

// A picture file's image. False when the file cannot be read or is larger than a picture
// can be.
bool ReadPicture(std::string_view fileName, std::vector<std::uint8_t>* bytes) {
  return files::ReadFile(fileName, kFileLimits.picture, bytes);
}

}  // namespace

void LoadTiles() {
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!files::ReadFile(kTileFileName, kFileLimits.tileFile, &bytes, &error))
    FatalFileError(kTileFileName, error);
  const std::size_t records = bytes.size() / kTileRecordSize;
  if (records < static_cast<std::size_t>(kTileCount))
    FatalFileError(kTileFileName, "holds " + std::to_string(records) + " of the " +
                                      std::to_string(kTileCount) + " tiles");
  for (int k = 1; k <= kTileCount; ++k) {
    const std::uint8_t* record = bytes.data() + static_cast<std::size_t>(k - 1) * kTileRecordSize;
    if (ImageDimension(record) != 16 || ImageDimension(record + 2) != 16)
      FatalFileError(kTileFileName, "tile " + std::to_string(k) + " is not a 16 x 16 image");
    gs.tileImages[k].assign(record, record + kTileRecordSize);
  }
}

bool DrawPictureFile(std::string_view fileName, int x, int y) {
  std::vector<std::uint8_t> bytes;
  return ReadPicture(fileName, &bytes) && gfx::PutImage(x, y, bytes, gfx::kCopyPut);
}

void ShowTitlePictures() {
  // Without the first picture file the second is not drawn either.
  std::vector<std::uint8_t> bytes;
  if (!ReadPicture("bboard.pic", &bytes)) return;
  gfx::PutImage(5, 205, bytes, gfx::kCopyPut);
  if (ReadPicture("prof.pic", &bytes)) gfx::PutImage(100, 225, bytes, gfx::kCopyPut);
}

void DrawTile(int tile, int x, int y, int op) {
  if (tile < 1 || tile > kTileCount) tile = 1;
  gfx::PutImage(x, y, gs.tileImages[tile], op);
}

void DrawMapWindow(int originColumn, int originRow) {
  HidePointer();
  for (int i = kWindowFirstTileColumn; i <= gs.viewLastColumn; ++i)
    for (int j = kWindowFirstTileRow; j <= gs.viewLastRow; ++j) {
      const int c = originColumn + i - kWindowFirstTileColumn;
      const int r = originRow + j - kWindowFirstTileRow;
      DrawTile(InsideLake(c, r) ? gs.terrain.at(c, r) : 1, kCellPixels * i, kCellPixels * j,
               gfx::kCopyPut);
    }
  ShowPointer();
}

int CellScreenX(int column) {
  return CellLeft(column, gs.viewColumn);
}
int CellScreenY(int row) {
  return CellTop(row, gs.viewRow);
}
int CellCentreX(int column) {
  return CellScreenX(column) + kCellMiddle;
}
int CellCentreY(int row) {
  return CellScreenY(row) + kCellMiddle;
}
int CellAboveCentreY(int row) {
  return (row - gs.viewRow) * kCellPixels + kCellMiddle;
}

void DrawBoat() {
  // OR over the terrain: drawing the boat twice leaves the screen as it was.
  DrawTile(static_cast<unsigned char>(gs.heading), CellScreenX(gs.boatColumn),
           CellScreenY(gs.boatRow), gfx::kOrPut);
}
