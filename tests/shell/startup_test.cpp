/*
 * Checks how start-up ends when the display is unusable, by replacing the backend's detect and
 * open hooks with fixed answers and matching the exit code and the text of a child process.
 */
#include "shell/startup.h"

#include <unistd.h>

#include "platform/core/backend.h"
#include "tests/ui/scripted_screen.h"

namespace {

class StartUpFailure : public ScriptedScreen {
 protected:
  void TearDown() override {
    backend::SetDisplayHooks({});
    ScriptedScreen::TearDown();
  }
  // Runs StartUp in the death-test child with the text screen sent to stderr, where the
  // death test can read it.
  static void StartWith(int adapter, int openResult) {
    backend::DisplayHooks hooks;
    hooks.detect = [adapter] { return adapter; };
    hooks.open = [openResult] { return openResult; };
    hooks.close = [] {};
    backend::SetDisplayHooks(hooks);
    // An active graphics session is closed first, so StartUp begins with graphics off.
    if (gfx::GraphActive()) gfx::CloseGraph();
    dup2(2, 1);
    StartUp();
  }
};

TEST_F(StartUpFailure, UnsuitableAdapterEndsWithTwoLinesAndCodeZero) {
  for (int adapter : {int{gfx::kCga}, int{gfx::kHercMono}, int{gfx::kEga64}, 0}) {
    EXPECT_EXIT(StartWith(adapter, gfx::kGrOk), ::testing::ExitedWithCode(0),
                "Finwater could not detect either a VGA or an EGA video system\n"
                "in your computer.\n")
        << adapter;
  }
}

TEST_F(StartUpFailure, GraphicsThatCannotStartEndWithThreeLinesAndCodeOne) {
  // The adapter passes here and only the opening fails, so the graphics error is reached; the ".*"
  // leaves the wording of the second line open.
  EXPECT_EXIT(StartWith(gfx::kVga, gfx::kGrNotDetected), ::testing::ExitedWithCode(1),
              "Cannot initialize graphics, error #-2\n.*\n"
              "Finwater requires an EGA or VGA system to run.\n");
}

}  // namespace
