#include "platform/core/poll_pacing.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/core/backend.h"
#include "platform/speaker.h"

namespace {

using backend::PollPacing;

constexpr std::uint64_t kSecondUs = 1000000;
constexpr backend::PollBackOff kBackOff = {20000, kSecondUs, 2};

struct Waited {
  std::uint64_t deadlineUs;
  bool ticksMayWait;
  bool operator==(const Waited&) const = default;
};

// What one empty poll at nowUs waited for, if it waited.
std::optional<Waited> PollOnce(PollPacing& pacing, std::uint64_t nowUs) {
  std::optional<Waited> waited;
  const bool took = pacing.EmptyPoll(kBackOff, nowUs, [&](std::uint64_t deadline, bool may) {
    waited = Waited{deadline, may};
  });
  EXPECT_EQ(took, waited.has_value());
  return waited;
}

TEST(PollPacing, TicksWaitOnlyOnceSilentAndIdleForTwoSeconds) {
  struct Case {
    std::uint64_t activeUs, nowUs;
    unsigned hz;
    bool mayWait;
  };
  const Case cases[] = {
      {0, 10 * kSecondUs, 0, true},
      {0, 2 * kSecondUs, 0, false},  // two seconds exactly is not yet idle
      {0, 2 * kSecondUs + 1, 0, true},
      {9 * kSecondUs, 10 * kSecondUs, 0, false},
      {0, 10 * kSecondUs, 440, false},  // a sounding speaker keeps the ticks on time
  };
  for (const Case& c : cases) {
    PollPacing pacing;
    pacing.NoteActivity(c.activeUs);
    if (c.hz) speaker::Sound(c.hz);
    EXPECT_EQ(pacing.TicksMayWait(c.nowUs), c.mayWait) << c.activeUs << " " << c.nowUs;
    speaker::NoSound();
  }
}

TEST(PollPacing, ARunOfEmptyPollsBacksOffAndEndsOnRequest) {
  const std::uint64_t now = 10 * kSecondUs;
  const std::optional<Waited> shortWait = Waited{now + 20000, false};
  const std::optional<Waited> idleWait = Waited{now + kSecondUs, true};
  struct Case {
    std::uint64_t activeUs;
    std::vector<std::optional<Waited>> polls;
  };
  const Case cases[] = {
      {0, {std::nullopt, shortWait, idleWait, idleWait}},
      {now - kSecondUs, {std::nullopt, shortWait, shortWait, shortWait}},
  };
  for (const Case& c : cases) {
    PollPacing pacing;
    pacing.NoteActivity(c.activeUs);
    for (std::size_t i = 0; i < c.polls.size(); ++i)
      EXPECT_EQ(PollOnce(pacing, now), c.polls[i]) << c.activeUs << " poll " << i;
    pacing.EndRun();
    EXPECT_EQ(PollOnce(pacing, now), std::nullopt);
    EXPECT_EQ(PollOnce(pacing, now), shortWait);
  }
}

TEST(PollPacing, AWaitEndsAtTheNextTickUnlessTicksMayWait) {
  backend::ResetTicks(0);
  const std::uint64_t tickUs = backend::NextTickMs() * 1000;
  ASSERT_GT(tickUs, 1u);
  EXPECT_EQ(backend::WaitEnd(10 * kSecondUs, false), tickUs);
  EXPECT_EQ(backend::WaitEnd(10 * kSecondUs, true), 10 * kSecondUs);
  EXPECT_EQ(backend::WaitEnd(1, false), 1u);
}

}  // namespace
