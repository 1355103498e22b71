// Time on the real clock.
#include <chrono>

#include "platform/clock.h"
#include "platform/core/delay_schedule.h"
#include "platform/record/answers.h"
#include "sdl_internal.h"

namespace sdlfw {
namespace {

// The zero point of NowUs; a steady clock does not jump when the system time is set.
const std::chrono::steady_clock::time_point gStart = std::chrono::steady_clock::now();

backend::DelaySchedule gDelays;

}  // namespace

std::uint64_t NowUs() {
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                        std::chrono::steady_clock::now() - gStart)
                                        .count());
}

}  // namespace sdlfw

namespace sdlfw {
namespace {

// The loop reads the clock again after each wait, so an early return from WaitUntil does not
// shorten the pause. Polling and Service run once even when the deadline has already passed. Ended
// gets the real end time beside the planned one.
void Pause(unsigned ms) {
  const std::uint64_t deadline = gDelays.Deadline(NowUs(), ms);
  PollFoundSomething();
  Service();
  std::uint64_t now = NowUs();
  while (now < deadline) {
    WaitUntil(deadline);
    TakeInput();
    now = NowUs();
  }
  gDelays.Ended(deadline, now);
}

// Uses the wall clock, since NowUs starts near zero in each run. The high half is XORed into the
// low one before the cut to 32 bits: 0x500000003 gives 3 ^ 5 = 6.
std::uint32_t ClockSeed() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const auto us = static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(since).count());
  return static_cast<std::uint32_t>(us ^ (us >> 32));
}

}  // namespace
}  // namespace sdlfw

// Every reading goes by way of a recording when one is made.
namespace clk {

void Delay(unsigned ms) {
  record::AnsweredRequest(record::Ask::kDelay, {ms, 0, 0, 0}, [ms] { sdlfw::Pause(ms); });
}

// Whole milliseconds since gStart, rounded down: 1999 us reads as 1.
std::uint64_t MonotonicMs() {
  return record::AnsweredValue(record::Ask::kClock, [] { return sdlfw::NowUs() / 1000; });
}

Date Today() {
  return record::AnsweredDate(backend::LocalDate);
}

std::uint32_t SeedValue() {
  return record::AnsweredValue(record::Ask::kSeed, sdlfw::ClockSeed);
}

}  // namespace clk
