// Input pacing in virtual time: keys arrive as a person types them, mouse changes wait to
// be seen, the run ends after the script, the watchdog, and the timer tick's rate.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/backend.h"
#include "platform/harness/harness.h"
#include "platform/speaker.h"

namespace {

using harness::Harness;

struct Shot {
  std::string name;
  std::uint64_t ms;
  bool operator==(const Shot&) const = default;
};

class Pacing : public testing::Test {
 protected:
  void Start(std::string_view script) {
    harness::ParseResult parsed = harness::ParseScript(script, harness::ScriptForm::kKeys);
    ASSERT_FALSE(parsed.error) << parsed.error->message;
    backend::ResetTicks(0);
    harness::Actions actions;
    actions.shot = [this](const std::string& name) {
      shots.push_back({name, h->NowMs()});
      return true;
    };
    actions.endRun = [this](int code) {
      exitCode = code;
      endedAt = h->NowMs();
    };
    actions.warn = [this](const std::string& text) { warnings.push_back(text); };
    actions.realMs = [this] { return realMs; };
    h = std::make_unique<Harness>(std::move(parsed.events), std::move(actions));
    harness::Install(h.get());
  }

  void TearDown() override {
    speaker::RemoveTickHandler();
    backend::SetSpeakerListener(nullptr);
  }

  // A prompt that polls for a key and then reads it; the time is when it was read.
  std::pair<char, std::uint64_t> PollForKey() {
    for (int polls = 0; polls < 10'000'000 && !h->Ended(); ++polls) {
      if (h->KeyPressed()) {
        char c = h->ReadKey();
        return {c, h->NowMs()};
      }
    }
    return {0, h->NowMs()};
  }

  std::pair<char, std::uint64_t> BlockForKey() {
    char c = h->ReadKey();
    return {c, h->NowMs()};
  }

  std::unique_ptr<Harness> h;
  std::vector<Shot> shots;
  std::vector<std::string> warnings;
  int exitCode = -1;
  std::uint64_t endedAt = 0;
  std::uint64_t realMs = 0;
};

TEST_F(Pacing, KeysArriveAtThePaceWhetherPolledOrAwaited) {
  Start("ab");
  EXPECT_EQ(PollForKey(), std::make_pair('a', std::uint64_t{50}));
  EXPECT_EQ(BlockForKey(), std::make_pair('b', std::uint64_t{100}));
}

TEST_F(Pacing, AnExtendedKeysTwoCodesArePendingTogether) {
  Start("{UP}");
  EXPECT_EQ(PollForKey().first, 0);
  std::uint64_t t = h->NowMs();
  EXPECT_TRUE(h->KeyPressed());
  EXPECT_EQ(h->ReadKey(), 72);
  EXPECT_EQ(h->NowMs(), t);
}

TEST_F(Pacing, AFlushNeverSwallowsAKeyTypedLater) {
  Start("ab");
  EXPECT_EQ(BlockForKey().first, 'a');
  h->Delay(1000);  // the game is busy, then flushes the keyboard before its next prompt
  char last = 'z';
  EXPECT_EQ(h->DiscardKeys(&last), 0);
  EXPECT_EQ(last, 'z');
  EXPECT_EQ(BlockForKey(), std::make_pair('b', std::uint64_t{1100}));
}

TEST_F(Pacing, AFlushDiscardsWhatIsAlreadyPending) {
  Start("{F1}x");
  EXPECT_EQ(PollForKey().first, 0);  // the scan code is still pending
  char last = 0;
  EXPECT_EQ(h->DiscardKeys(&last), 1);
  EXPECT_EQ(last, 59);
  EXPECT_FALSE(h->KeyPressed());
  EXPECT_EQ(BlockForKey().first, 'x');
}

TEST_F(Pacing, AKeyMeantForTheNextPromptArrivesAtIt) {
  Start("ab");
  EXPECT_EQ(PollForKey().first, 'a');
  h->Delay(300);  // drawing the next screen: no one is waiting
  EXPECT_EQ(PollForKey(), std::make_pair('b', std::uint64_t{400}));
}

// A close request is paced as a key is, and is kept apart from the keys: a flush leaves it,
// a blocking read of a key does not end on it, and the wait for a key or a close does.
TEST_F(Pacing, ACloseRequestArrivesAtThePaceApartFromTheKeys) {
  Start("{CLOSE}ab");
  EXPECT_FALSE(h->WaitForKeyOrClose());
  EXPECT_EQ(h->NowMs(), 50u);
  EXPECT_TRUE(h->CloseRequested());
  EXPECT_EQ(h->DiscardKeys(nullptr), 0);
  EXPECT_TRUE(h->CloseRequested());
  EXPECT_FALSE(h->WaitForKeyOrClose());  // still pending: it ends the wait at once
  EXPECT_EQ(h->NowMs(), 50u);
  EXPECT_EQ(BlockForKey(), std::make_pair('a', std::uint64_t{100}));
  EXPECT_TRUE(h->TakeCloseRequest());
  EXPECT_FALSE(h->CloseRequested());
  EXPECT_FALSE(h->TakeCloseRequest());
  EXPECT_TRUE(h->WaitForKeyOrClose());
  EXPECT_EQ(h->NowMs(), 150u);
  EXPECT_EQ(h->ReadKey(), 'b');
}

struct TimingCase {
  const char* script;
  std::vector<std::uint64_t> keyTimes;
};

class KeyTiming : public Pacing, public testing::WithParamInterface<TimingCase> {};

TEST_P(KeyTiming, FollowsWaitsAndPace) {
  Start(GetParam().script);
  std::vector<std::uint64_t> times;
  for (std::size_t i = 0; i < GetParam().keyTimes.size(); ++i)
    times.push_back(BlockForKey().second);
  EXPECT_EQ(times, GetParam().keyTimes);
}

INSTANTIATE_TEST_SUITE_P(Table, KeyTiming,
                         testing::Values(TimingCase{"{WAIT 500}a", {550}},
                                         TimingCase{"a{WAIT 200}{WAIT 300}b", {50, 600}},
                                         TimingCase{"{PACE 10}ab{PACE 100}c", {10, 20, 120}},
                                         TimingCase{"{PACE 0}ab", {0, 0}},
                                         TimingCase{"{MOUSE 1 1}a", {100}}));

TEST_F(Pacing, AShotIsTakenWhenTheNextEventWouldBeDelivered) {
  Start("a{SHOT before-b}b");
  PollForKey();
  PollForKey();
  EXPECT_EQ(shots, (std::vector<Shot>{{"before-b", 100}}));
}

TEST_F(Pacing, ShotsAfterTheLastEventThenTheFinalShotAndExitZero) {
  Start("{WAIT 500}{SHOT a}");
  EXPECT_EQ(BlockForKey().first, 0);
  EXPECT_EQ(shots, (std::vector<Shot>{{"a", 550}, {"final", 2000}}));
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(endedAt, 2000u);
}

TEST_F(Pacing, TheRunEndsTwoSecondsIntoWaitingAfterTheScript) {
  Start("a");
  EXPECT_EQ(PollForKey().first, 'a');
  h->Delay(5000);  // a busy game is not ended: it is not waiting
  EXPECT_FALSE(h->Ended());
  PollForKey();
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(endedAt, 7050u);
  // Once ended, nothing is delivered and no read blocks.
  EXPECT_FALSE(h->KeyPressed());
  EXPECT_EQ(h->ReadKey(), 0);
  EXPECT_EQ(h->NowMs(), 7050u);
}

TEST_F(Pacing, AFailedShotEndsTheRunAsAnError) {
  harness::ParseResult parsed = harness::ParseScript("{SHOT x}a", harness::ScriptForm::kKeys);
  harness::Actions actions;
  actions.shot = [](const std::string&) { return false; };
  actions.endRun = [this](int code) { exitCode = code; };
  Harness failing(parsed.events, actions);
  EXPECT_EQ(failing.ReadKey(), 0);
  EXPECT_EQ(exitCode, harness::kExitIoError);
}

// The game reads the mouse in a loop; the states it sees, with their times.
TEST_F(Pacing, AClickIsSeenAsPressThenRelease) {
  Start("{CLICK 10 20}");
  std::vector<std::vector<int>> seen;
  harness::MouseState last = h->ReadMouse();
  while (!h->Ended()) {
    harness::MouseState m = h->ReadMouse();
    if (m.x != last.x || m.y != last.y || m.buttons != last.buttons)
      seen.push_back({m.x, m.y, m.buttons, static_cast<int>(h->NowMs())});
    last = m;
  }
  EXPECT_EQ(seen, (std::vector<std::vector<int>>{{10, 20, 1, 50}, {10, 20, 0, 100}}));
  EXPECT_TRUE(warnings.empty());
}

TEST_F(Pacing, AButtonChangeWaitsUntilTheMouseIsRead) {
  Start("{PRESS 1 1}{RELEASE}a");
  while (h->NowMs() < 500) h->KeyPressed();  // the press arrives at 50; the release waits
  EXPECT_EQ(h->ReadMouse().buttons, 1);
  while (h->ReadMouse().buttons != 0) {
  }
  EXPECT_EQ(h->NowMs(), 550u);
  EXPECT_EQ(PollForKey().second, 600u);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(Pacing, AnUnreadButtonChangeIsDroppedAfterTwoSeconds) {
  Start("{CLICK 10 20}a");
  // The game never looks at the mouse: the release is dropped, the key comes after it.
  EXPECT_EQ(BlockForKey(), std::make_pair('a', std::uint64_t{50 + 50 + 2000 + 50}));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("line 1 column 1"), std::string::npos) << warnings[0];
}

TEST_F(Pacing, MousePositionsStayInsideTheRange) {
  Start("{MOUSE 600 300}");
  h->ResetMouse();
  h->SetMouseRange(100, 500, 50, 250);
  harness::MouseState m;
  while ((m = h->ReadMouse()).x == 320 && !h->Ended()) {
  }
  EXPECT_EQ(m.x, 500);
  EXPECT_EQ(m.y, 250);
}

TEST_F(Pacing, TheWatchdogEndsARunThatStopsWaiting) {
  Start("a");
  for (int i = 0; i < 700 && !h->Ended(); ++i) h->Delay(1000);
  EXPECT_EQ(exitCode, harness::kExitWatchdog);
  EXPECT_EQ(endedAt, 600000u);
  ASSERT_FALSE(warnings.empty());
  EXPECT_NE(warnings.back().find("10 virtual minutes"), std::string::npos);
}

TEST_F(Pacing, TheWatchdogCountsRealTimeToo) {
  Start("a");
  h->Delay(10);
  realMs += 29'999;
  h->Delay(10);
  EXPECT_FALSE(h->Ended());
  realMs += 1;
  h->Delay(10);
  EXPECT_EQ(exitCode, harness::kExitWatchdog);
}

TEST_F(Pacing, LongWaitingIsNoCaseForTheWatchdog) {
  Start("{WAIT 900000}a");
  EXPECT_EQ(BlockForKey(), std::make_pair('a', std::uint64_t{900050}));
  EXPECT_FALSE(h->Ended());
}

TEST_F(Pacing, TheSeedFollowsSeedAndVirtualTime) {
  Start("{WAIT 100000}a");
  std::uint32_t first = h->SeedValue(1);
  EXPECT_EQ(h->SeedValue(1), first);
  EXPECT_NE(h->SeedValue(2), first);
  h->Delay(1);
  EXPECT_NE(h->SeedValue(1), first);
}

int gTicks = 0;
void CountTick() {
  ++gTicks;
}

struct TickCase {
  std::uint64_t ms;
  int ticks;
};

class TickRate : public Pacing, public testing::WithParamInterface<TickCase> {};

TEST_P(TickRate, HoldsOverLongDelays) {
  Start("a");
  gTicks = 0;
  speaker::InstallTickHandler(CountTick);
  h->Delay(static_cast<unsigned>(GetParam().ms));
  EXPECT_EQ(gTicks, GetParam().ticks);
}

INSTANTIATE_TEST_SUITE_P(Table, TickRate,
                         testing::Values(TickCase{60'000, 1092}, TickCase{3'600'000, 65543}));

TEST_F(Pacing, AMinuteOfEmptyPollsRunsTheSameTicks) {
  Start("{WAIT 100000}a");
  gTicks = 0;
  speaker::InstallTickHandler(CountTick);
  while (h->NowMs() < 60'000) h->KeyPressed();
  EXPECT_EQ(gTicks, 1092);
}

TEST_F(Pacing, ATicksSoundCarriesTheTicksOwnTime) {
  Start("a");
  std::vector<std::pair<std::uint64_t, unsigned>> changes;
  backend::SetSpeakerListener([&](std::uint64_t ms, unsigned hz) { changes.emplace_back(ms, hz); });
  speaker::InstallTickHandler([] {
    if (backend::TicksRun() == 1) speaker::Sound(440);
    if (backend::TicksRun() == 3) speaker::NoSound();
  });
  h->Delay(1000);
  // Ticks 1 and 3 fall at 54.9 and 164.8 ms.
  EXPECT_EQ(changes, (std::vector<std::pair<std::uint64_t, unsigned>>{{54, 440}, {164, 0}}));
}

}  // namespace
