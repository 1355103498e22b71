// The pieces of the SDL backend and how they meet. Only the backend and its tests use this.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace sdlfw {

// Time, from the program's start.
std::uint64_t NowUs();

// The window. OpenDisplay answers 0 or a graphics error code when no window can be had.
int OpenDisplay();
void CloseDisplay();
bool DisplayOpen();
SDL_Window* Window();
void RequestRedraw();  // the window needs drawing again although the page is the same
bool RedrawPending();
void ToggleFullScreen();  // desktop full screen and back
// Shows the visual page when it differs from what the window last showed.
void PresentIfChanged();
std::uint64_t PresentCount();  // frames put on the window so far
// Between window coordinates and the 640 x 350 screen (the picture is letterboxed at 4:3).
void MapToScreen(int windowX, int windowY, int* x, int* y);
void MapToWindow(int x, int y, int* windowX, int* windowY);

// Keys: a DOS code is a character (0..255) or kExtended + scan code (0, then the scan).
constexpr int kExtended = 0x100;
struct KeyOutcome {
  enum Kind { kNone, kText, kCode } kind;  // kText: the character comes as text input
  int code;
};
KeyOutcome TranslateKey(SDL_Keycode sym, Uint16 mod);

// Standard error held back while the display is looked for: StopHoldingStderr keeps what
// was written (the display did not open) or drops it; WriteHeldStderr writes what was kept,
// at the end, after the game's own lines.
void HoldStderr();
void StopHoldingStderr(bool keep);
void WriteHeldStderr();
// Inside a signal handler: standard error back where it was, if it is being held.
void GiveBackStderrInHandler();

// Events and waiting.
void HandleEvent(const SDL_Event& event);
// Runs due ticks and handles every pending event.
void TakeInput();
// TakeInput, then presents a changed screen. The game draws nothing while it waits, so
// only the start of a poll, wait or delay needs to compare pages; a window that must be
// drawn again (uncovered, resized) is drawn at once.
void Service();
// Blocks until an event arrives, deadlineUs passes or the next tick is due, whichever is first.
void WaitUntil(std::uint64_t deadlineUs);
// A poll found nothing new: after the first of a run of empty polls, block a little so that
// a polling loop does not spin. Anything found, a delay or a key read ends the run.
void EmptyPoll();
void PollFoundSomething();

// Mouse.
void HandleMouseEvent(const SDL_Event& event);
void ForgetMouse();  // the window closed

// Audio: the speaker rendered as a square wave; silent when there is no audio device.
void OpenAudio();
void CloseAudio();
void PauseAudioWhenIdle();

// The page at w x h pixels into out (pitchPixels apart): blown up kx by ky with nearest
// pixels, then sampled smoothly, as a graphics card draws it.
void ScalePage(const std::uint8_t* page, const std::uint32_t (&palette)[16], int kx, int ky,
               std::uint32_t* out, int pitchPixels, int w, int h);

// The opt-in timing log (FINWATER_LATENCY_LOG=FILE): key events and presented frames.
void OpenLatencyLog();
void LogPresent(std::uint64_t count);

}  // namespace sdlfw
