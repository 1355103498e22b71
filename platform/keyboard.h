// The keyboard, in DOS form: a plain key is its character code; an extended key arrives as
// 0 followed by its PC scan code, both pending together.
//
// Testing for a key or reading one counts as the program waiting for input: the backend
// uses it to run due timer ticks, present the screen and (headless) let virtual time pass.
#pragma once

namespace kbd {

// Scan codes of the extended keys the programs use.
enum Scan : int {
  kAltQ = 16,
  kAltW = 17,
  kAltE = 18,
  kAltR = 19,
  kAltT = 20,
  kAltY = 21,
  kAltU = 22,
  kAltI = 23,
  kAltO = 24,
  kAltP = 25,
  kAltA = 30,
  kAltS = 31,
  kAltD = 32,
  kAltF = 33,
  kAltG = 34,
  kAltH = 35,
  kAltJ = 36,
  kAltK = 37,
  kAltL = 38,
  kAltZ = 44,
  kAltX = 45,
  kAltC = 46,
  kAltV = 47,
  kAltB = 48,
  kAltN = 49,
  kAltM = 50,
  kF1 = 59,
  kF2 = 60,
  kF3 = 61,
  kF4 = 62,
  kF5 = 63,
  kF6 = 64,
  kF7 = 65,
  kF8 = 66,
  kF9 = 67,
  kF10 = 68,
  kHome = 71,
  kUp = 72,
  kPgUp = 73,
  kLeft = 75,
  kRight = 77,
  kEnd = 79,
  kDown = 80,
  kPgDn = 81,
  kIns = 82,
  kDel = 83,
  kAltF1 = 104,
  kAltF2 = 105,
  kAltF3 = 106,
  kAltF4 = 107,
  kAltF5 = 108,
  kAltF6 = 109,
  kAltF7 = 110,
  kAltF8 = 111,
  kAltF9 = 112,
  kAltF10 = 113,
  kCtrlLeft = 115,
  kCtrlRight = 116,
};
constexpr char kEnter = 13;
constexpr char kEsc = 27;
constexpr char kBackspace = 8;

bool KeyPressed();  // a key is waiting; never blocks for long
char ReadKey();     // waits for a key; a close request (program.h) does not end the wait
// Waits until a key is waiting or a close request is pending (program::CloseRequested),
// whichever comes first, and takes neither: true when a key is waiting (read it with
// ReadKey), false for a close.
bool WaitForKeyOrClose();
// Throws away every pending key; returns how many were thrown away and stores the last
// one in *last (untouched when none). Not a wait for input.
int DiscardKeys(char* last);

}  // namespace kbd
