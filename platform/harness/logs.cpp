// The text log (every text drawn) and the sound log (every speaker change).
#include <cinttypes>
#include <cstdio>

#include "platform/core/backend.h"
#include "platform/graphics.h"
#include "platform/harness/harness.h"

namespace harness {
namespace {

// Opens the requested logs, hooks their writers into the graphics and speaker code, and unhooks
// them again. The two file pointers are the shared state: a writer uses its pointer unchecked, so
// it is hooked only after a successful open.
std::FILE* gTextLog = nullptr;
std::FILE* gSoundLog = nullptr;

std::FILE* OpenLog(const Options& options, const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "w");
  if (!file) std::fprintf(stderr, "%s: cannot write %s\n", options.program.c_str(), path.c_str());
  return file;
}

void LogText(std::string_view font, int x, int y, int colour, std::string_view text) {
  // The precision arguments bound each string, since a string_view need not end in a zero.
  std::fprintf(gTextLog, "%" PRIu64 " %.*s %d %d %d %.*s\n", Current().NowMs(),
               static_cast<int>(font.size()), font.data(), x, y, colour,
               static_cast<int>(text.size()), text.data());
}

void LogSound(std::uint64_t ms, unsigned hz) {
  std::fprintf(gSoundLog, "%" PRIu64 " %u\n", ms, hz);
}

void Close(std::FILE*& file) {
  if (!file) return;
  if (std::fclose(file) != 0) std::fprintf(stderr, "harness: a log could not be written\n");
  file = nullptr;
}

}  // namespace

int OpenLogs(const Options& options) {
  if (options.textLog) {
    gTextLog = OpenLog(options, *options.textLog);
    if (!gTextLog) return kExitIoError;
    gfx::SetTextObserver(LogText);
  }
  if (options.soundLog) {
    gSoundLog = OpenLog(options, *options.soundLog);
    // A text log opened above stays open and hooked on this return, until CloseLogs.
    if (!gSoundLog) return kExitIoError;
    backend::SetSpeakerListener(LogSound);
  }
  return -1;
}

void CloseLogs() {
  // Unhook before closing, or a late call would write to a closed file.
  if (gTextLog) gfx::SetTextObserver(nullptr);
  if (gSoundLog) backend::SetSpeakerListener(nullptr);
  Close(gTextLog);
  Close(gSoundLog);
}

}  // namespace harness
