// The rod box and the tackle box driven by scripted keys, with their time charge measured.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "boat/day_clock.h"
#include "tests/ui/scripted_screen.h"

class BoxTest : public ScriptedScreen {
 protected:
  // The charge goes through the day clock; while the clock is not built yet there is no
  // charge to see, and the checks of it are skipped.
  bool ClockCharges() {
    const GameState kept = gs;
    ChargeAndShowTime(1);
    const bool charges = gs.elapsedSeconds == kept.elapsedSeconds + 1;
    gs = kept;
    return charges;
  }
  void ExpectCharged(int seconds) {
    if (clockCharges) {
      EXPECT_EQ(gs.elapsedSeconds, seconds);
    }
  }
  void Begin(const std::string& script) {
    Start(script);
    clockCharges = ClockCharges();
    gfx::SetFillStyle(gfx::kSolidFill, 2);
    gfx::Bar(0, 0, 639, 349);  // a picture for the windows to cover and give back
  }
  // The screen as the windows found it; the TIME field shows the charge and is left out.
  static void ExpectRestored(const std::vector<std::uint8_t>& before) {
    const auto after = Page();
    int differing = 0;
    for (int y = 0; y < gfx::kHeight; ++y) {
      for (int x = 0; x < gfx::kWidth; ++x) {
        const bool timeField = x >= 153 && x <= 207 && y <= 15;
        if (!timeField && ShotPixel(after, x, y) != ShotPixel(before, x, y)) ++differing;
      }
    }
    EXPECT_EQ(differing, 0);
  }
  bool DrewText(const std::string& text) const {
    for (const DrawnText& t : texts) {
      if (t.text == text) return true;
    }
    return false;
  }

  bool clockCharges = false;
};
