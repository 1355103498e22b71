// The base of the game tests' fixtures: a scratch directory as the current directory, the
// graphics kit without a display, and a headless harness typing a script of keys.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/core/backend.h"
#include "platform/graphics.h"
#include "platform/harness/harness.h"
#include "tests/common/scratch_current_dir.h"

// Thrown when the script is used up while the game still waits: the test has failed, and
// the throw keeps a waiting loop from running on without input.
struct ScriptUsedUp {};

class GameTest : public ::testing::Test, protected ScratchCurrentDir {
 protected:
  // Enters /tmp/fw-TAG-XXXXXX and opens the graphics kit once for the test program. Call
  // it from SetUp under ASSERT_NO_FATAL_FAILURE.
  void EnterGame(const std::string& tag) {
    ASSERT_NO_FATAL_FAILURE(EnterScratchDir(tag));
    if (!gfx::GraphActive()) {
      backend::SetDisplayHooks({});
      gfx::InitGraph(gfx::kEga, gfx::kEgaHiMode);
    }
  }
  void TearDown() override {
    gfx::SetTextObserver(nullptr);
    LeaveScratchDir();
  }

  // Installs a fresh harness, its clock at 0, typing `script` as a person types while the
  // game waits; the end of the script throws ScriptUsedUp. Shots go to `shot` (dropped when
  // it is empty). Call it under ASSERT_NO_FATAL_FAILURE.
  void InstallScript(const std::string& script,
                     std::function<bool(const std::string&)> shot = nullptr) {
    auto parsed = harness::ParseScript(script, harness::ScriptForm::kKeys);
    ASSERT_FALSE(parsed.error.has_value()) << script;
    harness::Actions actions;
    if (shot)
      actions.shot = std::move(shot);
    else
      actions.shot = [](const std::string&) { return true; };
    actions.endRun = [](int) { throw ScriptUsedUp{}; };
    actions.warn = [](const std::string&) {};
    backend::ResetTicks(0);
    harness_ = std::make_unique<harness::Harness>(std::move(parsed.events), actions);
    harness::Install(harness_.get());
  }

  std::unique_ptr<harness::Harness> harness_;
};
