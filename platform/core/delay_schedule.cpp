#include "platform/core/delay_schedule.h"

#include <algorithm>
#include <ctime>

namespace backend {
namespace {

constexpr std::uint64_t kMaxCarryUs = 5000;

}  // namespace

std::uint64_t DelaySchedule::Deadline(std::uint64_t startUs, unsigned ms) const {
  // Only a delay that follows the previous one closely takes over its overshoot.
  const std::uint64_t carry = startUs - lastEndUs_ < kMaxCarryUs ? carryUs_ : 0;
  return startUs + std::max<std::uint64_t>(ms * 1000ULL, carry) - carry;
}

void DelaySchedule::Ended(std::uint64_t deadlineUs, std::uint64_t nowUs) {
  carryUs_ = std::min(nowUs - deadlineUs, kMaxCarryUs);
  lastEndUs_ = nowUs;
}

clk::Date LocalDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return clk::Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                   local.tm_hour,        local.tm_min,     local.tm_sec};
}

}  // namespace backend
