// The one session of a headless program.
#include <utility>

#include "platform/core/backend.h"
#include "platform/harness/harness.h"

namespace harness {
namespace {

Options& Kept() {
  static Options options;
  return options;
}

}  // namespace

void StartSession(Options options, std::vector<Event> script, Actions actions) {
  // Never destroyed, only replaced: the watchdog thread may look at the harness until the
  // very end of the process.
  static Harness* current = nullptr;
  Kept() = std::move(options);
  backend::ResetTicks(0);
  Harness* next = new Harness(std::move(script), std::move(actions));
  Install(next);
  delete current;
  current = next;
}

const Options& SessionOptions() {
  return Kept();
}

}  // namespace harness
