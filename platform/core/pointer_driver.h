// The mouse driver's state, shared by the backends whose pointer is a real one (the window,
// the browser): the position within the limits, the buttons, and the clicks kept for the
// game until it has read them.
#pragma once

#include <cstdint>

#include "platform/graphics.h"

namespace backend {

class PointerDriver {
 public:
  // The driver's reset: the pointer in the middle of the screen, buttons up, limits the
  // whole screen.
  void Reset();
  void MoveTo(int x, int y);  // kept within the limits
  void SetRange(int x1, int x2, int y1, int y2);
  void Press(int bit);
  void Release(int bit, std::uint64_t nowUs);

  // True when a read now would give something the game has not read yet. A click the game
  // has not looked at for a while is dropped first.
  bool Changed(std::uint64_t nowUs);
  struct Reading {
    int buttons, x, y;
  };
  // What the game reads; the presses count as seen from now on.
  Reading Take();

  int X() const { return x_; }
  int Y() const { return y_; }

 private:
  void Clamp();

  int x_ = 0, y_ = 0;
  int minX_ = 0, maxX_ = gfx::kWidth - 1, minY_ = 0, maxY_ = gfx::kHeight - 1;
  int buttons_ = 0;
  // A press the game has not read yet: its release waits until the game has seen it, so a
  // quick click between two reads is not lost.
  int unreadPresses_ = 0;
  int heldReleases_ = 0;
  std::uint64_t heldSinceUs_ = 0;                   // when the first held release came
  int lastButtons_ = -1, lastX_ = -1, lastY_ = -1;  // what the game read last
};

}  // namespace backend
