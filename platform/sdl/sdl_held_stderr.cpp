// The lines the libraries under SDL print on standard error while the display is looked
// for ("error: XDG_RUNTIME_DIR is invalid or not set in the environment." on a machine
// without Wayland) would come before the game's own message that there is no display. They
// are held back meanwhile: dropped when the window opens, and when it cannot, written after
// everything the game says, for whoever wants to know why.
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string>

#include "sdl_internal.h"

namespace sdlfw {
namespace {

std::atomic<int> gSavedStderr{-1};  // read by a signal handler
std::FILE* gHolder = nullptr;
std::string gHeld;

}  // namespace

void HoldStderr() {
  if (gHolder) return;
  std::fflush(stderr);
  gHolder = std::tmpfile();
  if (!gHolder) return;  // nowhere to hold them: they go out as they come
  gSavedStderr = ::dup(STDERR_FILENO);
  if (gSavedStderr < 0 || ::dup2(::fileno(gHolder), STDERR_FILENO) < 0) {
    if (gSavedStderr >= 0) ::close(gSavedStderr);
    gSavedStderr = -1;
    std::fclose(gHolder);
    gHolder = nullptr;
  }
}

void StopHoldingStderr(bool keep) {
  if (!gHolder) return;
  std::fflush(stderr);
  ::dup2(gSavedStderr, STDERR_FILENO);
  ::close(gSavedStderr);
  gSavedStderr = -1;
  if (keep) {
    std::rewind(gHolder);
    char buffer[512];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, gHolder)) > 0) gHeld.append(buffer, n);
  }
  std::fclose(gHolder);
  gHolder = nullptr;
}

void GiveBackStderrInHandler() {
  const int saved = gSavedStderr.load();
  if (saved >= 0) ::dup2(saved, STDERR_FILENO);
}

void WriteHeldStderr() {
  if (gHeld.empty()) return;
  std::fflush(stdout);
  std::fputs("What the display system reported:\n", stderr);
  std::size_t start = 0;
  while (start < gHeld.size()) {
    std::size_t end = gHeld.find('\n', start);
    if (end == std::string::npos) end = gHeld.size();
    std::fprintf(stderr, "  %.*s\n", static_cast<int>(end - start), gHeld.data() + start);
    start = end + 1;
  }
  gHeld.clear();
}

}  // namespace sdlfw
