// The keyboard buffer of the window and the browser: the DOS codes the game reads, in order.
#pragma once

#include <cstddef>
#include <deque>

namespace backend {

// A DOS code is a character (0..255) or kExtended + scan code (0, then the scan).
constexpr int kExtended = 0x100;
constexpr std::size_t kKeyBufferCodes = 64;  // the codes the buffer holds

// A full buffer drops the key whole, as the PC's did: an extended key's two codes stay
// together.
inline void PushKeyCodes(std::deque<char>& buffer, int code) {
  const std::size_t needed = code >= kExtended ? 2 : 1;
  if (buffer.size() + needed > kKeyBufferCodes) return;
  if (code >= kExtended) {
    buffer.push_back(0);
    code -= kExtended;
  }
  buffer.push_back(static_cast<char>(code));
}

}  // namespace backend
