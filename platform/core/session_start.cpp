/*
 * Gathers what a session asks of the machine and starts a recording when the environment names a
 * file. RecordIfAsked fills the options from its arguments, ProgramAndVersion and SessionMachine,
 * then hands them over. A failed start is only reported, so the caller runs on either way.
 */
#include "platform/core/session_start.h"

#include <cstdio>
#include <cstdlib>

#include "platform/core/backend.h"
#include "platform/graphics.h"

namespace backend {

std::string ProgramAndVersion(std::string_view program) {
  return std::string(program) + " " + FW_VERSION;
}

record::Machine SessionMachine(std::function<std::uint64_t()> nowMs) {
  record::Machine machine;
  machine.ticksRun = TicksRun;
  // Asked at each call, so the answer follows page flips; outside graphics mode there is no page
  // and it is null.
  machine.shownPage = []() -> const std::uint8_t* {
    return gfx::GraphActive() ? gfx::PagePixels(gfx::GetVisualPage()) : nullptr;
  };
  machine.pagesRevision = PagesRevision;
  machine.nowMs = std::move(nowMs);
  return machine;
}

void RecordIfAsked(std::string_view program, std::uint64_t ticksOrigin,
                   std::function<std::uint64_t()> nowMs,
                   std::function<bool(std::uint64_t digest, std::uint64_t size)> shipped) {
  const char* path = std::getenv("FINWATER_RECORD");
  // An empty value counts as unset.
  if (!path || !*path) return;
  record::RecorderOptions options;
  options.path = path;
  options.program = ProgramAndVersion(program);
  options.ticksOrigin = ticksOrigin;
  options.shipped = std::move(shipped);
  options.machine = SessionMachine(std::move(nowMs));
  std::string error;
  if (!record::StartRecording(std::move(options), &error))
    std::fprintf(stderr, "%.*s: cannot record to %s: %s\n", static_cast<int>(program.size()),
                 program.data(), path, error.c_str());
}

}  // namespace backend
