#include "platform/core/fatal_signals.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>

namespace backend {
namespace {

struct FatalSignal {
  int number;
  const char* name;
  const char* what;
  bool fault;  // goes on to the handler found before ours (a sanitizer's, say)
  struct sigaction found = {};
  char line[96] = {};  // written as it stands: nothing is formatted inside the handler
  std::size_t length = 0;
};

FatalSignal gSignals[] = {
    {SIGSEGV, "SIGSEGV", "memory fault", true},   {SIGBUS, "SIGBUS", "bus error", true},
    {SIGFPE, "SIGFPE", "arithmetic fault", true}, {SIGILL, "SIGILL", "illegal instruction", true},
    {SIGABRT, "SIGABRT", "abort", true},          {SIGINT, "SIGINT", "interrupt", false},
    {SIGTERM, "SIGTERM", "terminated", false},    {SIGHUP, "SIGHUP", "hang-up", false},
    {SIGQUIT, "SIGQUIT", "quit", false},
};

std::atomic<FatalSignalRestore> gRestore{nullptr};
static_assert(std::atomic<FatalSignalRestore>::is_always_lock_free);

extern "C" void OnFatalSignal(int number, siginfo_t* info, void*) {
  const FatalSignal* caught = nullptr;
  for (const FatalSignal& s : gSignals) {
    if (s.number == number) caught = &s;
  }
  if (caught == nullptr) return;
  if (FatalSignalRestore restore = gRestore.load()) restore();
  if (::write(STDERR_FILENO, caught->line, caught->length) < 0) {
    // nothing more can be said
  }
  struct sigaction then = {};
  if (caught->fault)
    then = caught->found;
  else
    then.sa_handler = SIG_DFL;
  ::sigaction(number, &then, nullptr);
  // A fault the processor raised comes again at the same instruction once this returns,
  // with its own address, to the handler now in place; any other signal is sent again, and
  // arrives as soon as this returns.
  if (!caught->fault || info == nullptr || info->si_code <= 0) ::raise(number);
}

bool IsOurs(const struct sigaction& action) {
  return (action.sa_flags & SA_SIGINFO) != 0 && action.sa_sigaction == OnFatalSignal;
}

}  // namespace

void CatchFatalSignals(const char* program, FatalSignalRestore restore) {
  gRestore.store(restore);
  // A file-size limit (ulimit -f) would kill the program in the middle of a write, leaving a
  // temporary file and no word. Ignored, the write fails with EFBIG instead and takes the
  // way a full disk takes: the old file stays and the player is told.
  ::signal(SIGXFSZ, SIG_IGN);
  struct sigaction ours = {};
  ours.sa_sigaction = OnFatalSignal;
  ours.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&ours.sa_mask);
  for (const FatalSignal& s : gSignals) sigaddset(&ours.sa_mask, s.number);
  for (FatalSignal& s : gSignals) {
    std::snprintf(s.line, sizeof s.line, "%s stopped on signal %s (%s)\n", program, s.name, s.what);
    s.length = std::strlen(s.line);
    struct sigaction found = {};
    if (::sigaction(s.number, nullptr, &found) != 0) continue;
    if (!IsOurs(found)) {
      if ((found.sa_flags & SA_SIGINFO) == 0 && found.sa_handler == SIG_IGN) continue;
      s.found = found;
    }
    ::sigaction(s.number, &ours, nullptr);
  }
}

}  // namespace backend
