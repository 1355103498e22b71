// The virtual clock and the input pacing: scripted input arrives as a person types it.
#include "platform/harness/harness.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>

#include "platform/core/backend.h"

namespace harness {
namespace {

Harness* gCurrent = nullptr;

// A fixed mixing function: equal inputs give equal outputs, while inputs one apart come out
// unrelated.
std::uint64_t SplitMix64(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ULL;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

std::string Where(const Event& e) {
  return "line " + std::to_string(e.line) + " column " + std::to_string(e.column);
}

}  // namespace

std::uint64_t RealMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void Install(Harness* harness) {
  gCurrent = harness;
}
// Install must have been called first, as the pointer is followed without a test.
Harness& Current() {
  return *gCurrent;
}

Harness::Harness(std::vector<Event> script, Actions actions)
    : script_(std::move(script)), actions_(std::move(actions)) {
  // Filled in first, because the next line, NoteWaiting and CheckWatchdog call it without testing
  // for an empty function.
  if (!actions_.realMs) actions_.realMs = RealMs;
  lastRealWait_ = actions_.realMs();
}

// ---- clock

void Harness::Delay(unsigned ms) {
  // A delay is no wait for input: it leaves the watchdog's marks alone, so a program that only
  // delays is ended. Within a run of waiting its time still counts towards the next event.
  AdvanceTo(now_ + ms);
  CheckWatchdog();
}

std::uint32_t Harness::SeedValue(std::uint32_t seed) const {
  // The seed fills the upper 32 bits and the time the lower ones, so different seeds cannot give
  // the same mixer input while the time fits in 32 bits.
  return static_cast<std::uint32_t>(SplitMix64((std::uint64_t{seed} << 32) ^ now_));
}

// Each due tick runs at its own time, so a tune's notes carry their true times.
void Harness::AdvanceTo(std::uint64_t target) {
  // From 0, a target of 120 stops at the ticks due at 54 and 109 ms, then goes on to 120. The time
  // is set before the handlers run, so they read the tick's own time. A target in the past changes
  // nothing.
  while (backend::NextTickMs() <= target) {
    now_ = std::max(now_, backend::NextTickMs());
    backend::RunDueTicks(now_);
  }
  now_ = std::max(now_, target);
}

void Harness::NoteWaiting() {
  lastVirtualWait_ = now_;
  lastRealWait_ = actions_.realMs();
}

void Harness::CheckWatchdog() {
  if (ended_) return;
  if (now_ - lastVirtualWait_ >= kWatchdogVirtualMs) {
    Warn("watchdog: the program has not waited for input for 10 virtual minutes");
    Finish(kExitWatchdog);
  } else if (actions_.realMs() - lastRealWait_ >= kWatchdogRealMs) {
    Warn("watchdog: the program has not waited for input for 30 real seconds");
    Finish(kExitWatchdog);
  }
}

// ---- the script

// The next input event and the waiting it needs: the pace in force (a {PACE} before it
// counts already) plus every {WAIT} standing before it.
Harness::Upcoming Harness::Peek() const {
  // Waits add up, while the last pace replaces those before it: {PACE 100}{WAIT 300} before a key
  // requires 400 ms. Nothing is consumed here; TakeModifiers does that once the time has passed.
  std::uint64_t pace = pace_, waits = 0;
  std::size_t i = next_;
  for (; i < script_.size(); ++i) {
    const Event& e = script_[i];
    if (e.type == EventType::kWait) {
      waits += e.ms;
    } else if (e.type == EventType::kPace) {
      pace = e.ms;
    } else if (e.type != EventType::kShot) {
      break;
    }
  }
  return {i, pace + waits};
}

// Waits need no action, as Peek has already counted them. A failed shot ends the run and stops the
// loop.
void Harness::TakeModifiers(std::size_t upTo) {
  for (; next_ < upTo && !ended_; ++next_) {
    const Event& e = script_[next_];
    if (e.type == EventType::kPace) pace_ = e.ms;
    if (e.type == EventType::kShot) TakeShot(e.name);
  }
}

void Harness::TakeShot(const std::string& name) {
  if (actions_.shot && !actions_.shot(name)) Finish(kExitIoError);
}

void Harness::Deliver(const Event& e) {
  if (e.type == EventType::kKey) keys_.insert(keys_.end(), e.keys.begin(), e.keys.end());
  if (e.type == EventType::kClose) closeRequested_ = true;
  if (e.type != EventType::kMouse) return;
  if (e.moves) {
    mouse_.x = e.x;
    mouse_.y = e.y;
    ClampMouse();
  }
  if (e.buttons >= 0) {
    mouse_.buttons = e.buttons;
    // Holds back the next button change until ReadMouse has returned this one, so a release cannot
    // overwrite an unseen press.
    mouseReadSinceChange_ = false;
  }
  mouseFresh_ = true;
}

// Delivers at most one event, when the current run of waiting has lasted long enough.
void Harness::TryDeliver() {
  if (ended_) return;
  Upcoming u = Peek();
  std::uint64_t run = RunLength();
  if (u.index == script_.size()) {
    // Taking these does not end the run of waiting, so the idle time below is counted from the
    // same start.
    if (next_ < script_.size()) {  // shots after the last event
      if (run < u.required) return;
      TakeModifiers(u.index);
    }
    if (!ended_ && run >= kScriptEndIdleMs) {
      TakeShot("final");
      if (!ended_) Finish(kExitScriptDone);
    }
    return;
  }
  if (run < u.required) return;
  const Event& e = script_[u.index];
  bool held = e.ChangesButtons() && !mouseReadSinceChange_;
  // At a pace of 50 ms, an unread change holds the next one until 2050 ms, when that event is
  // dropped whole, its move included.
  if (held && run < u.required + kMouseChangeUnreadMs) return;
  TakeModifiers(u.index);
  if (ended_) return;
  if (held) {
    // As a click is lost on a program that does not look at the mouse.
    Warn("mouse button change at " + Where(e) +
         " dropped: the program did not read the mouse for 2 seconds");
  } else {
    Deliver(e);
  }
  next_ = u.index + 1;
  // The next event must wait its full time from here, so two events never arrive in one call.
  EndRunOfWaiting();
}

// The length the current run of waiting must reach before TryDeliver acts.
std::uint64_t Harness::NextThreshold() const {
  // The cases must match those of TryDeliver. With a threshold lower than the one tested there, a
  // blocking read would loop without time moving on.
  Upcoming u = Peek();
  if (u.index == script_.size()) return next_ < script_.size() ? u.required : kScriptEndIdleMs;
  if (script_[u.index].ChangesButtons() && !mouseReadSinceChange_)
    return u.required + kMouseChangeUnreadMs;
  return u.required;
}

// A blocking read: virtual time runs on until the next event is due.
void Harness::WaitForSomething() {
  if (!runActive_) {
    runActive_ = true;
    runStart_ = now_;
  }
  std::uint64_t threshold = NextThreshold();
  // Time already spent in the run counts: for a run begun at 100 with a threshold of 50, a read at
  // 130 advances only to 150.
  if (RunLength() < threshold) AdvanceTo(runStart_ + threshold);
  NoteWaiting();
}

void Harness::EmptyPoll() {
  if (!runActive_) {
    runActive_ = true;
    runStart_ = now_;
  }
  NoteWaiting();
  // This step is what brings a polling loop to its next event: at the default pace, 50 empty polls
  // make up the wait and the following one delivers.
  AdvanceTo(now_ + 1);
}

void Harness::ReplayClockTo(std::uint64_t ms) {
  AdvanceTo(ms);
  NoteWaiting();
}

bool Harness::ScriptUsedUp() const {
  return next_ >= script_.size();
}

// ---- keyboard

bool Harness::KeyPressed() {
  if (ended_) return false;
  TryDeliver();
  if (!keys_.empty()) {
    EndRunOfWaiting();
    // A pending key stops virtual time, so a program that polls on without reading it is caught by
    // the real-time limit.
    CheckWatchdog();
    return true;
  }
  if (!ended_) EmptyPoll();
  return false;
}

char Harness::ReadKey() {
  while (!ended_) {
    TryDeliver();
    if (!keys_.empty()) {
      // An extended key takes two calls, 0 and then its scan code. Both were queued together, so
      // the second does not wait.
      char c = keys_.front();
      keys_.pop_front();
      EndRunOfWaiting();
      CheckWatchdog();
      return c;
    }
    if (!ended_) WaitForSomething();
  }
  return 0;
}

bool Harness::WaitForKeyOrClose() {
  while (!ended_) {
    TryDeliver();
    if (!keys_.empty() || closeRequested_) {
      EndRunOfWaiting();
      CheckWatchdog();
      // With both pending, the key is reported and the close request stays until TakeCloseRequest.
      return !keys_.empty();
    }
    if (!ended_) WaitForSomething();
  }
  return true;
}

// A close request is no key: a discard leaves it.
int Harness::DiscardKeys(char* last) {
  // Counts codes, not keystrokes, so an extended key counts as two. With nothing pending, *last is
  // left as it was.
  int count = static_cast<int>(keys_.size());
  if (count > 0 && last) *last = keys_.back();
  keys_.clear();
  EndRunOfWaiting();
  return count;
}

bool Harness::TakeCloseRequest() {
  const bool pending = closeRequested_;
  closeRequested_ = false;
  return pending;
}

// ---- mouse

MouseState Harness::ReadMouse() {
  TryDeliver();
  MouseState state = mouse_;
  bool fresh = mouseFresh_;
  mouseFresh_ = false;
  // Set after TryDeliver, since the state copied above already includes any change delivered in
  // this call.
  mouseReadSinceChange_ = true;
  if (ended_) return state;
  if (fresh) {
    EndRunOfWaiting();
    CheckWatchdog();
  } else {
    EmptyPoll();
  }
  return state;
}

// A move by the program itself does not set mouseFresh_, so it does not end a run of waiting.
void Harness::SetMousePosition(int x, int y) {
  mouse_.x = x;
  mouse_.y = y;
  ClampMouse();
}

void Harness::SetMouseRange(int x1, int x2, int y1, int y2) {
  // Sorted because std::clamp needs its lower bound not to exceed the upper one.
  rangeX1_ = std::min(x1, x2);
  rangeX2_ = std::max(x1, x2);
  rangeY1_ = std::min(y1, y2);
  rangeY2_ = std::max(y1, y2);
  ClampMouse();
}

void Harness::ResetMouse() {
  rangeX1_ = 0;
  rangeX2_ = kScreenWidth - 1;
  rangeY1_ = 0;
  rangeY2_ = kScreenHeight - 1;
  mouse_ = {kScreenWidth / 2, kScreenHeight / 2, 0};
  mouseFresh_ = false;
  mouseReadSinceChange_ = true;
}

void Harness::ClampMouse() {
  mouse_.x = std::clamp(mouse_.x, rangeX1_, rangeX2_);
  mouse_.y = std::clamp(mouse_.y, rangeY1_, rangeY2_);
}

// ---- the end

void Harness::Finish(int code) {
  if (ended_) return;
  // Set before endRun, which may return or call back in: later calls then do nothing and the first
  // exit code stands.
  ended_ = true;
  exitCode_ = code;
  keys_.clear();
  if (actions_.endRun) actions_.endRun(code);
}

void Harness::Warn(const std::string& text) {
  if (actions_.warn) {
    actions_.warn(text);
  } else {
    std::fprintf(stderr, "harness: %s\n", text.c_str());
  }
}

}  // namespace harness
