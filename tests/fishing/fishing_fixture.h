// The fishing tests' fixture: a scratch directory as the current directory, the graphics
// kit, a headless harness typing a script, every drawn text recorded, the open-water test
// lake with the boat on it, and a way to find the seed that makes the generator draw what
// a case needs.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/random.h"
#include "platform/graphics.h"
#include "shell/game_state.h"
#include "tests/common/game_fixture.h"
#include "tests/common/open_water.h"

// A case whose script runs out (ScriptUsedUp) has asked for more input than it expected.
class FishingTest : public GameTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EnterGame("fishing"));
    gfx::ClearDevice();
    gs = GameState{};
    gs.soundOn = false;
    gs.skillLevel = '1';
    OpenWaterLake();
    PlaceBoat(10, 10);
    SetRandomSeed(1);
    Type("");
  }

  // Replaces the script; keys arrive as a person types them while the game waits.
  void Type(const std::string& script) {
    ASSERT_NO_FATAL_FAILURE(InstallScript(script));
    texts.clear();
    gfx::SetTextObserver([this](std::string_view, int, int, int, std::string_view text) {
      texts.emplace_back(text);
    });
  }

  static void SetCell(int c, int r, char mapChar, int depth) {
    SetMapChar(c, r, mapChar);
    gs.depth.at(c, r) = static_cast<std::uint8_t>(depth);
  }
  static void PlaceBoat(int c, int r) {
    gs.boatColumn = static_cast<std::int16_t>(c);
    gs.boatRow = static_cast<std::int16_t>(r);
    gs.castOriginX = static_cast<std::int16_t>(OriginX());
    gs.castOriginY = static_cast<std::int16_t>(OriginY());
  }
  static int OriginX() { return 16 * (gs.boatColumn - gs.viewColumn + 7) + 8; }
  static int OriginY() { return 16 * (gs.boatRow - gs.viewRow + 1) + 8; }
  // Screen pixel of the centre of a map cell in the current view.
  static int CentreX(int c) { return 16 * (c - gs.viewColumn + 7) + 8; }
  static int CentreY(int r) { return 16 * (r - gs.viewRow + 1) + 8; }

  // A rod in hand with a bait tied on: drawer, lure and colour numbers.
  static void Rig(int rod, int drawer, int lure, int colour = 1) {
    gs.selectedRod = static_cast<std::int16_t>(rod);
    gs.rodText = "Spin Rod, 6 lb line, ";
    gs.currentDrawer = static_cast<std::int16_t>(drawer);
    gs.currentLure = static_cast<std::int16_t>(lure);
    gs.currentColour = static_cast<std::int16_t>(colour);
    gs.lureName = "Some Lure";
  }

  // Seeds the generator with the first seed for which `draws` returns true (it is run right
  // after seeding and should make the same draws as the code under test).
  static void SeedFor(const std::function<bool()>& draws) {
    for (std::uint32_t seed = 1; seed < 5000000; ++seed) {
      SetRandomSeed(seed);
      if (draws()) {
        SetRandomSeed(seed);
        return;
      }
    }
    FAIL() << "no seed gives these draws";
  }

  bool Shown(const std::string& text) const {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  std::vector<std::string> texts;
};
