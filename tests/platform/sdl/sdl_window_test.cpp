#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "platform/clock.h"
#include "platform/core/backend.h"
#include "platform/mouse.h"
#include "platform/speaker.h"
#include "sdl_fixture.h"

// clang-format off: after the test framework, whose names Xlib's macros (None, Bool) spoil
#include <X11/Xlib.h>
// clang-format on

namespace {

// Lets the backend take in pushed events and present, as a game poll does.
void Poll() {
  kbd::KeyPressed();
}

TEST_F(SdlBackend, PresentsOnlyWhenTheVisualPageChanged) {
  Poll();
  const std::uint64_t start = sdlfw::PresentCount();
  Poll();
  Poll();
  EXPECT_EQ(sdlfw::PresentCount(), start) << "nothing changed";

  gfx::PutPixel(10, 10, 14);
  Poll();
  EXPECT_EQ(sdlfw::PresentCount(), start + 1);
  gfx::PutPixel(10, 10, 14);  // the same pixel drawn again
  Poll();
  EXPECT_EQ(sdlfw::PresentCount(), start + 1);

  gfx::SetActivePage(1);  // drawing on the hidden page shows nothing
  gfx::SetColor(4);
  gfx::Bar(0, 0, 100, 100);
  Poll();
  EXPECT_EQ(sdlfw::PresentCount(), start + 1);
  gfx::SetVisualPage(1);
  Poll();
  EXPECT_EQ(sdlfw::PresentCount(), start + 2);

  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  SDL_PushEvent(&exposed);
  Poll();
  EXPECT_EQ(sdlfw::PresentCount(), start + 3) << "an uncovered window is drawn again";
  gfx::SetVisualPage(0);
  gfx::SetActivePage(0);
}

void PushMotion(int screenX, int screenY) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  sdlfw::MapToWindow(screenX, screenY, &e.motion.x, &e.motion.y);
  SDL_PushEvent(&e);
}

void PushWindowMotion(int windowX, int windowY) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = windowX;
  e.motion.y = windowY;
  SDL_PushEvent(&e);
}

void PushButton(Uint8 button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&e);
}

struct MouseReading {
  int buttons, x, y;
  bool operator==(const MouseReading&) const = default;
};
std::ostream& operator<<(std::ostream& out, const MouseReading& m) {
  return out << "{buttons " << m.buttons << ", " << m.x << ", " << m.y << "}";
}

MouseReading ReadMouse() {
  MouseReading m{};
  mouse::Read(&m.buttons, &m.x, &m.y);
  return m;
}

TEST_F(SdlBackend, MouseInScreenPixelsWithinItsRange) {
  ASSERT_TRUE(mouse::Reset());
  EXPECT_EQ(ReadMouse(), (MouseReading{0, 320, 175}));
  PushMotion(115, 16);
  EXPECT_EQ(ReadMouse(), (MouseReading{0, 115, 16}));
  int w = 0, h = 0;
  SDL_GetWindowSize(sdlfw::Window(), &w, &h);
  PushWindowMotion(w - 1, h - 1);
  EXPECT_EQ(ReadMouse(), (MouseReading{0, 639, 349}));

  mouse::SetRange(0, 628, 0, 334);  // the game keeps its whole pointer on the screen
  EXPECT_EQ(ReadMouse(), (MouseReading{0, 628, 334}));
  PushWindowMotion(0, 0);
  PushButton(SDL_BUTTON_LEFT, true);
  EXPECT_EQ(ReadMouse(), (MouseReading{mouse::kLeft, 0, 0}));
  PushButton(SDL_BUTTON_RIGHT, true);
  PushButton(SDL_BUTTON_MIDDLE, true);
  EXPECT_EQ(ReadMouse(), (MouseReading{mouse::kLeft | mouse::kRight | mouse::kMiddle, 0, 0}));
  PushButton(SDL_BUTTON_LEFT, false);
  PushButton(SDL_BUTTON_MIDDLE, false);
  EXPECT_EQ(ReadMouse(), (MouseReading{mouse::kRight, 0, 0}));
  PushButton(SDL_BUTTON_RIGHT, false);
  EXPECT_EQ(ReadMouse(), (MouseReading{0, 0, 0}));

  mouse::SetRange(200, 100, 50, 60);  // given the wrong way round
  mouse::SetPosition(500, 10);
  EXPECT_EQ(ReadMouse(), (MouseReading{0, 200, 50}));
}

TEST_F(SdlBackend, AQuickClickBetweenTwoReadsIsSeen) {
  ASSERT_TRUE(mouse::Reset());
  PushMotion(300, 200);
  PushButton(SDL_BUTTON_LEFT, true);
  PushButton(SDL_BUTTON_LEFT, false);
  EXPECT_EQ(ReadMouse(), (MouseReading{mouse::kLeft, 300, 200}));
  EXPECT_EQ(ReadMouse(), (MouseReading{0, 300, 200}));
}

TEST_F(SdlBackend, AClickTheGameDoesNotLookAtIsLost) {
  ASSERT_TRUE(mouse::Reset());
  PushMotion(300, 200);
  ReadMouse();
  PushButton(SDL_BUTTON_LEFT, true);
  PushButton(SDL_BUTTON_LEFT, false);
  kbd::KeyPressed();  // taken in while the game reads only the keyboard
  clk::Delay(2100);
  EXPECT_EQ(ReadMouse(), (MouseReading{0, 300, 200}));
}

int gTicks = 0;
void CountTick() {
  ++gTicks;
}

// A delay that follows another at once is shorter by that one's overshoot (up to 5 ms), so
// the run of delays keeps its sum from the first one's start. A measurement that begins
// right after a delay would see that carry as a short wait: let it lapse first.
void LetTheCarryLapse() {
  std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

struct Timed {
  std::uint64_t ms;
  int ticks;
};

// Times `delays` from a start without a carried overshoot. Every try must last at least
// `atLeast`: nothing makes a delay end early. A busy machine can stretch a try, never
// shorten it, so the upper bound holds for the first of up to three tries that meets it.
Timed TimeDelays(void (*delays)(), std::uint64_t atLeast, std::uint64_t atMost) {
  Timed shortest{UINT64_MAX, 0};
  for (int attempt = 0; attempt < 3 && shortest.ms > atMost; ++attempt) {
    LetTheCarryLapse();
    Poll();
    // The poll may have waited, and on a busy machine been held up past several ticks that
    // only the next look at the clock runs: run them now, before the clock starts.
    sdlfw::TakeInput();
    gTicks = 0;
    const std::uint64_t start = clk::MonotonicMs();
    delays();
    const Timed t{clk::MonotonicMs() - start, gTicks};
    EXPECT_GE(t.ms, atLeast);
    if (t.ms < shortest.ms) shortest = t;
  }
  return shortest;
}

TEST_F(SdlBackend, DelaysKeepTheirLengthAndRunTheTicks) {
  speaker::InstallTickHandler(CountTick);
  const Timed one = TimeDelays([] { clk::Delay(550); }, 550, 650);
  EXPECT_LE(one.ms, 650u);  // a spinning or doubled wait is far off
  EXPECT_NEAR(one.ticks, one.ms * 18.2 / 1000, 1) << "18.2 ticks a second";  // 10 in 550 ms

  const Timed run = TimeDelays(
      [] {
        for (int i = 0; i < 40; ++i) clk::Delay(10);
      },
      400, 470);
  EXPECT_LE(run.ms, 470u) << "a run of delays lasts its sum";
  speaker::RemoveTickHandler();
}

// The game polling for input, as its loops do, for `ms`: the longest poll, and the latest a
// tick ran after it was due.
struct PollRun {
  std::uint64_t longestPollMs = 0;
  std::uint64_t latestTickMs = 0;
  std::uint64_t ms = 0;
  int ticks = 0;
};
PollRun gRun;
void NoteTickLateness() {
  ++gRun.ticks;
  // The tick just run was due a period (54.9 ms, rounded up here) before the next.
  const std::uint64_t since = clk::MonotonicMs() + 55 - backend::NextTickMs();
  gRun.latestTickMs = std::max(gRun.latestTickMs, since);
}
PollRun PollFor(std::uint64_t ms) {
  sdlfw::TakeInput();  // ticks already due run before the count starts
  gRun = PollRun{};
  const std::uint64_t start = clk::MonotonicMs();
  while (clk::MonotonicMs() - start < ms) {
    const std::uint64_t before = clk::MonotonicMs();
    Poll();
    gRun.longestPollMs = std::max(gRun.longestPollMs, clk::MonotonicMs() - before);
  }
  gRun.ms = clk::MonotonicMs() - start;
  return gRun;
}

// Polls for `ms` as PollFor does, until a try shows every tick run on time. A busy machine
// can hold a poll up, never end it early: one of three tries must show it.
PollRun PollWithTicksOnTime(std::uint64_t ms) {
  PollRun run;
  for (int attempt = 0; attempt < 3; ++attempt) {
    run = PollFor(ms);
    if (run.latestTickMs < 30) break;
  }
  return run;
}

void SitIdle() {
  Poll();  // whatever was drawn is seen
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
}

// Ticks step the tunes: while the speaker sounds, and for a while after the game found input,
// they wake every wait on time; once the game has been idle and silent for two seconds they
// wait for the next wake and all run then.
TEST_F(SdlBackend, TicksWakeTheWaitsOnlyWhileATuneCouldPlay) {
  speaker::InstallTickHandler(NoteTickLateness);
  SitIdle();
  const PollRun quiet = PollFor(1500);
  EXPECT_GE(quiet.longestPollMs, 900u) << "an idle, silent poll sleeps through the ticks";
  // Ticks that fell due while the count was being started may join it on a busy machine.
  EXPECT_NEAR(quiet.ticks, quiet.ms * 18.2 / 1000, 2) << "every tick due has run";

  speaker::Sound(440);
  const PollRun sounding = PollWithTicksOnTime(600);
  speaker::NoSound();
  EXPECT_LT(sounding.latestTickMs, 30u) << "each tick runs on time while a note sounds";
  EXPECT_NEAR(sounding.ticks, sounding.ms * 18.2 / 1000, 2);

  SitIdle();
  PushKey(SDLK_g, 0);  // a command that may start a tune
  PushText("g");
  ASSERT_EQ(ReadAllKeys(), std::vector<int>{'g'});
  const PollRun afterKey = PollWithTicksOnTime(600);
  EXPECT_LT(afterKey.latestTickMs, 30u) << "a tune started by a key plays at the ticks' pace";
  speaker::RemoveTickHandler();
}

// The message box looks for a key and reads the mouse between its pauses of 200 ms, 200 of
// them before it closes itself: idle and silent, its passes keep their pace.
TEST_F(SdlBackend, AWaitThatPollsBetweenItsPausesKeepsItsPace) {
  ASSERT_TRUE(mouse::Reset());
  int buttons, x, y;
  mouse::Read(&buttons, &x, &y);  // the reset's reading is seen
  SitIdle();
  // A busy machine can stretch a try, never shorten it: one of three must meet the bound.
  std::uint64_t shortest = UINT64_MAX;
  for (int attempt = 0; attempt < 3 && shortest > 1200; ++attempt) {
    const std::uint64_t start = clk::MonotonicMs();
    for (int pass = 0; pass < 5; ++pass) {
      kbd::KeyPressed();
      mouse::Read(&buttons, &x, &y);
      clk::Delay(200);
    }
    shortest = std::min(shortest, clk::MonotonicMs() - start);
  }
  EXPECT_GE(shortest, 1000u);
  EXPECT_LE(shortest, 1200u) << "five pauses of 200 ms, and the polls between them";
}

TEST_F(SdlBackend, NoWindowIsAGraphicsInitialisationFailure) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // the audio thread runs
  EXPECT_EXIT(
      {
        gfx::CloseGraph();
        setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
        gfx::InitGraph(gfx::kEga, gfx::kEgaHiMode);
        const int result = gfx::GraphResult();
        std::exit(result == gfx::kGrNotDetected && !gfx::GraphActive() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// A signal while standard error is held back (the display being looked for) still gets its
// line out where the player sees it.
TEST_F(SdlBackend, AFatalSignalWhileStderrIsHeldWritesItsLineOnStderr) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // the audio thread runs
  EXPECT_EXIT(
      {
        program::CatchFatalSignals();
        sdlfw::HoldStderr();
        std::raise(SIGTERM);
      },
      ::testing::KilledBySignal(SIGTERM),
      "^Finwater stopped on signal SIGTERM \\(terminated\\)\n$");
}

// SDL's wake-up sent to the window as it closes comes back as an X error about a window
// that is gone; Xlib's own handler would end the game there with exit code 1. Any other
// error still goes to the handler found before (here Xlib's, which ends the program).
TEST_F(SdlBackend, AnXErrorAboutAWindowGoneDoesNotEndTheGame) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // the audio thread runs
  const XErrorHandler handler = XSetErrorHandler(nullptr);
  XSetErrorHandler(handler);
  ASSERT_NE(nullptr, handler);
  XErrorEvent gone{};
  gone.type = 0;
  gone.error_code = BadWindow;
  gone.request_code = 25;  // X_SendEvent
  EXPECT_EQ(0, handler(nullptr, &gone));
  XErrorEvent other = gone;
  other.error_code = BadAccess;
  EXPECT_DEATH(handler(nullptr, &other), "");
}

}  // namespace
