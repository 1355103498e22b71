// Every end of the program runs ExitHandler: a quit, a fatal error or an uncaught
// exception. It puts the timer tick back as it was found and closes the graphics, so the
// terminal (or the desktop) is left as usable as before the game started. A fatal signal is
// the platform's: inside a signal handler none of this is safe to run, and the platform
// puts back itself what the machine needs (program::CatchFatalSignals).
#include "shell/exit.h"

#include <exception>
#include <string>

#include "platform/graphics.h"
#include "platform/program.h"
#include "platform/speaker.h"

namespace {

speaker::TickHandler tickHandlerFound = nullptr;
bool tickHandlerSaved = false;

[[noreturn]] void OnUncaughtException() {
  std::string what = "unknown exception";
  if (auto error = std::current_exception()) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      what = e.what();
    } catch (...) {
    }
  }
  ExitHandler();
  program::WriteTextLine("Finwater stopped on an internal error: " + what);
  program::Exit(kInternalErrorExitCode);
}

}  // namespace

void SaveTickHandlerFound() {
  tickHandlerFound = speaker::CurrentTickHandler();
  tickHandlerSaved = true;
}

void InstallExitHandler() {
  // The platform runs its exit handlers last registered first, so the handler that was
  // there before ours still runs after it.
  program::AtExit(ExitHandler);
  std::set_terminate(OnUncaughtException);
  program::CatchFatalSignals();
}

void ExitHandler() {
  if (tickHandlerSaved) {
    if (tickHandlerFound != nullptr) {
      speaker::InstallTickHandler(tickHandlerFound);
    } else {
      speaker::RemoveTickHandler();
    }
  }
  if (gfx::GraphActive()) gfx::CloseGraph();
}
