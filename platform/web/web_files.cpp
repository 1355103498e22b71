// The player's own files, kept in the browser.
//
// The game plays in the page's file system, where the play data was unpacked; what it
// writes there (the save file, the honor rolls, the printer's file, any other) is the
// player's. Each file the game writes is kept in the browser's storage on its own before
// the write counts as done (the page's finwater-storage.js), so a reload, a closed tab or a
// crash right after a save loses nothing, and a write the storage refuses fails as a full
// disk would, the earlier copy kept. At start-up the kept files come back into the game's
// directory. When the browser keeps no files, the game still plays with them in memory and
// the page says so once.
#include <emscripten.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/core/backend.h"
#include "web_internal.h"

namespace webfw {
namespace {

constexpr const char* kGameDirectory = "/finwater";  // where the play data was unpacked
constexpr int kReasonSize = 200;

// JavaScript: kept from clang-format, which would split its => and ===. The optimiser of
// this Emscripten cannot take destructuring in a loop's head.
// clang-format off
// The kept files, copied into the game's directory.
EM_ASYNC_JS(void, fw_storage_open, (), {
  const files = await storage.open((reason) => Module.fwPage.storageTrouble(reason));
  for (const file of files) FS.writeFile(file[0], file[1]);
  Module.fwPage.filesChanged();
});

// Keeps the file written under pathPointer from what contentsPointer holds now; puts the
// storage's reason in the buffer when it refuses.
EM_ASYNC_JS(int, fw_storage_keep, (const char* pathPointer, const char* contentsPointer,
                                   char* reason, int reasonSize), {
  const path = UTF8ToString(pathPointer);
  const name = path.substring(path.lastIndexOf('/') + 1);
  const refused = await storage.keep(name, FS.readFile(UTF8ToString(contentsPointer)));
  if (refused) {
    Module.fwPage.writeRefused(name, refused);
    stringToUTF8(refused, reason, reasonSize);
    return 0;
  }
  return 1;
});

EM_JS(void, fw_file_written, (const char* pathPointer), {
  Module.fwPage.fileWritten(UTF8ToString(pathPointer));
});

EM_ASYNC_JS(double, fw_storage_room, (), {
  const room = await storage.room();
  return Number.isFinite(room) ? room : -1;
});
// clang-format on

bool Keep(const std::string& path, const std::string& contentsPath, std::string* error) {
  char reason[kReasonSize] = {};
  if (fw_storage_keep(path.c_str(), contentsPath.c_str(), reason, kReasonSize) == 0) {
    *error = reason;
    return false;
  }
  fw_file_written(path.c_str());
  return true;
}

std::uint64_t Room() {
  const double room = fw_storage_room();
  if (room < 0 || room >= 1.8e19) return UINT64_MAX;
  return static_cast<std::uint64_t>(std::floor(room));
}

}  // namespace

void OpenStorage() {
  chdir(kGameDirectory);
  fw_storage_open();
  backend::SetFileKeeper(Keep);
  backend::SetFreeSpaceSource(Room);
}

}  // namespace webfw
