// The live well's aerator switch. It runs on the boat battery, and a dead battery keeps it
// off without a word.
#include "fishing/aerator.h"

#include "boat/day_clock.h"
#include "boat/panel.h"
#include "shell/game_state.h"

void ToggleAerator() {
  if (gs.aeratorOn) {
    gs.aeratorOn = false;
    gs.aeratorText = "OFF";
  } else if (gs.batteryUnits > 0) {
    gs.aeratorOn = true;
    gs.aeratorText = "ON";
  }
  DrawAeratorSwitch();
  ChargeAndShowTime(30);
}
