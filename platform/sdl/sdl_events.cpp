// Events, waiting and the keyboard buffer.
//
// Everything runs on the game's thread: each input poll, wait and delay runs the due timer
// ticks, takes in what SDL has queued and shows a changed screen. Waiting blocks in SDL
// until an event arrives or the next tick is due, so the process sleeps while the game waits.
// Once the game has been idle for a while with the speaker silent, the ticks are not woken
// for either (see TicksMayWait), and the process sleeps until an event or its deadline.
#include <algorithm>
#include <cstring>
#include <deque>

#include "platform/core/backend.h"
#include "platform/core/key_buffer.h"
#include "platform/core/poll_pacing.h"
#include "platform/keyboard.h"
#include "platform/program.h"
#include "platform/record/answers.h"
#include "sdl_internal.h"

namespace sdlfw {
namespace {

// An empty poll in a run sleeps 20 ms. The second poll of a run keeps that short sleep: a
// wait that looks at the keys and then the mouse between its pauses (the message box) takes
// its pace from it. Only a loop that does nothing but poll sleeps long, through the ticks,
// once idle: from the third poll on, up to a second.
constexpr backend::PollBackOff kBackOff = {20000, 1000000, 2};
constexpr int kDegreeSign = 248;  // the PC character set's degree sign

struct Keyboard {
  std::deque<char> buffer;
  bool dropText = false;         // the key just pressed was translated; its text is not wanted
  std::uint64_t lastPumpUs = 0;  // when SDL last asked the window system for events
  // Active: the game found input, changed the screen, or had the speaker sounding.
  backend::PollPacing pacing;
  std::uint64_t seenPresents = 0;
};
Keyboard gKeys;

// A waiting game takes input several times in a row within microseconds; asking the window
// system each time costs a round of system calls for nothing. What arrives in between is
// found by the next wait, which asks before it blocks.
constexpr std::uint64_t kFreshPumpUs = 1000;

void PumpUnlessFresh() {
  const std::uint64_t now = NowUs();
  if (gKeys.lastPumpUs != 0 && now - gKeys.lastPumpUs < kFreshPumpUs) return;
  SDL_PumpEvents();
  gKeys.lastPumpUs = now;
}

void PushCodes(int code) {
  backend::PushKeyCodes(gKeys.buffer, code);
}

void OnKeyDown(const SDL_Keysym& key) {
  if (TakeDesktopKey(key)) {
    gKeys.dropText = true;
    return;
  }
  const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
  if (enter && (key.mod & KMOD_ALT)) {
    ToggleFullScreen();
    gKeys.dropText = true;
    return;
  }
  if (key.sym == SDLK_PRINTSCREEN) {  // the window's, never the game's
    TakeScreenshot();
    gKeys.dropText = true;
    return;
  }
  const KeyOutcome out = TranslateKey(key.sym, key.mod);
  gKeys.dropText = out.kind != KeyOutcome::kText;
  if (out.kind == KeyOutcome::kCode) PushCodes(out.code);
}

// Text input gives the characters of the keys that type them, layout and SHIFT applied.
void OnText(const char* text) {
  if (gKeys.dropText) return;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    if (*p >= 32 && *p < 127) {
      PushCodes(*p);
    } else if (p[0] == 0xC2 && p[1] == 0xB0) {  // U+00B0 DEGREE SIGN
      PushCodes(kDegreeSign);
      ++p;
    }
  }
}

void OnWindowEvent(const SDL_WindowEvent& e) {
  NoteWindowEvent(e);
  switch (e.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      RequestRedraw();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      GrabKeyboardWithFocus();
      break;
    default:
      break;
  }
}

void NoteActivity() {
  gKeys.pacing.NoteActivity(NowUs());
}

// What the game did since the last look: a changed screen, or a sounding speaker, keeps it
// active. Drawing that changes nothing does not: with the mouse in use, the main loop draws
// the boat again on every pass.
void NoteWhatTheGameDid() {
  if (PresentCount() != gKeys.seenPresents || backend::CurrentFrequency() != 0) {
    gKeys.seenPresents = PresentCount();
    NoteActivity();
  }
}

// A tick nobody can hear need not wake the process (see PollPacing): the late ticks all run
// when it wakes, so their count stays that of the clock. A pause needs no tick either: it
// keeps its length by its own deadline, and is no activity. Any sound, input or change on
// the screen brings the ticks back on time.
bool TicksMayWait() {
  return gKeys.pacing.TicksMayWait(NowUs());
}

char PopCode() {
  const char code = gKeys.buffer.front();
  gKeys.buffer.pop_front();
  return code;
}

}  // namespace

void HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      NoteCloseRequest();
      break;
    case SDL_KEYDOWN:
      OnKeyDown(event.key.keysym);
      break;
    case SDL_TEXTINPUT:
      OnText(event.text.text);
      break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HandleMouseEvent(event);
      break;
    case SDL_MOUSEWHEEL:
      for (const int code : WheelCodes(event.wheel)) PushCodes(code);
      break;
    case SDL_WINDOWEVENT:
      OnWindowEvent(event.window);
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      RequestRedraw();
      break;
    default:
      break;
  }
}

void TakeInput() {
  backend::RunDueTicks(NowUs() / 1000);
  NoteWhatTheGameDid();
  PumpUnlessFresh();
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
    HandleEvent(event);
  PauseAudioWhenIdle();
  if (RedrawPending()) PresentIfChanged();
}

void Service() {
  TakeInput();
  PresentIfChanged();
  NoteWhatTheGameDid();
}

namespace {

// Blocks until an event arrives, deadlineUs passes or, unless the ticks may wait, the next
// tick is due.
void Block(std::uint64_t deadlineUs, bool ticksMayWait) {
  const std::uint64_t now = NowUs();
  const std::uint64_t until = backend::WaitEnd(deadlineUs, ticksMayWait);
  if (until <= now) return;
  const int timeoutMs = static_cast<int>(std::min<std::uint64_t>((until - now + 999) / 1000, 1000));
  if (!DisplayOpen()) {
    SDL_Delay(static_cast<Uint32>(timeoutMs));  // no window, no input to wake for
    return;
  }
  SDL_Event event;
  const bool got = SDL_WaitEventTimeout(&event, timeoutMs);
  gKeys.lastPumpUs = NowUs();  // the wait asked the window system on its way out
  if (got) HandleEvent(event);
}

}  // namespace

void WaitUntil(std::uint64_t deadlineUs) {
  Block(deadlineUs, TicksMayWait());
}

void EmptyPoll() {
  if (gKeys.pacing.EmptyPoll(kBackOff, NowUs(), Block)) TakeInput();
}

void PollFoundSomething() {
  gKeys.pacing.EndRun();
}

void FoundInput() {
  PollFoundSomething();
  NoteActivity();
}

}  // namespace sdlfw

namespace sdlfw {
namespace {

bool KeyWaiting() {
  Service();
  if (gKeys.buffer.empty()) EmptyPoll();
  if (gKeys.buffer.empty()) return false;
  FoundInput();
  return true;
}

char NextKey() {
  Service();
  while (gKeys.buffer.empty()) {
    WaitUntil(UINT64_MAX);
    TakeInput();
  }
  FoundInput();
  return PopCode();
}

bool KeyOrClose() {
  Service();
  while (gKeys.buffer.empty() && !program::CloseRequested()) {
    WaitUntil(UINT64_MAX);
    TakeInput();
  }
  FoundInput();
  return !gKeys.buffer.empty();
}

// Takes in what was typed so far, but is no wait: no ticks, no presenting.
int Discard(char* last) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
  int count = 0;
  while (!gKeys.buffer.empty()) {
    const char code = gKeys.buffer.front();
    gKeys.buffer.pop_front();
    if (last) *last = code;
    ++count;
  }
  return count;
}

}  // namespace
}  // namespace sdlfw

// Every answer goes by way of a recording when one is made.
namespace kbd {

bool KeyPressed() {
  return record::AnsweredValue(record::Ask::kKeyTest, sdlfw::KeyWaiting);
}

char ReadKey() {
  return static_cast<char>(record::AnsweredValue(
      record::Ask::kReadKey, [] { return static_cast<unsigned char>(sdlfw::NextKey()); }));
}

bool WaitForKeyOrClose() {
  return record::AnsweredValue(record::Ask::kKeyOrClose, sdlfw::KeyOrClose);
}

int DiscardKeys(char* last) {
  return record::AnsweredDiscard(last, sdlfw::Discard);
}

}  // namespace kbd
