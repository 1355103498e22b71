// The clock of fwdoc-headless: the harness's virtual time.
#include "platform/clock.h"

#include "platform/console_headless/session.h"
#include "platform/harness/harness.h"

namespace clk {

void Delay(unsigned ms) {
  harness::Current().Delay(ms);
}
std::uint64_t MonotonicMs() {
  return harness::Current().NowMs();
}
Date Today() {
  return console_headless::SessionOptions().date;
}
std::uint32_t SeedValue() {
  return harness::Current().SeedValue(console_headless::SessionOptions().seed);
}

}  // namespace clk
