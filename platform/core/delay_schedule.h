// Delays on a real clock, for the backends that have one: a delay ends a little after its
// deadline, and the next delay that follows at once is that much shorter, so a run of delays
// keeps its total length (200 delays of 200 ms last 40 s).
#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace backend {

class DelaySchedule {
 public:
  // When a delay of `ms` that starts at startUs is to end.
  std::uint64_t Deadline(std::uint64_t startUs, unsigned ms) const;
  // The delay with that deadline ended at nowUs.
  void Ended(std::uint64_t deadlineUs, std::uint64_t nowUs);

 private:
  std::uint64_t lastEndUs_ = 0;
  std::uint64_t carryUs_ = 0;
};

// The local date of the system's clock.
clk::Date LocalDate();

}  // namespace backend
