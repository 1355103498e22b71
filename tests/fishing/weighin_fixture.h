// The fixture of the weigh-in and honor-roll tests: the scripted screen of the toolkit
// tests, run in a fresh current directory, with a small lake day set up.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/scratch_current_dir.h"
#include "tests/ui/scripted_screen.h"

class WeighInFixture : public ScriptedScreen, protected ScratchCurrentDir {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(EnterScratchDir("weighin"));
    ScriptedScreen::SetUp();
    SetUpDay();
  }
  void TearDown() override {
    ScriptedScreen::TearDown();
    LeaveScratchDir();
  }

  // Start() empties the state; the day is set up again after it.
  void Begin(const std::string& script) {
    Start(script);
    SetUpDay();
  }

  static void SetUpDay() {
    gs.lakeName = "LAKE TEST";
    gs.playerName = "TESTER";
    gs.skillLevel = '1';
    gs.soundOn = false;
    gs.elapsedSeconds = 4000;
    gs.aeratorSeconds = 4000;  // no dead fish unless a test says so
  }

  static void Stock(std::initializer_list<double> weights) {
    int slot = 1;
    for (double w : weights) gs.liveWell[slot++] = w;
    gs.liveWellCount = static_cast<std::int16_t>(weights.size());
    double total = 0;
    for (double w : gs.liveWell) total += w;
    gs.liveWellWeight = total;
  }

  // Entries of the given weights from entry 1 on; the rest stay empty places.
  static void FillRoll(HonorRoll& roll, const std::vector<std::string>& weights) {
    for (std::size_t i = 0; i < weights.size(); ++i) {
      HonorEntry& e = roll[static_cast<int>(i) + 1];
      e.area = "AREA " + std::to_string(i + 1);
      e.weightText = weights[i];
      e.angler = "ANGLER " + std::to_string(i + 1);
      e.date = "1/2/91";
    }
  }

  static bool Exists(const std::string& name) { return std::filesystem::exists(name); }
  static std::string Expected(const std::string& name) {
    return Get(std::string(WEIGHIN_EXPECTED_DIR) + "/" + name);
  }

  // The drawn text at a position, or nullptr.
  const DrawnText* TextAtPos(int x, int y) const {
    for (const DrawnText& t : texts)
      if (t.x == x && t.y == y) return &t;
    return nullptr;
  }
  bool Drew(std::string_view text) const {
    for (const DrawnText& t : texts)
      if (t.text == text) return true;
    return false;
  }
};
