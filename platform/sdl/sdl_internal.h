// The pieces of the SDL backend and how they meet. Only the backend and its tests use this.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/key_buffer.h"

namespace sdlfw {

// Time, from the program's start.
std::uint64_t NowUs();

// The window. OpenDisplay answers 0 or a graphics error code when no window can be had.
int OpenDisplay();
void CloseDisplay();
bool DisplayOpen();
SDL_Window* Window();
void SetWindowIcon(SDL_Window* window);
void RequestRedraw();  // the window needs drawing again although the page is the same
bool RedrawPending();
void ToggleFullScreen();  // desktop full screen and back
bool FullScreenNow();     // as the player sees it, whoever made it so
// Shows the visual page when it differs from what the window last showed.
void PresentIfChanged();
std::uint64_t PresentCount();  // frames put on the window so far
// Between window coordinates and the 640 x 350 screen (the picture is letterboxed at 4:3).
void MapToScreen(int windowX, int windowY, int* x, int* y);
void MapToWindow(int x, int y, int* windowX, int* windowY);

// What the window manager says of the window, on an X11 desktop whose window manager keeps
// the window's state; elsewhere known is false and SDL's own flags are all there is.
struct ManagerState {
  bool known = false;
  bool fullScreen = false;
  bool maximised = false;
};
ManagerState WindowManagerState(SDL_Window* window);
void AskToLeaveFullScreen(SDL_Window* window);  // a full screen the window manager chose
// Before SDL opens the display: an X error about a window already gone does not end the
// program.
void KeepErrorsOfWindowsGoneHarmless();

// The window's place between runs, in $XDG_CONFIG_HOME/finwater/window (else
// ~/.config/finwater/window). The game has no settings; this is the window's own memory.
struct WindowPlace {
  int x = 0, y = 0;           // the frame's top left corner on the desktop
  int width = 0, height = 0;  // inside the frame
  bool maximised = false;     // under the full screen, when both
  bool fullScreen = false;
  bool operator==(const WindowPlace&) const = default;
};
// The file's text; nullopt when anything in it is missing, doubled or out of range.
std::optional<WindowPlace> ParseWindowPlace(std::string_view text);
std::string FormatWindowPlace(const WindowPlace& place);
std::string WindowPlacePath();  // empty when neither XDG_CONFIG_HOME nor HOME says where
// How to create the window: the remembered place when there is a sound one on a display
// that is there now, else defaultW x defaultH in the middle of the desktop.
struct NewWindow {
  int x, y, width, height;
  Uint32 flags;  // maximised, full screen
  bool maximisedUnderFullScreen;
};
NewWindow StartingWindow(int defaultW, int defaultH);
// Follows the window's size and place while it is neither maximised nor full screen.
void NoteWindowPlace(SDL_Window* window);
void NoteWindowEvent(const SDL_WindowEvent& event);  // moved, resized, restored
// Writes the place down as the window closes (temporary file and rename).
void SaveWindowPlace(SDL_Window* window, bool fullScreen, bool maximised);

using backend::kExtended;  // keys are DOS codes, as the keyboard buffer holds them
struct KeyOutcome {
  enum Kind { kNone, kText, kCode } kind;  // kText: the character comes as text input
  int code;
};
KeyOutcome TranslateKey(SDL_Keycode sym, Uint16 mod);
std::vector<int> WheelCodes(const SDL_MouseWheelEvent& wheel);  // Up and Down, a step each

// Print Screen: the visual page as a PNG in the player's pictures (else the current
// directory), named by the time; nothing reaches the game.
void TakeScreenshot();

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
// Blocks until an event arrives, deadlineUs passes or the next tick is due, whichever is
// first; at most a second. Once the game is idle and silent, the ticks do not end the wait.
void WaitUntil(std::uint64_t deadlineUs);
// A poll found nothing new: after the first of a run of empty polls, block a little so that
// a polling loop does not spin (from the third on, once the game is idle and silent, up to a
// second). Anything found, a delay or a key read ends the run.
void EmptyPoll();
void PollFoundSomething();
// The poll found input: it ends the run of empty polls, and the game is active again.
void FoundInput();

// The desktop (sdl_desktop.cpp). The window's close button, or the window manager's close,
// is noted as a close request (program.h), never as a key.
void NoteCloseRequest();
// The keyboard is grabbed while the window has the focus; called when it gains the focus.
void GrabKeyboardWithFocus();
// ALT+TAB gives the keyboard back to the desktop and minimises the window. True when the
// key was that and is no key for the game.
bool TakeDesktopKey(const SDL_Keysym& key);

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
