// A small fixture for toolkit tests: graphics initialised, a headless harness driven by a
// script of keys, shots captured in memory and every drawn text recorded.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/backend.h"
#include "platform/graphics.h"
#include "platform/harness/harness.h"
#include "shell/game_state.h"
#include "tests/common/drawn_text.h"

// SetUp runs an empty script, so a test that only draws need not call Start itself.
class ScriptedScreen : public ::testing::Test {
 protected:
  void SetUp() override { Start(""); }
  // The observer holds this fixture's address, so it must be gone before the fixture is.
  void TearDown() override { gfx::SetTextObserver(nullptr); }

  // Replaces the script: keys are delivered as a person types them while the game waits.
  void Start(const std::string& script) {
    auto parsed = harness::ParseScript(script, harness::ScriptForm::kKeys);
    ASSERT_FALSE(parsed.error.has_value()) << script;
    harness::Actions actions;
    // A shot copies the visual page, one byte a pixel, because the page changes again once the box
    // closes.
    actions.shot = [this](const std::string& name) {
      const std::uint8_t* page = gfx::PagePixels(gfx::GetVisualPage());
      shots[name].assign(page, page + gfx::kWidth * gfx::kHeight);
      return true;
    };
    actions.endRun = [this](int code) { endCode = code; };
    actions.warn = [](const std::string&) {};
    backend::ResetTicks(0);
    harnessHolder = std::make_unique<harness::Harness>(std::move(parsed.events), actions);
    // The harness is installed by bare pointer; harnessHolder keeps it alive until the next Start
    // replaces it.
    harness::Install(harnessHolder.get());
    if (!gfx::GraphActive()) gfx::InitGraph(gfx::kEga, gfx::kEgaHiMode);
    gfx::ClearDevice();
    // Start wipes the game state, so a test must set its gs fields after calling it.
    gs = GameState{};
    texts.clear();
    shots.clear();
    gfx::SetTextObserver(
        [this](std::string_view font, int x, int y, int colour, std::string_view text) {
          // The views are copied into strings, since they need not outlive the call.
          texts.push_back({std::string(font), x, y, colour, std::string(text)});
        });
  }

  std::uint64_t Now() const { return harnessHolder->NowMs(); }
  int Pixel(int x, int y) const { return gfx::GetPixel(x, y); }
  static int ShotPixel(const std::vector<std::uint8_t>& shot, int x, int y) {
    return shot.at(static_cast<std::size_t>(y * gfx::kWidth + x));
  }
  // Reads the active page, where drawing goes, while a shot reads the visual one.
  static std::vector<std::uint8_t> Page() {
    const std::uint8_t* page = gfx::PagePixels(gfx::GetActivePage());
    return {page, page + gfx::kWidth * gfx::kHeight};
  }

  std::unique_ptr<harness::Harness> harnessHolder;
  std::map<std::string, std::vector<std::uint8_t>> shots;
  std::vector<DrawnText> texts;
  // Stays -1 until the harness ends the run.
  int endCode = -1;
};
