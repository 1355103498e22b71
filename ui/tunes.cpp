// The tune player: the timer tick steps the current tune note by note. The tick handler
// touches nothing but the player's state and the speaker.
#include "ui/tunes.h"

#include "platform/speaker.h"
#include "shell/game_state.h"
#include "ui/draw.h"
#include "ui/pointer.h"

// Pitches are in tens of hertz.
const Tune kTuneCitation = {4, 50, 10, 100, 0, 0};
const Tune kTuneCrash = {3, 30, 3, 20, 0, 0};
const Tune kTuneFishOn = {1, 80, 1, 60, 0, 0};
const Tune kTuneFanfare = {1, 20, 1, 30, 1, 40, 1, 50, 1, 60, 0, 0};
const Tune kTuneSelfTest = {1, 80, 1, 0, 1, 75, 0, 0};
const Tune kTuneStop = {0, 0};
const Tune kTuneEngine[5] = {
    {250, 3, 0, 0}, {250, 4, 0, 0}, {250, 5, 0, 0}, {250, 7, 0, 0}, {250, 9, 0, 0}};

TunePlayer tunePlayer;

namespace {

// A pitch below 19 Hz is a rest.
void SoundPitch(std::uint8_t tensOfHz) {
  const unsigned hz = tensOfHz * 10u;
  if (hz < 19) {
    speaker::NoSound();
  } else {
    speaker::Sound(hz);
  }
}

// The tune's byte at a position counting from 1; past its end reads as the end marker.
std::uint8_t TuneByte(unsigned index) {
  const Tune& tune = *tunePlayer.tune;
  return index >= 1 && index <= tune.size() ? tune[index - 1] : 0;
}

void NextNote() {
  TunePlayer& p = tunePlayer;
  speaker::NoSound();
  p.ticksLeft = static_cast<std::uint8_t>(TuneByte(p.tuneIndex) * p.tempo);
  if (p.ticksLeft > 0) {
    ++p.tuneIndex;
    SoundPitch(TuneByte(p.tuneIndex));
    ++p.tuneIndex;
    return;
  }
  --p.repeatsLeft;
  if (p.repeatsLeft > 0) {
    p.tuneIndex = 3;
    p.ticksLeft = static_cast<std::uint8_t>(TuneByte(1) * p.tempo);
    SoundPitch(TuneByte(2));
  } else {
    speaker::NoSound();
    p.tunePlaying = false;
  }
}

}  // namespace

void InitTunePlayer() {
  tunePlayer = TunePlayer{};
}

void StartTune(const Tune& tune, int repeats, int tempo) {
  tunePlayer.tempo = static_cast<std::uint8_t>(tempo);
  tunePlayer.tuneIndex = 1;
  tunePlayer.ticksLeft = 1;  // the first note starts at the next tick
  tunePlayer.tune = &tune;
  tunePlayer.tunePlaying = true;
  tunePlayer.repeatsLeft = static_cast<std::int16_t>(repeats);
}

void TickHandler() {
  TunePlayer& p = tunePlayer;
  ++p.tickCount;
  if (!p.tuneEnabled) {
    p.tunePlaying = false;
    return;
  }
  if (!p.tunePlaying || p.tune == nullptr) return;
  --p.ticksLeft;
  if (p.ticksLeft == 0) NextNote();
}

namespace {

void DrawSoundIndicator() {
  HidePointer();
  FillBox(8, 154, 105, 162, 7);
  if (gs.soundOn) {
    FillBox(56, 154, 73, 162, 14);
  } else {
    FillBox(80, 154, 104, 162, 14);
  }
  TextAt(10, 155, 0, "Sound ON OFF");
  ShowPointer();
}

}  // namespace

void ToggleSound() {
  gs.soundOn = !gs.soundOn;
  tunePlayer.tuneEnabled = gs.soundOn;
  if (!gs.soundOn) {
    if (gs.outboardRunning) StartTune(kTuneStop, 1, 1);
    speaker::NoSound();
  }
  DrawSoundIndicator();
}
