// An opt-in timing log for measuring the window's responsiveness from outside.
//
// With FINWATER_LATENCY_LOG=FILE set, the backend writes one line per key event as SDL
// queues it and one per frame put on the window:
//   init    STEADY_US WALL_US            the backend starts
//   key     STEADY_US WALL_US SYM        a key went down (SDL's key code)
//   present STEADY_US WALL_US COUNT      a frame was presented (frames so far)
// STEADY_US counts from the program's start on a steady clock, WALL_US is the system clock
// in microseconds since 1970, so a script can relate the lines to when it started the
// process. Without the variable nothing is hooked and nothing is written.
#include <chrono>
#include <cstdio>

#include "sdl_internal.h"

namespace sdlfw {
namespace {

std::FILE* gLog = nullptr;

long long WallUs() {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void WriteLine(const char* kind, long long detail) {
  std::fprintf(gLog, "%s %llu %lld %lld\n", kind, static_cast<unsigned long long>(NowUs()),
               WallUs(), detail);
  // Each line reaches the file at once, so a run that is killed still leaves its record.
  std::fflush(gLog);
}

// Runs as SDL queues each event, before the game has had a chance to look at it.
int WatchEvent(void*, SDL_Event* event) {
  if (event->type == SDL_KEYDOWN) WriteLine("key", event->key.keysym.sym);
  return 0;
}

}  // namespace

void OpenLatencyLog() {
  const char* path = SDL_getenv("FINWATER_LATENCY_LOG");
  if (!path || !*path || gLog) return;
  gLog = std::fopen(path, "w");
  if (!gLog) {
    std::fprintf(stderr, "finwater: cannot write the latency log %s\n", path);
    return;
  }
  WriteLine("init", 0);
  SDL_AddEventWatch(WatchEvent, nullptr);
}

void LogPresent(std::uint64_t count) {
  if (gLog) WriteLine("present", static_cast<long long>(count));
}

}  // namespace sdlfw
