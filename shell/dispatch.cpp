// How each loop runs a command of the one list: the main loop as it stands, cast mode
// within its own steps where the list says so.
#include "shell/dispatch.h"

#include "fishing/cast_mode.h"
#include "platform/clock.h"
#include "platform/speaker.h"
#include "shell/main_loop.h"
#include "ui/status_fields.h"

namespace {

// A key without a command in the main loop: 440 Hz for 250 ms.
void Beep() {
  speaker::Sound(440);
  clk::Delay(250);
  speaker::NoSound();
}

// The one day the main loop's commands can end is followed by the next at once.
void RunInMainLoop(const Command& command, char key) {
  if (command.run(key) == After::kNewDay) StartNewDay();
}

void RunInCastMode(const Command& command, char key) {
  switch (command.castMode) {
    case InLoop::kUnbound:
      return;
    case InLoop::kRuns:
      if (command.run(key) == After::kNewDay) EndCastModeForNewDay();
      return;
    case InLoop::kWrapped:
      // Every boat move takes the cross off first and puts the cursor above the boat after.
      EraseCastCursor();
      command.run(key);
      PlaceCastCursorAboveBoat();
      return;
    case InLoop::kRefused:
      RefuseInCastMode();
      return;
  }
}

void RunIn(Loop loop, const Command& command, char key) {
  if (loop == Loop::kMain) {
    RunInMainLoop(command, key);
  } else {
    RunInCastMode(command, key);
  }
}

}  // namespace

void DispatchKey(Loop loop, char key) {
  if (const Command* command = FindKeyCommand(loop, key)) {
    RunIn(loop, *command, key);
  } else if (loop == Loop::kMain) {
    Beep();
  }
}

void DispatchExtendedKey(Loop loop, int scan) {
  if (const Command* command = FindScanCommand(loop, scan)) RunIn(loop, *command, 0);
}

void DispatchClick(Loop loop, int hotspot) {
  if (const Command* command = FindHotspotCommand(loop, hotspot)) RunIn(loop, *command, 0);
}

const CastModeDispatch kCastModeDispatch = {
    [](char key) { DispatchKey(Loop::kCastMode, key); },
    [](int scan) { DispatchExtendedKey(Loop::kCastMode, scan); },
    [](int hotspot) { DispatchClick(Loop::kCastMode, hotspot); },
};
