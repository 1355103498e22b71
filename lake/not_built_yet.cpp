// Placeholders for the commands of this subsystem that are not built yet: each is a weak
// definition that does nothing, replaced by the real one as it lands. The file goes when
// the subsystem is complete.
#include "platform/program.h"
#include "lake/contour.h"
#include "lake/depths.h"
#include "lake/fish.h"
#include "lake/lake_file.h"
#include "lake/map_chars.h"
#include "lake/map_window.h"
#include "lake/weather.h"

[[gnu::weak]] void ShowContourMap() {}
[[gnu::weak]] void GenerateDepths() {}
[[gnu::weak]] void StockLake() {}
[[gnu::weak]] void MakeFishTraits() {}
[[gnu::weak]] void ListLakes() {}
[[gnu::weak]] void LoadLake(std::string_view, bool) {}
[[gnu::weak]] void BuildTerrain() {}
[[gnu::weak]] char MapChar(int, int) { return 0; }
[[gnu::weak]] bool IsStartWater(char) { return false; }
[[gnu::weak]] int DepthSeed(char) { return 0; }
[[gnu::weak]] void LoadTiles() {}
[[gnu::weak]] void ShowTitlePictures() {}
[[gnu::weak]] bool DrawPictureFile(std::string_view, int, int) { return false; }
[[gnu::weak]] void DrawMapWindow(int, int) {}
[[gnu::weak]] void DrawTile(int, int, int, int) {}
[[gnu::weak]] void DrawBoat() {}
[[gnu::weak]] void ScrollLeft() {}
[[gnu::weak]] void ScrollRight() {}
[[gnu::weak]] void ScrollUp() {}
[[gnu::weak]] void ScrollDown() {}
[[gnu::weak]] void PlaceBoatAtStart() {}
[[gnu::weak]] int CellScreenX(int) { return 0; }
[[gnu::weak]] int CellScreenY(int) { return 0; }
[[gnu::weak]] void MakeWeather() {}
[[gnu::weak]] void MakeWater() {}
[[gnu::weak]] void ShowWeatherReport() {}
