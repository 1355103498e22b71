// The observer both command loops call between commands.
#include "base/command_observer.h"

namespace {
void (*commandObserver)() = nullptr;
}  // namespace

void SetCommandObserver(void (*observer)()) {
  commandObserver = observer;
}

void CommandDone() {
  if (commandObserver != nullptr) commandObserver();
}
