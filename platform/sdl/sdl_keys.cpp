// Keys of the PC keyboard, from SDL's key symbols to the codes a DOS program reads.
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "sdl_internal.h"

namespace sdlfw {
namespace {

constexpr int kNo = -1;   // the key gives nothing in this state
constexpr int kTxt = -2;  // the character arrives as text input (layout and shift applied)
constexpr int X(int scan) {
  return kExtended + scan;
}

// One row per key: the code plain, with SHIFT, CTRL and ALT. Keypad keys also name the
// character they type when NUM LOCK (or SHIFT with NUM LOCK off) makes them digits.
struct KeyRow {
  SDL_Keycode sym;
  int plain, shift, ctrl, alt;
  char keypadDigit;
};

constexpr KeyRow kKeyTable[] = {
    // Letters: CTRL gives the control character, ALT the letter's scan code.
    {SDLK_a, kTxt, kTxt, 1, X(30), 0},
    {SDLK_b, kTxt, kTxt, 2, X(48), 0},
    {SDLK_c, kTxt, kTxt, 3, X(46), 0},
    {SDLK_d, kTxt, kTxt, 4, X(32), 0},
    {SDLK_e, kTxt, kTxt, 5, X(18), 0},
    {SDLK_f, kTxt, kTxt, 6, X(33), 0},
    {SDLK_g, kTxt, kTxt, 7, X(34), 0},
    {SDLK_h, kTxt, kTxt, 8, X(35), 0},
    {SDLK_i, kTxt, kTxt, 9, X(23), 0},
    {SDLK_j, kTxt, kTxt, 10, X(36), 0},
    {SDLK_k, kTxt, kTxt, 11, X(37), 0},
    {SDLK_l, kTxt, kTxt, 12, X(38), 0},
    {SDLK_m, kTxt, kTxt, 13, X(50), 0},
    {SDLK_n, kTxt, kTxt, 14, X(49), 0},
    {SDLK_o, kTxt, kTxt, 15, X(24), 0},
    {SDLK_p, kTxt, kTxt, 16, X(25), 0},
    {SDLK_q, kTxt, kTxt, 17, X(16), 0},
    {SDLK_r, kTxt, kTxt, 18, X(19), 0},
    {SDLK_s, kTxt, kTxt, 19, X(31), 0},
    {SDLK_t, kTxt, kTxt, 20, X(20), 0},
    {SDLK_u, kTxt, kTxt, 21, X(22), 0},
    {SDLK_v, kTxt, kTxt, 22, X(47), 0},
    {SDLK_w, kTxt, kTxt, 23, X(17), 0},
    {SDLK_x, kTxt, kTxt, 24, X(45), 0},
    {SDLK_y, kTxt, kTxt, 25, X(21), 0},
    {SDLK_z, kTxt, kTxt, 26, X(44), 0},
    {SDLK_SPACE, kTxt, kTxt, ' ', ' ', 0},
    // Function keys.
    {SDLK_F1, X(59), X(84), X(94), X(104), 0},
    {SDLK_F2, X(60), X(85), X(95), X(105), 0},
    {SDLK_F3, X(61), X(86), X(96), X(106), 0},
    {SDLK_F4, X(62), X(87), X(97), X(107), 0},
    {SDLK_F5, X(63), X(88), X(98), X(108), 0},
    {SDLK_F6, X(64), X(89), X(99), X(109), 0},
    {SDLK_F7, X(65), X(90), X(100), X(110), 0},
    {SDLK_F8, X(66), X(91), X(101), X(111), 0},
    {SDLK_F9, X(67), X(92), X(102), X(112), 0},
    {SDLK_F10, X(68), X(93), X(103), X(113), 0},
    // The grey cursor block gives its scan codes whatever SHIFT says.
    {SDLK_UP, X(72), X(72), X(141), kNo, 0},
    {SDLK_DOWN, X(80), X(80), X(145), kNo, 0},
    {SDLK_LEFT, X(75), X(75), X(115), kNo, 0},
    {SDLK_RIGHT, X(77), X(77), X(116), kNo, 0},
    {SDLK_HOME, X(71), X(71), X(119), kNo, 0},
    {SDLK_END, X(79), X(79), X(117), kNo, 0},
    {SDLK_PAGEUP, X(73), X(73), X(132), kNo, 0},
    {SDLK_PAGEDOWN, X(81), X(81), X(118), kNo, 0},
    {SDLK_INSERT, X(82), X(82), X(146), kNo, 0},
    {SDLK_DELETE, X(83), X(83), X(147), kNo, 0},
    // The keypad: cursor keys, or digits (the game scrolls with SHIFT and the arrows).
    {SDLK_KP_8, X(72), X(72), X(141), kNo, '8'},
    {SDLK_KP_2, X(80), X(80), X(145), kNo, '2'},
    {SDLK_KP_4, X(75), X(75), X(115), kNo, '4'},
    {SDLK_KP_6, X(77), X(77), X(116), kNo, '6'},
    {SDLK_KP_7, X(71), X(71), X(119), kNo, '7'},
    {SDLK_KP_1, X(79), X(79), X(117), kNo, '1'},
    {SDLK_KP_9, X(73), X(73), X(132), kNo, '9'},
    {SDLK_KP_3, X(81), X(81), X(118), kNo, '3'},
    {SDLK_KP_0, X(82), X(82), X(146), kNo, '0'},
    {SDLK_KP_PERIOD, X(83), X(83), X(147), kNo, '.'},
    {SDLK_KP_5, kNo, kNo, kNo, kNo, '5'},
    // Control keys.
    {SDLK_RETURN, 13, 13, 10, kNo, 0},
    {SDLK_KP_ENTER, 13, 13, 10, kNo, 0},
    {SDLK_ESCAPE, 27, 27, 27, kNo, 0},
    {SDLK_BACKSPACE, 8, 8, 127, kNo, 0},
    {SDLK_TAB, 9, X(15), kNo, kNo, 0},
};

const KeyRow* FindRow(SDL_Keycode sym) {
  for (const KeyRow& row : kKeyTable)
    if (row.sym == sym) return &row;
  return nullptr;
}

KeyOutcome Outcome(int code) {
  if (code == kTxt) return {KeyOutcome::kText, 0};
  if (code == kNo) return {KeyOutcome::kNone, 0};
  return {KeyOutcome::kCode, code};
}

}  // namespace

// The wheel moves as the Up and Down keys do, a key for each step, so it moves the highlight
// of a list and the aim of a cast. Its direction is the desktop's (natural scrolling
// included). A fast spin gives at most a buffer's worth of keys.
std::vector<int> WheelCodes(const SDL_MouseWheelEvent& wheel) {
  constexpr int kMaxSteps = 16;
  const int steps = std::clamp(wheel.y, -kMaxSteps, kMaxSteps);
  return std::vector<int>(static_cast<std::size_t>(std::abs(steps)), steps > 0 ? X(72) : X(80));
}

KeyOutcome TranslateKey(SDL_Keycode sym, Uint16 mod) {
  // ALT GR (reported as MODE) types characters of the layout; it is no ALT key.
  const bool alt = (mod & KMOD_ALT) && !(mod & KMOD_MODE);
  const bool ctrl = (mod & KMOD_CTRL) != 0;
  const bool shift = (mod & KMOD_SHIFT) != 0;
  const KeyRow* row = FindRow(sym);
  if (!row) return Outcome(alt || ctrl ? kNo : kTxt);  // other characters come as text
  if (row->keypadDigit && ((mod & KMOD_NUM) != 0) != shift && !alt && !ctrl)
    return {KeyOutcome::kCode, row->keypadDigit};
  if (alt) return Outcome(row->alt);
  if (ctrl) return Outcome(row->ctrl);
  return Outcome(shift ? row->shift : row->plain);
}

}  // namespace sdlfw
