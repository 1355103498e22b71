#include "platform/core/pointer_driver.h"

#include <algorithm>

namespace backend {
namespace {

// A click the game does not look at for this long is lost, as it was on the PC: it must not
// act much later on whatever lies under the pointer then.
constexpr std::uint64_t kClickKeptUs = 2000000;

}  // namespace

void PointerDriver::Reset() {
  *this = PointerDriver{};
  x_ = gfx::kWidth / 2;
  y_ = gfx::kHeight / 2;
}

void PointerDriver::MoveTo(int x, int y) {
  x_ = x;
  y_ = y;
  Clamp();
}

void PointerDriver::SetRange(int x1, int x2, int y1, int y2) {
  // Limits given the wrong way round are swapped, as the PC driver does.
  minX_ = std::clamp(std::min(x1, x2), 0, gfx::kWidth - 1);
  maxX_ = std::clamp(std::max(x1, x2), 0, gfx::kWidth - 1);
  minY_ = std::clamp(std::min(y1, y2), 0, gfx::kHeight - 1);
  maxY_ = std::clamp(std::max(y1, y2), 0, gfx::kHeight - 1);
  Clamp();
}

void PointerDriver::Press(int bit) {
  buttons_ |= bit;
  unreadPresses_ |= bit;
  heldReleases_ &= ~bit;
}

void PointerDriver::Release(int bit, std::uint64_t nowUs) {
  if (unreadPresses_ & bit) {
    if (!heldReleases_) heldSinceUs_ = nowUs;
    heldReleases_ |= bit;
  } else {
    buttons_ &= ~bit;
  }
}

bool PointerDriver::Changed(std::uint64_t nowUs) {
  if (heldReleases_ && nowUs - heldSinceUs_ > kClickKeptUs) {
    buttons_ &= ~heldReleases_;
    heldReleases_ = 0;
  }
  return buttons_ != lastButtons_ || x_ != lastX_ || y_ != lastY_ || heldReleases_ != 0;
}

PointerDriver::Reading PointerDriver::Take() {
  const Reading reading{buttons_, x_, y_};
  lastButtons_ = buttons_;
  lastX_ = x_;
  lastY_ = y_;
  // The presses are seen now; releases held back for them take effect at the next read.
  unreadPresses_ = 0;
  buttons_ &= ~heldReleases_;
  heldReleases_ = 0;
  return reading;
}

void PointerDriver::Clamp() {
  x_ = std::clamp(x_, minX_, maxX_);
  y_ = std::clamp(y_, minY_, maxY_);
}

}  // namespace backend
