// The boat's open-water lake, plus the draws of the one random generator chosen in advance:
// a test asks for a seed whose next draws are the ones it needs.
#pragma once

#include <functional>
#include <string>

#include "base/random.h"
#include "tests/boat/boat_fixture.h"
#include "tests/common/mouse_attached.h"

class HazardFixture : public BoatFixture {
 protected:
  // Seeds the generator so that `draws`, run on it, answers true.
  static void SeedSoThat(const std::function<bool()>& draws) {
    for (std::uint32_t seed = 1; seed < 2000000; ++seed) {
      SetRandomSeed(seed);
      if (!draws()) continue;
      SetRandomSeed(seed);
      return;
    }
    FAIL() << "no seed gives those draws";
  }
  static std::string Minutes(int n) { return std::to_string(n); }
  int Crunches() const { return TimesShown("CRUNCH!") / 3; }
  // Index of the first text drawn with this content, or -1.
  int Order(const std::string& text) const {
    for (std::size_t i = 0; i < texts.size(); ++i)
      if (texts[i].text == text) return static_cast<int>(i);
    return -1;
  }
};
