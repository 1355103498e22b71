// Keys of the PC keyboard, from the browser's key names to the codes a DOS program reads.
//
// The browser names a key by what it types with the layout and SHIFT applied ("a", "A",
// "%", "F5", "ArrowUp"), so a typed character needs no table; the table holds the keys
// that type none. The keypad's digits arrive as digits with NUM LOCK on and as cursor keys
// with it off, as the browser already decides.
#include <algorithm>
#include <cmath>

#include "web_internal.h"

namespace webfw {
namespace {

constexpr int kNo = -1;  // the key gives nothing in this state
constexpr int X(int scan) {
  return kExtended + scan;
}
constexpr int kDegreeSign = 248;  // the PC character set's degree sign

// One row per key: the code plain, with SHIFT, CTRL and ALT.
struct KeyRow {
  std::string_view key;
  int plain, shift, ctrl, alt;
};

constexpr KeyRow kKeyTable[] = {
    {" ", ' ', ' ', ' ', ' '},
    // Function keys.
    {"F1", X(59), X(84), X(94), X(104)},
    {"F2", X(60), X(85), X(95), X(105)},
    {"F3", X(61), X(86), X(96), X(106)},
    {"F4", X(62), X(87), X(97), X(107)},
    {"F5", X(63), X(88), X(98), X(108)},
    {"F6", X(64), X(89), X(99), X(109)},
    {"F7", X(65), X(90), X(100), X(110)},
    {"F8", X(66), X(91), X(101), X(111)},
    {"F9", X(67), X(92), X(102), X(112)},
    {"F10", X(68), X(93), X(103), X(113)},
    // The cursor block gives its scan codes whatever SHIFT says.
    {"ArrowUp", X(72), X(72), X(141), kNo},
    {"ArrowDown", X(80), X(80), X(145), kNo},
    {"ArrowLeft", X(75), X(75), X(115), kNo},
    {"ArrowRight", X(77), X(77), X(116), kNo},
    {"Home", X(71), X(71), X(119), kNo},
    {"End", X(79), X(79), X(117), kNo},
    {"PageUp", X(73), X(73), X(132), kNo},
    {"PageDown", X(81), X(81), X(118), kNo},
    {"Insert", X(82), X(82), X(146), kNo},
    {"Delete", X(83), X(83), X(147), kNo},
    // Control keys.
    {"Enter", 13, 13, 10, kNo},
    {"Escape", 27, 27, 27, kNo},
    {"Backspace", 8, 8, 127, kNo},
    // The game has no Tab command: Tab moves the page's focus, as on any page, so a player
    // without a mouse reaches the buttons below the picture.
    {"Tab", kNo, kNo, kNo, kNo},
};

// ALT and a letter give the letter key's scan code, a to z.
constexpr int kLetterScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                 49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

const KeyRow* FindRow(std::string_view key) {
  for (const KeyRow& row : kKeyTable)
    if (row.key == key) return &row;
  return nullptr;
}

KeyOutcome Outcome(int code) {
  if (code == kNo) return {KeyOutcome::kNone, 0};
  return {KeyOutcome::kCode, code};
}

// The letter a key stands for, 0..25, or -1. The key's own character counts first, as the
// layout names it; a key that types something else with ALT or CTRL held (as some layouts
// do) is known by its position.
int LetterOf(std::string_view key, std::string_view code) {
  if (key.size() == 1) {
    const char c = key[0];
    if (c >= 'a' && c <= 'z') return c - 'a';
    if (c >= 'A' && c <= 'Z') return c - 'A';
  }
  if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z')
    return code[3] - 'A';
  return -1;
}

// A character typed without CTRL or ALT; the degree sign is the one the PC font has beyond
// plain ASCII.
KeyOutcome TypedCharacter(std::string_view key) {
  if (key.size() == 1 && key[0] >= 32 && key[0] < 127) return {KeyOutcome::kCode, key[0]};
  if (key == "\xC2\xB0") return {KeyOutcome::kCode, kDegreeSign};
  return {KeyOutcome::kNone, 0};
}

}  // namespace

KeyOutcome TranslateKey(std::string_view key, std::string_view code, KeyModifiers mods) {
  // The system's own key combinations (the Windows or Command key) stay with the system.
  if (mods.meta) return {KeyOutcome::kNone, 0};
  if (const KeyRow* row = FindRow(key)) {
    if (mods.alt) return Outcome(row->alt);
    if (mods.ctrl) return Outcome(row->ctrl);
    return Outcome(mods.shift ? row->shift : row->plain);
  }
  // CTRL and ALT together type a layout's third character on some systems (ALT GR).
  if (mods.ctrl && mods.alt) return TypedCharacter(key);
  if (mods.alt || mods.ctrl) {
    const int letter = LetterOf(key, code);
    if (letter < 0) return {KeyOutcome::kNone, 0};
    if (mods.alt) return {KeyOutcome::kCode, X(kLetterScan[letter])};
    // CTRL with SHIFT stays with the browser (its tools and tabs); CTRL alone gives the
    // control character.
    if (mods.shift) return {KeyOutcome::kNone, 0};
    return {KeyOutcome::kCode, letter + 1};
  }
  return TypedCharacter(key);
}

int WheelSteps(double* pending, double deltaY, int deltaMode) {
  // A notch of the wheel: 100 pixels in Chromium and Firefox, 3 lines, or a page.
  constexpr double kNotch[] = {100.0, 3.0, 1.0};
  constexpr int kMaxSteps = 16;
  const double notch = kNotch[std::clamp(deltaMode, 0, 2)];
  if (deltaY * *pending < 0) *pending = 0;
  *pending += deltaY / notch;
  const double whole = std::trunc(*pending);
  *pending -= whole;
  return static_cast<int>(std::clamp(whole, -double{kMaxSteps}, double{kMaxSteps}));
}

}  // namespace webfw
