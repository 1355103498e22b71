// The browser backend's key table: what the game reads for each key the browser reports.
#include <gtest/gtest.h>

#include <vector>

#include "platform/web/web_internal.h"

namespace {

using webfw::KeyModifiers;
using webfw::KeyOutcome;

constexpr int X(int scan) {
  return webfw::kExtended + scan;
}
constexpr int kNothing = -1;

constexpr KeyModifiers kPlain{};
constexpr KeyModifiers kShift{.shift = true};
constexpr KeyModifiers kCtrl{.ctrl = true};
constexpr KeyModifiers kAlt{.alt = true};
constexpr KeyModifiers kCtrlShift{.shift = true, .ctrl = true};
constexpr KeyModifiers kCtrlAlt{.ctrl = true, .alt = true};
constexpr KeyModifiers kMeta{.meta = true};

struct KeyCase {
  const char* key;
  const char* code;
  KeyModifiers mods;
  int expected;  // a DOS code, or kNothing: the game gets nothing and the browser keeps it
};

const KeyCase kCases[] = {
    // Typed characters come as the layout and SHIFT make them.
    {"a", "KeyA", kPlain, 'a'},
    {"A", "KeyA", kShift, 'A'},
    {"%", "Digit5", kShift, '%'},
    {" ", "Space", kPlain, ' '},
    {"\xC2\xB0", "Backquote", kShift, 248},
    {"\xC3\xA9", "Digit2", kPlain, kNothing},
    // ALT and a letter give its scan code, whatever the layout types with ALT held.
    {"q", "KeyQ", kAlt, X(16)},
    {"S", "KeyS", kAlt, X(31)},
    {"\xC3\xA5", "KeyA", kAlt, X(30)},
    {"5", "Digit5", kAlt, kNothing},
    // CTRL and a letter give the control character; with SHIFT the browser keeps it.
    {"c", "KeyC", kCtrl, 3},
    {"C", "KeyC", kCtrlShift, kNothing},
    {"1", "Digit1", kCtrl, kNothing},
    // ALT GR, reported as CTRL and ALT, types the layout's character.
    {"@", "KeyQ", kCtrlAlt, '@'},
    // The function keys in all four states.
    {"F1", "F1", kPlain, X(59)},
    {"F5", "F5", kPlain, X(63)},
    {"F5", "F5", kShift, X(88)},
    {"F5", "F5", kCtrl, X(98)},
    {"F4", "F4", kAlt, X(107)},
    {"F10", "F10", kAlt, X(113)},
    {"F11", "F11", kPlain, kNothing},
    // The cursor block, and the keypad as NUM LOCK makes it.
    {"ArrowUp", "ArrowUp", kPlain, X(72)},
    {"ArrowUp", "ArrowUp", kShift, X(72)},
    {"ArrowLeft", "ArrowLeft", kCtrl, X(115)},
    {"ArrowRight", "ArrowRight", kCtrl, X(116)},
    {"ArrowDown", "ArrowDown", kAlt, kNothing},
    {"Insert", "Insert", kPlain, X(82)},
    {"Delete", "Delete", kPlain, X(83)},
    {"8", "Numpad8", kPlain, '8'},
    {"ArrowUp", "Numpad8", kPlain, X(72)},
    // Control keys.
    {"Enter", "Enter", kPlain, 13},
    {"Enter", "Enter", kCtrl, 10},
    {"Escape", "Escape", kPlain, 27},
    {"Backspace", "Backspace", kPlain, 8},
    {"Backspace", "Backspace", kCtrl, 127},
    // Tab moves the page's focus.
    {"Tab", "Tab", kPlain, kNothing},
    {"Tab", "Tab", kShift, kNothing},
    // Keys of their own stay with the system.
    {"r", "KeyR", kMeta, kNothing},
    {"Shift", "ShiftLeft", kShift, kNothing},
    {"Dead", "BracketLeft", kPlain, kNothing},
    {"Unidentified", "", kPlain, kNothing},
};

class WebKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(WebKeys, TranslateToTheDosCode) {
  const KeyCase& c = GetParam();
  const KeyOutcome out = webfw::TranslateKey(c.key, c.code, c.mods);
  if (c.expected == kNothing) {
    EXPECT_EQ(out.kind, KeyOutcome::kNone) << c.key << " gave " << out.code;
  } else {
    EXPECT_EQ(out.kind, KeyOutcome::kCode) << c.key;
    EXPECT_EQ(out.code, c.expected) << c.key << " / " << c.code;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, WebKeys, ::testing::ValuesIn(kCases));

// A notch of the wheel, however the browser counts it, is one Up or Down; a touchpad's small
// scrolls add up to one, and a turn of direction drops what was left over.
TEST(WebWheel, NotchesBecomeSteps) {
  struct Step {
    double deltaY;
    int mode;
    int steps;
  };
  const std::vector<std::vector<Step>> runs = {
      {{100, 0, 1}, {-100, 0, -1}, {300, 0, 3}},
      {{3, 1, 1}, {-6, 1, -2}, {1, 2, 1}},
      {{40, 0, 0}, {40, 0, 0}, {40, 0, 1}, {-60, 0, 0}, {-60, 0, -1}},
      {{1e6, 0, 16}, {-1e6, 0, -16}},
  };
  for (const auto& run : runs) {
    double pending = 0;
    for (const Step& s : run)
      EXPECT_EQ(webfw::WheelSteps(&pending, s.deltaY, s.mode), s.steps)
          << s.deltaY << " in mode " << s.mode;
  }
}

}  // namespace
