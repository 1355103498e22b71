// The clock of the headless programs: the harness's virtual time, and the session's date
// and seed.
#include "platform/clock.h"

#include "platform/harness/harness.h"
#include "platform/record/session.h"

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
  return record::AnsweredDate([] { return harness::SessionOptions().date; });
}
std::uint32_t SeedValue() {
  return record::AnsweredValue(record::Ask::kSeed, [] {
    return harness::Current().SeedValue(harness::SessionOptions().seed);
  });
}

}  // namespace clk
