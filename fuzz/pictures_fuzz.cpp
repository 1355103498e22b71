// The image files: the same bytes as each picture ("bboard.pic", "prof.pic", "lcd.pic"),
// drawn where the game draws them, and as the tile file "fwmap.pic", loaded and drawn as
// the map window with the boat in every heading.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "lake/map_window.h"
#include "shell/game_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::BeginInput();
  for (const char* name : {"bboard.pic", "prof.pic", "lcd.pic", "fwmap.pic"})
    fuzz::PutFile(name, data, size);
  fuzz::Guarded([] {
    ShowTitlePictures();
    DrawPictureFile("lcd.pic", 0, 0);
    DrawPictureFile("lcd.pic", 600, 300);  // runs off the screen's corner
    LoadTiles();
    DrawMapWindow(0, 0);
    gs.boatColumn = 10;
    gs.boatRow = 5;
    for (char heading = 'a'; heading <= 'h'; ++heading) {
      gs.heading = heading;
      DrawBoat();
    }
  });
  return 0;
}
