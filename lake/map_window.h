// The map window of 33 x 20 tiles, the tiles and pictures, scrolling and the boat's start.
#pragma once

#include <string_view>

constexpr const char* kTileFileName = "fwmap.pic";

void LoadTiles();
void ShowTitlePictures();
// Draws a picture file with its top left at (x, y); a missing file is skipped silently.
// False when it could not be drawn.
bool DrawPictureFile(std::string_view fileName, int x, int y);
void DrawMapWindow(int originColumn, int originRow);
void DrawTile(int tile, int x, int y, int op);  // tile 1..118 at screen pixel (x, y)
void DrawBoat();
// Screen pixel of the top left of a map cell in the current view.
int CellScreenX(int column);
int CellScreenY(int row);
