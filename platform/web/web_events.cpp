// Events, waiting and the keyboard buffer.
//
// The page has one thread. Each input poll, wait and delay of the game runs the due timer
// ticks and shows a changed screen; a wait hands the thread back to the browser (Asyncify
// unwinds the game's stack and winds it up again later) until an event arrives or the
// deadline or next tick is due, so the page sleeps while the game waits. The browser's
// events are taken in by callbacks while the game waits.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <deque>

#include "platform/core/backend.h"
#include "platform/core/key_buffer.h"
#include "platform/core/poll_pacing.h"
#include "platform/keyboard.h"
#include "web_internal.h"

namespace webfw {
namespace {

// An empty poll in a run sleeps up to a second, through the ticks once they may wait: a
// wait costs the page a promise and a timer, so the browser waits long from the start.
constexpr backend::PollBackOff kBackOff = {1000000, 1000000, 1};

struct Keyboard {
  std::deque<char> buffer;
  bool gestureSeen = false;
  // Since when the game has found no input waiting whenever it looked (0: it found some,
  // or has not looked since); the tests read it to know the game has caught up.
  std::uint64_t quietSinceUs = 0;
  // Active: the game read input, delayed, changed the screen, or changed the speaker.
  backend::PollPacing pacing;
};
Keyboard gKeys;

// JavaScript: kept from clang-format, which would split its => and ===.
// clang-format off
// Sleeps until the timer runs out (none when ms is below 0) or fw_wake is called. The promise resolves later, never
// inside the callback that woke it, so the game's stack is wound up again only once the
// browser's event handler has returned.
EM_ASYNC_JS(void, fw_wait, (double ms), {
  await new Promise((resolve) => {
    const timer = ms >= 0 ? setTimeout(done, ms) : null;
    function done() {
      clearTimeout(timer);
      Module.fwWake = null;
      if (!Module.fwStopped) resolve();  // stopped: another tab plays, this one never wakes
    }
    Module.fwWake = done;
  });
});

EM_JS(void, fw_wake, (), {
  if (Module.fwWake) Module.fwWake();
});

// A button or a link of the page has the focus (the player moved there with Tab). A field
// that types into the game (the touch controls' own) is no such control, nor is the
// volume's slider: their keys are the game's, as are the keys the touch controls send.
EM_JS(int, fw_page_control_focused, (), {
  if (Module.fwTouchKey) return 0;
  const focused = document.activeElement;
  if (!focused || focused === document.body || focused === Module.canvas) return 0;
  return focused.matches('button, a[href], summary') ? 1 : 0;
});
// clang-format on

void PushCodes(int code) {
  backend::PushKeyCodes(gKeys.buffer, code);
  NoteInputReached();
}

// Returning true keeps the browser from acting on the key itself (F5 would reload the page,
// ALT and a letter open its menus, Space scrolls).
EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* e, void*) {
  NoteUserGesture();
  const std::string_view key = e->key;
  if (key == "Enter" && e->altKey) {
    ToggleFullScreen();
    return EM_TRUE;
  }
  // On a button or a link of the page, Enter and Space press it.
  if ((key == "Enter" || key == " ") && fw_page_control_focused()) return EM_FALSE;
  const KeyOutcome out =
      TranslateKey(key, e->code,
                   {static_cast<bool>(e->shiftKey), static_cast<bool>(e->ctrlKey),
                    static_cast<bool>(e->altKey), static_cast<bool>(e->metaKey)});
  if (out.kind == KeyOutcome::kNone) return EM_FALSE;
  PushCodes(out.code);
  WakeUp();
  return EM_TRUE;
}

void NoteQuiet() {
  if (gKeys.quietSinceUs == 0) gKeys.quietSinceUs = NowUs();
}

// A timer costs the browser a task each time it fires, so an idle page should set none: due
// ticks wait once the game is idle (see PollPacing). A tune keeps the speaker busy, so its
// notes keep their times.
bool TicksMayWait() {
  return gKeys.pacing.TicksMayWait(NowUs());
}

// Hands the thread back to the browser until an event, the deadline or the next tick.
void Block(std::uint64_t deadlineUs, bool ticksMayWait) {
  const std::uint64_t now = NowUs();
  const std::uint64_t until = backend::WaitEnd(deadlineUs, ticksMayWait);
  if (until <= now) return;
  fw_wait(until == UINT64_MAX ? -1.0 : std::ceil((until - now) / 1000.0));
}

}  // namespace

void InstallEventHandlers() {
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnKeyDown);
  InstallMouseHandlers();
}

void PushKey(int code) {
  PushCodes(code);
  WakeUp();
}

void NoteUserGesture() {
  if (gKeys.gestureSeen) return;
  gKeys.gestureSeen = true;
  UnlockAudio();
}

void WakeUp() {
  fw_wake();
}

void TakeInput() {
  backend::RunDueTicks(NowUs() / 1000);
  SuspendAudioWhenIdle();
}

void Service() {
  TakeInput();
  // Drawing that changes nothing is no activity: with the mouse in use, the main loop draws
  // the boat again on every pass.
  if (PresentIfChanged()) NoteActivity();
}

void NoteActivity() {
  gKeys.pacing.NoteActivity(NowUs());
}

void WaitUntil(std::uint64_t deadlineUs) {
  Block(deadlineUs, TicksMayWait());
}

void EmptyPoll() {
  NoteQuiet();
  if (gKeys.pacing.EmptyPoll(kBackOff, NowUs(), Block)) TakeInput();
}

// Unlike the window, the page counts a delay, which ends the run through here, as activity.
void PollFoundSomething() {
  gKeys.pacing.EndRun();
  NoteActivity();
}

void FoundInput() {
  PollFoundSomething();
  gKeys.quietSinceUs = 0;
}

}  // namespace webfw

// For the browser tests: how long the game has found nothing new to read, in ms (0 while
// input waits or the game has not looked for input since it last found some).
extern "C" EMSCRIPTEN_KEEPALIVE double fw_web_quiet_ms() {
  if (!webfw::gKeys.buffer.empty() || webfw::gKeys.quietSinceUs == 0) return 0;
  return (webfw::NowUs() - webfw::gKeys.quietSinceUs) / 1000.0;
}

namespace kbd {

bool KeyPressed() {
  webfw::Service();
  if (webfw::gKeys.buffer.empty()) webfw::EmptyPoll();
  if (webfw::gKeys.buffer.empty()) return false;
  webfw::FoundInput();
  return true;
}

// A page has no close request (closing the tab asks nothing: every file is kept already), so
// this is the wait for a key.
bool WaitForKeyOrClose() {
  webfw::Service();
  while (webfw::gKeys.buffer.empty()) {
    webfw::NoteQuiet();
    webfw::WaitUntil(UINT64_MAX);
    webfw::Service();
  }
  webfw::FoundInput();
  return true;
}

char ReadKey() {
  WaitForKeyOrClose();
  const char code = webfw::gKeys.buffer.front();
  webfw::gKeys.buffer.pop_front();
  return code;
}

int DiscardKeys(char* last) {
  // Not a wait: what was typed so far is already in the buffer.
  int count = 0;
  while (!webfw::gKeys.buffer.empty()) {
    if (last) *last = webfw::gKeys.buffer.front();
    webfw::gKeys.buffer.pop_front();
    ++count;
  }
  if (count) {
    webfw::gKeys.quietSinceUs = 0;
    webfw::NoteActivity();
  }
  return count;
}

}  // namespace kbd
