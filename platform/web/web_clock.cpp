// Time on the page's clock.
//
// The page's address may name a seed and a date (?seed=N&date=YYYY-MM-DD), for tests, as
// the harness's --seed and --date do; they are taken by program::Init.
#include <emscripten.h>

#include <ctime>
#include <optional>

#include "platform/clock.h"
#include "platform/core/delay_schedule.h"
#include "web_internal.h"

namespace webfw {
namespace {

const double gStartMs = emscripten_get_now();

backend::DelaySchedule gDelays;

std::optional<std::uint32_t> gSeed;
std::optional<clk::Date> gDate;
std::uint64_t gSeedsDrawn = 0;

std::uint64_t Mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

}  // namespace

std::uint64_t NowUs() {
  return static_cast<std::uint64_t>((emscripten_get_now() - gStartMs) * 1000.0);
}

void SetTestClock(std::optional<std::uint32_t> seed, std::optional<clk::Date> date) {
  gSeed = seed;
  gDate = date;
}

}  // namespace webfw

namespace clk {

void Delay(unsigned ms) {
  const std::uint64_t deadline = webfw::gDelays.Deadline(webfw::NowUs(), ms);
  webfw::PollFoundSomething();
  webfw::Service();
  std::uint64_t now = webfw::NowUs();
  while (now < deadline) {
    webfw::WaitUntil(deadline);
    webfw::Service();
    now = webfw::NowUs();
  }
  webfw::gDelays.Ended(deadline, now);
}

std::uint64_t MonotonicMs() {
  return webfw::NowUs() / 1000;
}

Date Today() {
  return webfw::gDate ? *webfw::gDate : backend::LocalDate();
}

// With a seed named, each value drawn is the next of a fixed sequence, so a run with the
// same keys repeats exactly, a new day still getting fish and weather of its own.
std::uint32_t SeedValue() {
  if (webfw::gSeed)
    return static_cast<std::uint32_t>(
        webfw::Mix((std::uint64_t{*webfw::gSeed} << 32) ^ webfw::gSeedsDrawn++));
  const std::uint64_t us = static_cast<std::uint64_t>(emscripten_get_now() * 1000.0) ^
                           (static_cast<std::uint64_t>(std::time(nullptr)) << 20);
  return static_cast<std::uint32_t>(us ^ (us >> 32));
}

}  // namespace clk
