// Time on the real clock.
#include <algorithm>
#include <chrono>
#include <ctime>

#include "platform/clock.h"
#include "sdl_internal.h"

namespace sdlfw {
namespace {

const std::chrono::steady_clock::time_point gStart = std::chrono::steady_clock::now();

// A delay ends a little after its deadline; the next delay that follows at once is that
// much shorter, so a run of delays keeps its total length.
constexpr std::uint64_t kMaxCarryUs = 5000;
std::uint64_t gLastDelayEndUs = 0;
std::uint64_t gCarryUs = 0;

}  // namespace

std::uint64_t NowUs() {
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                        std::chrono::steady_clock::now() - gStart)
                                        .count());
}

}  // namespace sdlfw

namespace clk {

void Delay(unsigned ms) {
  const std::uint64_t start = sdlfw::NowUs();
  // Only a delay that follows the previous one closely takes over its overshoot.
  const std::uint64_t carry =
      start - sdlfw::gLastDelayEndUs < sdlfw::kMaxCarryUs ? sdlfw::gCarryUs : 0;
  const std::uint64_t deadline = start + std::max<std::uint64_t>(ms * 1000ULL, carry) - carry;
  sdlfw::PollFoundSomething();
  sdlfw::Service();
  std::uint64_t now = sdlfw::NowUs();
  while (now < deadline) {
    sdlfw::WaitUntil(deadline);
    sdlfw::TakeInput();
    now = sdlfw::NowUs();
  }
  sdlfw::gCarryUs = std::min(now - deadline, sdlfw::kMaxCarryUs);
  sdlfw::gLastDelayEndUs = now;
}

std::uint64_t MonotonicMs() {
  return sdlfw::NowUs() / 1000;
}

Date Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::uint32_t SeedValue() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const auto us = static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(since).count());
  return static_cast<std::uint32_t>(us ^ (us >> 32));
}

}  // namespace clk
