// The player's own files, kept in the browser.
//
// The game plays in the page's file system, where the play data was unpacked; what it
// writes there (the save file, the honor rolls, the printer's file) is the player's. Each
// file written is copied into a second directory that the browser keeps in IndexedDB, and
// that directory is flushed before the write returns, so a reload, a closed tab or a crash
// right after a save loses nothing. At start-up the kept files come back into the game's
// directory. When the browser cannot keep them, the game still plays with the files in
// memory and the page says so once.
#include <emscripten.h>
#include <unistd.h>

#include <string>

#include "platform/core/backend.h"
#include "web_internal.h"

namespace webfw {
namespace {

constexpr const char* kGameDirectory = "/finwater";  // where the play data was unpacked

// JavaScript: kept from clang-format, which would split its => and ===.
// clang-format off
// The kept directory, mounted on IndexedDB, and its files copied into the game's directory.
EM_ASYNC_JS(void, fw_storage_open, (), {
  const kept = '/finwater-player';
  try {
    FS.mkdir(kept);
    FS.mount(IDBFS, {}, kept);
  } catch (e) {
    Module.fwPage.storageTrouble('its storage could not be opened (' + e + ')');
    return;
  }
  const error = await new Promise((done) => FS.syncfs(true, done));
  if (error) {
    Module.fwPage.storageTrouble('its storage could not be opened (' + error + ')');
    return;
  }
  for (const name of FS.readdir(kept)) {
    const path = kept + '/' + name;
    if (!FS.isFile(FS.stat(path).mode)) continue;
    FS.writeFile(name, FS.readFile(path));
  }
  Module.fwKept = true;
  Module.fwPage.filesChanged();
});

// Copies one file of the game's directory into the kept directory and flushes it. Each
// copy gets a later time stamp than the last, as the flush stores only files whose stamp
// differs from the stored one.
EM_ASYNC_JS(void, fw_storage_keep, (const char* pathPointer), {
  const path = UTF8ToString(pathPointer);
  Module.fwPage.filesChanged();
  if (!Module.fwKept) return;
  const name = path.substring(path.lastIndexOf('/') + 1);
  const copy = '/finwater-player/' + name;
  try {
    FS.writeFile(copy, FS.readFile(path));
    const stamp = Math.max(Date.now(), (Module.fwLastStamp || 0) + 1);
    Module.fwLastStamp = stamp;
    FS.utime(copy, stamp, stamp);
  } catch (e) {
    Module.fwPage.storageTrouble(name + ' could not be kept (' + e + ')');
    return;
  }
  // A storage that never answers must not hold up the game for good.
  const error = await new Promise((done) => {
    const timer = setTimeout(() => done('no answer from the storage'), 10000);
    FS.syncfs(false, (result) => {
      clearTimeout(timer);
      done(result);
    });
  });
  if (error) Module.fwPage.storageTrouble(name + ' could not be kept (' + error + ')');
});
// clang-format on

}  // namespace

void OpenStorage() {
  chdir(kGameDirectory);
  fw_storage_open();
  backend::SetFileWrittenListener([](const std::string& path) { fw_storage_keep(path.c_str()); });
}

}  // namespace webfw
