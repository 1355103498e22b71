// The clock of the headless programs: the harness's virtual time, and the session's date
// and seed.
#include "platform/clock.h"

#include "platform/harness/harness.h"

namespace clk {

void Delay(unsigned ms) {
  harness::Current().Delay(ms);
}
std::uint64_t MonotonicMs() {
  return harness::Current().NowMs();
}
Date Today() {
  return harness::SessionOptions().date;
}
std::uint32_t SeedValue() {
  return harness::Current().SeedValue(harness::SessionOptions().seed);
}

}  // namespace clk
