// Leaving the game: the quit command and the fatal graphics error.
#include "shell/quit.h"

#include <string>

#include "boat/angler_log.h"
#include "platform/graphics.h"
#include "platform/program.h"
#include "platform/speaker.h"
#include "shell/game_state.h"
#include "ui/message_box.h"
#include "ui/tunes.h"

namespace {

constexpr const char* kClosingLine = "                   Be a sport! Support CATCH & RELEASE!";

void LeaveGraphics() {
  if (gfx::GraphActive()) gfx::CloseGraph();
}

}  // namespace

void QuitGame() {
  if (!gs.dayWeighedIn) {
    // Closing the window while this is asked means yes.
    const char answer = AskQuestion({"Are you sure you want to QUIT? <Y/N>"}, 'Y');
    if (answer != 'Y' && answer != 'y') return;
  }
  LogDayEnded(DayEnd::kQuit, 0.0);  // a day weighed in is logged already
  if (gs.outboardRunning) StartTune(kTuneStop, 1, 1);
  speaker::NoSound();
  LeaveGraphics();
  program::WriteTextLine(kClosingLine);
  program::WriteTextLine("");
  program::Exit(0);
}

void FatalGraphicsError(std::string_view subject) {
  const int error = gfx::GraphResult();
  program::WriteTextLine(std::string(subject) + ": " + gfx::GraphErrorMsg(error));
  program::Exit(1);
}
