// A GameState as the game holds it in play: the run's start-up values and a day's weather
// and water, so a save of it restores. Tests set what they look at on top.
#pragma once

#include "platform/graphics.h"
#include "shell/game_state.h"

inline GameState PlayableState() {
  GameState s;
  s.graphDriver = gfx::kEga;
  s.graphMode = gfx::kEgaHiMode;
  s.skillLevel = '1';
  s.windSpeed = 7;
  s.windSpeedText = "7";
  s.windDirection = 3;
  s.windDirectionText = "East";
  s.skyCode = 2;
  s.skyText = "Overcast";
  s.airTemp = 71;
  s.airTempText = "71";
  s.barometer = 29.4;
  s.barometerTrend = "R";
  s.humidity = 55;
  s.waterTemp = 68;
  s.waterTempText = "68";
  s.waterClarity = 3;
  s.waterClarityText = "Stained";
  return s;
}
