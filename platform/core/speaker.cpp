#include "platform/speaker.h"

#include <utility>

#include "platform/clock.h"
#include "platform/core/backend.h"
#include "platform/record/answers.h"

namespace {

speaker::TickHandler gHandler = nullptr;
backend::SpeakerListener gListener;
unsigned gFrequency = 0;

std::uint64_t gTickOrigin = 0;  // ms at tick 0
std::uint64_t gTicksRun = 0;

// Tick n falls at n * 65536 / 1193182 s after the origin, computed exactly in integers.
std::uint64_t TickDueMs(std::uint64_t n) {
  return gTickOrigin + n * 65536000ULL / speaker::kPitClock;
}

void SetFrequency(unsigned hz) {
  if (hz == gFrequency) return;
  gFrequency = hz;
  if (!gListener) return;
  // The time of a change is the platform's to know, not an answer to the program.
  const record::PlatformOwn own;
  gListener(clk::MonotonicMs(), hz);
}

}  // namespace

namespace speaker {

void Sound(unsigned hz) {
  SetFrequency(hz);
}
void NoSound() {
  SetFrequency(0);
}
void InstallTickHandler(TickHandler handler) {
  gHandler = handler;
}
void RemoveTickHandler() {
  gHandler = nullptr;
}
TickHandler CurrentTickHandler() {
  return gHandler;
}

}  // namespace speaker

namespace backend {

void ResetTicks(std::uint64_t nowMs) {
  gTickOrigin = nowMs;
  gTicksRun = 0;
}

void RunDueTicks(std::uint64_t nowMs) {
  // A due tick is counted even while no handler is installed, as the timer runs on.
  while (TickDueMs(gTicksRun + 1) <= nowMs) {
    ++gTicksRun;
    if (gHandler) gHandler();
  }
}

std::uint64_t NextTickMs() {
  return TickDueMs(gTicksRun + 1);
}
std::uint64_t TicksRun() {
  return gTicksRun;
}

void SetSpeakerListener(SpeakerListener listener) {
  gListener = std::move(listener);
}
unsigned CurrentFrequency() {
  return gFrequency;
}

}  // namespace backend
