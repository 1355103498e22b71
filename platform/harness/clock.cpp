// The clock of the headless programs: the harness's virtual time, and the session's date
// and seed.
#include "platform/clock.h"

#include <chrono>

#include "platform/harness/harness.h"
#include "platform/record/answers.h"

namespace {

// The session's date at 9:00 in the morning, moved on by the virtual time.
clk::Date SessionDateAndTime(const clk::Date& date, std::uint64_t ms) {
  using namespace std::chrono;
  constexpr std::int64_t kStartSeconds = 9 * 3600;
  const sys_days day{year{date.year} / month{static_cast<unsigned>(date.month)} /
                     static_cast<unsigned>(date.day)};
  const std::int64_t seconds = kStartSeconds + static_cast<std::int64_t>(ms / 1000);
  const year_month_day now{day + days{seconds / 86400}};
  const std::int64_t inDay = seconds % 86400;
  return clk::Date{static_cast<int>(now.year()),          static_cast<int>(unsigned(now.month())),
                   static_cast<int>(unsigned(now.day())), static_cast<int>(inDay / 3600),
                   static_cast<int>(inDay / 60 % 60),     static_cast<int>(inDay % 60)};
}

}  // namespace

// A replay answers from its recording instead.
namespace clk {

void Delay(unsigned ms) {
  record::AnsweredRequest(record::Ask::kDelay, {ms, 0, 0, 0},
                          [ms] { harness::Current().Delay(ms); });
}
std::uint64_t MonotonicMs() {
  return record::AnsweredValue(record::Ask::kClock, [] { return harness::Current().NowMs(); });
}
Date Today() {
  return record::AnsweredDate([] {
    return SessionDateAndTime(harness::SessionOptions().date, harness::Current().NowMs());
  });
}
std::uint32_t SeedValue() {
  return record::AnsweredValue(record::Ask::kSeed, [] {
    return harness::Current().SeedValue(harness::SessionOptions().seed);
  });
}

}  // namespace clk
