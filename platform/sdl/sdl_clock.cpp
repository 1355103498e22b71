// Time on the real clock.
#include <chrono>

#include "platform/clock.h"
#include "platform/core/delay_schedule.h"
#include "sdl_internal.h"

namespace sdlfw {
namespace {

const std::chrono::steady_clock::time_point gStart = std::chrono::steady_clock::now();

backend::DelaySchedule gDelays;

}  // namespace

std::uint64_t NowUs() {
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                        std::chrono::steady_clock::now() - gStart)
                                        .count());
}

}  // namespace sdlfw

namespace clk {

void Delay(unsigned ms) {
  const std::uint64_t deadline = sdlfw::gDelays.Deadline(sdlfw::NowUs(), ms);
  sdlfw::PollFoundSomething();
  sdlfw::Service();
  std::uint64_t now = sdlfw::NowUs();
  while (now < deadline) {
    sdlfw::WaitUntil(deadline);
    sdlfw::TakeInput();
    now = sdlfw::NowUs();
  }
  sdlfw::gDelays.Ended(deadline, now);
}

std::uint64_t MonotonicMs() {
  return sdlfw::NowUs() / 1000;
}

Date Today() {
  return backend::LocalDate();
}

std::uint32_t SeedValue() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const auto us = static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(since).count());
  return static_cast<std::uint32_t>(us ^ (us >> 32));
}

}  // namespace clk
