// The real-time watchdog's backstop thread. The harness itself notices a program that
// delays without waiting; this thread catches one that computes without end and never
// reaches the harness at all.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/harness/harness.h"

namespace harness {

namespace {
// The harness gets the first chance to end the run cleanly, with its logs flushed.
constexpr std::uint64_t kBackstopGraceMs = 2000;
}  // namespace

void StartRealTimeWatchdog(std::string programName) {
  std::thread([name = std::move(programName)] {
    for (;;) {
      std::uint64_t deadline = Current().LastRealWaitMs() + kWatchdogRealMs + kBackstopGraceMs;
      std::uint64_t now = RealMs();
      if (now >= deadline) {
        std::fprintf(stderr,
                     "%s: watchdog: the program has not waited for input for 30 real seconds\n",
                     name.c_str());
        // What the program wrote so far is kept, unless it hangs inside stdout itself.
        if (ftrylockfile(stdout) == 0) {
          std::fflush(stdout);
          funlockfile(stdout);
        }
        std::fflush(stderr);
        std::_Exit(kExitWatchdog);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(deadline - now));
    }
  }).detach();
}

}  // namespace harness
