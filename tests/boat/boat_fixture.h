// A small lake of open water for the boat's tests: every cell 'R', ten feet deep, the boat
// in the middle of the view, the life jacket on so that no citation interrupts a step.
#pragma once

#include <algorithm>
#include <string>

#include "base/random.h"
#include "shell/game_state.h"
#include "tests/common/open_water.h"
#include "tests/ui/scripted_screen.h"

class BoatFixture : public ScriptedScreen {
 protected:
  void SetUp() override { StartLake(""); }

  void StartLake(const std::string& script) {
    Start(script);
    OpenWaterLake();
    gs.boatColumn = 10;
    gs.boatRow = 10;
    gs.viewColumn = 0;
    gs.viewRow = 0;
    gs.heading = 'a';
    gs.lifeJacketOn = true;
    gs.lcdOn = false;
    gs.soundOn = false;
    gs.skillLevel = '0';
    SetRandomSeed(1);
  }

  // Texts drawn in the default 8 x 8 font, in drawing order.
  bool Shown(const std::string& text) const {
    return std::any_of(texts.begin(), texts.end(),
                       [&](const DrawnText& t) { return t.text == text; });
  }
  int TimesShown(const std::string& text) const {
    return static_cast<int>(std::count_if(texts.begin(), texts.end(),
                                          [&](const DrawnText& t) { return t.text == text; }));
  }
  int Elapsed() const { return gs.elapsedSeconds; }
};
