#include "shell/exit.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <stdexcept>

#include "base/fatal_file_error.h"
#include "platform/program.h"
#include "platform/speaker.h"
#include "shell/fatal_graphics_error.h"
#include "tests/ui/scripted_screen.h"
#include "ui/quit.h"
#include "ui/tunes.h"

namespace {

void TickFoundAtStartUp() {}

using ExitTest = ScriptedScreen;

TEST_F(ExitTest, ExitHandlerPutsTheTickBackAndClosesTheGraphics) {
  speaker::InstallTickHandler(TickFoundAtStartUp);
  SaveTickHandlerFound();
  speaker::InstallTickHandler(TickHandler);
  ExitHandler();
  EXPECT_EQ(speaker::CurrentTickHandler(), &TickFoundAtStartUp);
  EXPECT_FALSE(gfx::GraphActive());
  ExitHandler();  // a second run changes nothing
  EXPECT_EQ(speaker::CurrentTickHandler(), &TickFoundAtStartUp);
}

// The game as start-up leaves it: the tick handler in, the exit handler installed, and a
// handler registered before the game's that says on stderr what the game's left behind.
template <typename End>
void InstallThen(End end) {
  // Registered first, so it runs after the game's own handler.
  program::AtExit([] {
    if (!gfx::GraphActive() && speaker::CurrentTickHandler() == nullptr) {
      std::fputs("tick put back, graphics closed\n", stderr);
    }
  });
  speaker::RemoveTickHandler();
  SaveTickHandlerFound();
  speaker::InstallTickHandler(TickHandler);
  InstallExitHandler();
  end();
}

// The ways the program can end, each in a child process: the code, and what the handler
// left behind (reported on the text screen, which these checks read from stderr).
TEST_F(ExitTest, EveryEndRunsTheExitHandler) {
  auto installThen = [](auto end) { InstallThen(end); };
  auto uncaught = [] {
    try {
      throw std::runtime_error("bad cell");
    } catch (...) {
      std::terminate();  // as if nothing caught it
    }
  };
  EXPECT_EXIT(installThen(uncaught), ::testing::ExitedWithCode(kInternalErrorExitCode),
              "tick put back, graphics closed");
  EXPECT_EXIT(installThen([] { FatalFileError("map.trn line 7", "not a number"); }),
              ::testing::ExitedWithCode(2), "tick put back, graphics closed");
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

// Ended by the signal itself; a fault the address sanitizer handles ends in its report.
auto EndedBy(int signal) {
  const bool sanitizerReports =
      kSanitized && (signal == SIGSEGV || signal == SIGBUS || signal == SIGFPE);
  // Captured by value under a name of its own: unsanitized, the flag is a constant that a
  // plain capture would not need, and the checked build needs it captured.
  return [signal, reports = sanitizerReports](int status) {
    if (WIFSIGNALED(status)) return WTERMSIG(status) == signal;
    return reports && WIFEXITED(status) && WEXITSTATUS(status) != 0;
  };
}

void WriteFoundAndExit(int) {
  const char line[] = "the handler found before\n";
  if (::write(STDERR_FILENO, line, sizeof line - 1) < 0) _exit(8);
  _exit(7);
}

void Fault() {
  volatile std::uintptr_t address = 8;  // no page there
  *reinterpret_cast<volatile int*>(address) = 1;
}

// A fatal signal ends the game at once, in a child process each: one fixed line on stderr,
// none of the exit handlers run inside the signal handler, and the process ended by the
// signal itself, so the shell sees an interrupt as an interrupt.
TEST_F(ExitTest, AFatalSignalWritesItsLineAndEndsByTheSignal) {
  const struct {
    int signal;
    const char* line;
  } cases[] = {
      {SIGINT, "^Finwater stopped on signal SIGINT \\(interrupt\\)\n$"},
      {SIGTERM, "^Finwater stopped on signal SIGTERM \\(terminated\\)\n$"},
      {SIGHUP, "^Finwater stopped on signal SIGHUP \\(hang-up\\)\n$"},
      // A fault goes on to the handler found, which may say more (a sanitizer's report).
      {SIGABRT, "^Finwater stopped on signal SIGABRT \\(abort\\)\n"},
      {SIGFPE, "^Finwater stopped on signal SIGFPE \\(arithmetic fault\\)\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EXIT(InstallThen([&] { std::raise(c.signal); }), EndedBy(c.signal), c.line) << c.signal;
  }
  // A real fault comes back at its instruction to the handler in place before ours.
  EXPECT_EXIT(InstallThen(Fault), EndedBy(SIGSEGV),
              "^Finwater stopped on signal SIGSEGV \\(memory fault\\)\n");
}

TEST_F(ExitTest, AFaultGoesOnToTheHandlerFoundAndAnIgnoredSignalStaysIgnored) {
  auto foundThenFault = [] {
    std::signal(SIGSEGV, WriteFoundAndExit);
    InstallThen(Fault);
  };
  EXPECT_EXIT(
      foundThenFault(), ::testing::ExitedWithCode(7),
      "^Finwater stopped on signal SIGSEGV \\(memory fault\\)\nthe handler found before\n$");
  auto ignoredHangUp = [] {
    std::signal(SIGHUP, SIG_IGN);  // as under nohup
    InstallThen([] {
      std::raise(SIGHUP);
      program::Exit(0);
    });
  };
  EXPECT_EXIT(ignoredHangUp(), ::testing::ExitedWithCode(0), "^tick put back, graphics closed\n$");
}

TEST_F(ExitTest, QuitAfterTheWeighInAsksNothing) {
  gs.dayWeighedIn = true;
  EXPECT_EXIT(QuitGame(), ::testing::ExitedWithCode(0), "");
}

TEST_F(ExitTest, FatalGraphicsErrorEndsWithCodeOne) {
  EXPECT_EXIT(FatalGraphicsError("Triplex"), ::testing::ExitedWithCode(1), "");
}

}  // namespace
