// The program's life in the browser: start-up from the page's address, the text screen
// (shown on the page in place of the canvas) and the end.
#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "platform/clock.h"
#include "platform/core/backend.h"
#include "platform/core/program_common.h"
#include "platform/graphics.h"
#include "platform/harness/harness.h"
#include "platform/program.h"
#include "web_internal.h"

namespace webfw {
namespace {

// JavaScript: kept from clang-format, which would split its => and ===.
// clang-format off
EM_JS(void, fw_text_line, (const char* line), { Module.fwPage.textLine(UTF8ToString(line)); });

EM_JS(void, fw_program_ended, (int code), { Module.fwPage.ended(code); });

EM_JS(void, fw_input_reached, (), { Module.fwPage.inputReached(); });

// The end of the program: the game's stack is let go and never wound up again. The page
// stays as it is, with its text screen and the button to play again.
EM_ASYNC_JS(void, fw_halt, (), { await new Promise(() => {}); });
// clang-format on

bool Named(int argc, char** argv, std::string_view option) {
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]).starts_with(option)) return true;
  return false;
}

// The page hands on the seed and the date of its address as --seed=N and --date=DATE.
void TakeTestOptions(int argc, char** argv) {
  harness::Options options;
  options.program = "finwater";
  const int code =
      harness::ParseOptions(argc, argv, harness::kOptSeed | harness::kOptDate, &options);
  if (code >= 0) {
    program::WriteTextLine("The page's address names a seed or a date that cannot be used.");
    program::Exit(code);
  }
  SetTestClock(Named(argc, argv, "--seed") ? std::optional(options.seed) : std::nullopt,
               Named(argc, argv, "--date") ? std::optional(options.date) : std::nullopt);
}

}  // namespace

void NoteInputReached() {
  fw_input_reached();
}

}  // namespace webfw

namespace program {

int Init(int argc, char** argv) {
  webfw::TakeTestOptions(argc, argv);
  backend::ResetTicks(clk::MonotonicMs());
  backend::SetDisplayHooks(
      {[] { return static_cast<int>(gfx::kVga); }, webfw::OpenDisplay, webfw::CloseDisplay});
  webfw::OpenStorage();
  webfw::InstallEventHandlers();
  webfw::OpenAudio();
  return -1;
}

void WriteTextLine(std::string_view line) {
  webfw::fw_text_line(std::string(line).c_str());
}

void Exit(int code) {
  RunExitHandlers();
  webfw::CloseAudio();
  webfw::CloseDisplay();
  webfw::fw_program_ended(code);
  webfw::fw_halt();
  std::abort();  // not reached: the halt never ends
}

// A page gets no signals: a fault in the game ends in the page's fatal message instead.
void CatchFatalSignals() {}

// Closing the tab ends the page (the page asks first while play is unsaved), so the game
// never sees a request.
bool CloseRequested() {
  return false;
}
bool TakeCloseRequest() {
  return false;
}

}  // namespace program
