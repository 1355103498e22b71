#include <csignal>
#include <stdexcept>

#include "platform/program.h"
#include "platform/speaker.h"
#include "shell/exit_hooks.h"
#include "shell/quit.h"
#include "shell/startup.h"
#include "tests/ui/scripted_screen.h"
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

// The ways the program can end, each in a child process: the code, and what the handler
// left behind (reported on the text screen, which these checks read from stderr).
TEST_F(ExitTest, EveryEndRunsTheExitHandler) {
  auto installThen = [](auto end) {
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
  };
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
  EXPECT_EXIT(installThen([] { std::raise(SIGTERM); }), ::testing::KilledBySignal(SIGTERM), "");
}

TEST_F(ExitTest, QuitAfterTheWeighInAsksNothing) {
  gs.dayWeighedIn = true;
  EXPECT_EXIT(QuitGame(), ::testing::ExitedWithCode(0), "");
}

TEST_F(ExitTest, FatalGraphicsErrorEndsWithCodeOne) {
  EXPECT_EXIT(FatalGraphicsError("Triplex"), ::testing::ExitedWithCode(1), "");
}

}  // namespace
