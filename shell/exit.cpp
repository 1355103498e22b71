// Every end of the program runs ExitHandler: a quit, a fatal error, an uncaught exception
// or a fatal signal. It puts the timer tick back as it was found and closes the graphics,
// so the terminal (or the desktop) is left as usable as before the game started.
#include <csignal>
#include <exception>
#include <string>

#include "platform/graphics.h"
#include "platform/program.h"
#include "platform/speaker.h"
#include "shell/exit_hooks.h"
#include "shell/startup.h"

namespace {

speaker::TickHandler tickHandlerFound = nullptr;
bool tickHandlerSaved = false;

// Signals that end the program; each one still ends it after ExitHandler has run. A fault
// goes on to the handler found before ours (a sanitizer's report, say); an interrupt or a
// termination ends the program as it would have without the game.
struct FatalSignal {
  int number;
  bool fault;
  void (*found)(int);
};
FatalSignal fatalSignals[] = {
    {SIGSEGV, true, SIG_DFL}, {SIGFPE, true, SIG_DFL},   {SIGILL, true, SIG_DFL},
    {SIGABRT, true, SIG_DFL}, {SIGTERM, false, SIG_DFL}, {SIGINT, false, SIG_DFL},
};

extern "C" void OnFatalSignal(int number) {
  for (const FatalSignal& s : fatalSignals) {
    if (s.number != number) continue;
    std::signal(number, s.fault && s.found != SIG_ERR ? s.found : SIG_DFL);
  }
  ExitHandler();
  std::raise(number);
}

void CatchFatalSignals() {
  for (FatalSignal& s : fatalSignals) {
    auto found = std::signal(s.number, OnFatalSignal);
    if (found == SIG_IGN) std::signal(s.number, SIG_IGN);  // ignored by whoever started us
    if (found != OnFatalSignal) s.found = found;           // installed twice: keep the first
  }
}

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
  CatchFatalSignals();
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
