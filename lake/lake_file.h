// Lake files ("*.map"), the translate table "map.trn" and the terrain built from them.
#pragma once

#include <string_view>

constexpr const char* kTranslateFileName = "map.trn";

// Reads the lake file into the LakeMap; with readTranslate also "map.trn". Builds the terrain.
void LoadLake(std::string_view fileName, bool readTranslate);
void BuildTerrain();
// The map character of cell (c, r): character c + 1 of row r; a cell outside the map, or
// beyond a short row, reads as shoreline land.
char MapChar(int c, int r);
// True when the lake file can be read and its map holds a cell the boat can start on; the
// lake prompt refuses any other file as a missing map.
bool LakeFileUsable(std::string_view fileName);
