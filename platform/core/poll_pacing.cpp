#include "platform/core/poll_pacing.h"

#include <algorithm>

#include "platform/core/backend.h"

namespace backend {
namespace {

// How long the game must have been idle, the speaker silent, before due ticks may wait.
constexpr std::uint64_t kTicksIdleUs = 2000000;

}  // namespace

void PollPacing::NoteActivity(std::uint64_t nowUs) {
  activeUs_ = nowUs;
}

bool PollPacing::TicksMayWait(std::uint64_t nowUs) const {
  return CurrentFrequency() == 0 && nowUs - activeUs_ > kTicksIdleUs;
}

bool PollPacing::EmptyPoll(const PollBackOff& backOff, std::uint64_t nowUs, const PollWait& wait) {
  const int run = emptyPolls_++;
  if (run == 0) return false;
  if (run >= backOff.idleFromRun && TicksMayWait(nowUs)) {
    wait(nowUs + backOff.idleWaitUs, true);
  } else {
    wait(nowUs + backOff.pollWaitUs, false);
  }
  return true;
}

void PollPacing::EndRun() {
  emptyPolls_ = 0;
}

std::uint64_t WaitEnd(std::uint64_t deadlineUs, bool ticksMayWait) {
  return ticksMayWait ? deadlineUs : std::min(deadlineUs, NextTickMs() * 1000);
}

}  // namespace backend
