// Leaving the game: the quit command, asked beside the message box it needs.
#include "ui/quit.h"

#include "platform/graphics.h"
#include "platform/program.h"
#include "platform/speaker.h"
#include "shell/game_state.h"
#include "ui/message_box.h"
#include "ui/tunes.h"

namespace {

void (*quitConfirmedCall)() = nullptr;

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
  if (quitConfirmedCall != nullptr) quitConfirmedCall();
  if (gs.outboardRunning) StartTune(kTuneStop, 1, 1);
  speaker::NoSound();
  LeaveGraphics();
  program::WriteTextLine(kClosingLine);
  program::WriteTextLine("");
  program::Exit(0);
}

void SetQuitConfirmedCall(void (*call)()) {
  quitConfirmedCall = call;
}
