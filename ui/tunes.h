// Tunes on the PC speaker, stepped by the timer tick.
#pragma once

#include <cstdint>
#include <vector>

// Byte pairs of length in ticks and pitch in tens of hertz, ended by a pair of length 0.
using Tune = std::vector<std::uint8_t>;

extern const Tune kTuneCitation;
extern const Tune kTuneCrash;
extern const Tune kTuneFishOn;
extern const Tune kTuneFanfare;
extern const Tune kTuneSelfTest;
extern const Tune kTuneStop;
extern const Tune kTuneEngine[5];  // speeds 1..5 at [0]..[4]

// The tune player's state: outside the GameState and never saved.
struct TunePlayer {
  bool tuneEnabled = true;
  bool tunePlaying = false;
  const Tune* tune = nullptr;
  unsigned tuneIndex = 1;  // counting from 1
  std::uint8_t ticksLeft = 0;
  std::uint8_t tempo = 1;
  std::int16_t repeatsLeft = 0;
  unsigned tickCount = 0;
};
extern TunePlayer tunePlayer;

void InitTunePlayer();
void StartTune(const Tune& tune, int repeats, int tempo);
void TickHandler();  // installed on the timer tick
void ToggleSound();
