// The pieces of the browser backend and how they meet. Only the backend and its tests use
// this. Everything runs on the page's one thread: a wait of the game hands the thread back
// to the browser (Asyncify), and the page's events are taken in by callbacks meanwhile.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/clock.h"
#include "platform/core/key_buffer.h"

namespace webfw {

// Time, from the page's start.
std::uint64_t NowUs();
// The seed and the date the page's address named for a test run, as the harness's --seed
// and --date do; without them the clock's own.
void SetTestClock(std::optional<std::uint32_t> seed, std::optional<clk::Date> date);

// The canvas. OpenDisplay answers 0 or a graphics error code.
int OpenDisplay();
void CloseDisplay();
bool DisplayOpen();
// Shows the visual page when it differs from what the canvas last showed; true when it did.
bool PresentIfChanged();
// From page coordinates (CSS pixels of the window) to the 640 x 350 screen.
void MapToScreen(double clientX, double clientY, int* x, int* y);
void ToggleFullScreen();  // must be called while the page handles a key or a click

using backend::kExtended;  // keys are DOS codes, as the keyboard buffer holds them
struct KeyModifiers {
  bool shift = false, ctrl = false, alt = false, meta = false;
};
struct KeyOutcome {
  enum Kind { kNone, kCode } kind;  // kNone: the game gets nothing and the browser keeps the key
  int code;
};
// key and code are the browser's KeyboardEvent.key and .code.
KeyOutcome TranslateKey(std::string_view key, std::string_view code, KeyModifiers mods);

// The wheel moves as the Up and Down keys do, a key for each notch: `pending` carries what
// is left of a notch between events (a touchpad's small scrolls add up), dropped when the
// direction turns. deltaMode is the browser's WheelEvent.deltaMode (pixels, lines, pages).
// Answers the keys' count, below 0 for Up, and at most a buffer's worth.
int WheelSteps(double* pending, double deltaY, int deltaMode);

// Events and waiting.
void InstallEventHandlers();
// Runs due ticks; the page's events were already taken in by their callbacks.
void TakeInput();
// TakeInput, then presents a changed screen.
void Service();
// Hands the thread to the browser until an event arrives, deadlineUs passes or the next
// tick is due, whichever is first.
void WaitUntil(std::uint64_t deadlineUs);
// A poll found nothing new: after the first of a run of empty polls, wait a little so that
// a polling loop does not spin. Anything found, a delay or a key read ends the run.
void EmptyPoll();
void PollFoundSomething();
// A poll found input waiting: the run of empty polls ends, and the game is no longer quiet.
void FoundInput();
// The game did something (read input, delayed, drew, sounded): for a while after it, the
// timer ticks keep their times even while the game waits.
void NoteActivity();
// An event came in: a wait in progress ends.
void WakeUp();
// Keys and clicks the browser counts as the user's own: the first of them lets sound start.
void NoteUserGesture();
// A key for the game from elsewhere than the keyboard (the mouse wheel).
void PushKey(int code);
// A key or a click reached the game: the page asks before unsaved play is left.
void NoteInputReached();

// Mouse.
void InstallMouseHandlers();
void ForgetMouse();  // the canvas closed

// Audio: the speaker as a square wave through Web Audio, from the first key or click on.
void OpenAudio();
void UnlockAudio();
void SuspendAudioWhenIdle();
void CloseAudio();

// Files: the play data in the page's file system, the player's own files kept in the
// browser's storage. OpenStorage loads them into the current directory before the game
// starts; every file the game writes is kept there before its write counts as done.
void OpenStorage();

}  // namespace webfw
