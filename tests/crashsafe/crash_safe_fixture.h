// The crash-safety tests' fixture: the lake tests' scratch directory, graphics and typed
// keys, with the file layer's injected failures cleared around every test, and a helper to
// look at the save image of a state (Entries() lists the directory).
#pragma once

#include <string>
#include <vector>

#include "platform/files.h"
#include "shell/game_state_image.h"
#include "tests/lake/lake_fixture.h"

class CrashSafeTest : public LakeTest {
 protected:
  void SetUp() override {
    LakeTest::SetUp();
    files::ClearFaultPlan();
  }
  void TearDown() override {
    files::ClearFaultPlan();
    LakeTest::TearDown();
  }

  static std::string ImageOf(const GameState& state) {
    const std::vector<std::uint8_t> image = SaveImage(state);
    return std::string(image.begin(), image.end());
  }

  // Enough answers for every message a save or a record shows.
  void TypeAnswers() { Type("{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}{ENTER}"); }

  static void FailAt(int step) {
    files::FaultPlan plan;
    plan.failAtStep = step;
    files::SetFaultPlan(plan);
  }
};
