// The program's life under SDL: start-up, the text screen (standard output) and the end.
#include <cstdlib>

#include "platform/clock.h"
#include "platform/core/backend.h"
#include "platform/core/fatal_signals.h"
#include "platform/core/program_common.h"
#include "platform/core/session_start.h"
#include "platform/graphics.h"
#include "platform/program.h"
#include "platform/record/answers.h"
#include "platform/record/shipped.h"
#include "sdl_internal.h"

namespace program {

int Init(int, char**) {
  // Ctrl-C in the terminal ends the program as usual; only the window's close asks first.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // The window class names the desktop entry (StartupWMClass=finwater) whatever the
  // program file is called; SDL takes it from the environment, which the user may override.
  setenv("SDL_VIDEO_X11_WMCLASS", "finwater", 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", "finwater", 0);
  SDL_SetHint(SDL_HINT_APP_NAME, "Finwater");
  // Only events here; video comes with the window, audio with the speaker.
  SDL_Init(SDL_INIT_EVENTS);
  sdlfw::OpenLatencyLog();
  const std::uint64_t ticksOrigin = sdlfw::NowUs() / 1000;
  backend::ResetTicks(ticksOrigin);
  backend::RecordIfAsked(
      "finwater", ticksOrigin, [] { return sdlfw::NowUs() / 1000; }, record::IsShippedData);
  backend::SetDisplayHooks(
      {[] { return record::AnsweredValue(record::Ask::kAdapter, [] { return int{gfx::kVga}; }); },
       [] { return record::AnsweredValue(record::Ask::kDisplay, sdlfw::OpenDisplay); },
       [] {
         const record::PlatformOwn own;  // the window's place is written on the way
         sdlfw::CloseDisplay();
       }});
  sdlfw::OpenAudio();
  return -1;
}

void WriteTextLine(std::string_view line) {
  WriteStdoutLineNow(line);
}

void Exit(int code) {
  RunExitHandlers();
  if (record::Session* recording = record::Current()) {
    recording->Finish(code);
    record::Uninstall();
  }
  sdlfw::CloseAudio();
  sdlfw::CloseDisplay();
  SDL_Quit();
  sdlfw::WriteHeldStderr();
  FlushAndExit(code);
}

// The window, the audio and the display connection go with the process; only a standard
// error held back while the display is looked for must be put back for the line, and a
// recording being made is kept as far as it went.
void CatchFatalSignals() {
  backend::CatchFatalSignals("Finwater", [] {
    sdlfw::GiveBackStderrInHandler();
    record::KeepRecordingInSignalHandler();
  });
}
}  // namespace program
