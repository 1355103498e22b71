// The PC speaker through the sound card.
//
// The game thread reports every change of the speaker with its time; the audio thread plays
// the changes back a fixed latency later as a band-limited square wave, so notes keep the
// lengths the tick handler gave them. Without an audio device the game plays silently.
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <mutex>

#include "platform/core/backend.h"
#include "sdl_internal.h"

namespace sdlfw {
namespace {

constexpr int kRate = 48000;
constexpr int kFrames = 512;
constexpr double kLatencyMs = 35.0;  // a little over three buffers behind the game
constexpr double kResyncMs = 100.0;  // further off than this (a stall, a pause): jump
constexpr float kVolume = 0.12f;     // gentle: a square wave is loud
constexpr float kRampPerSample = kVolume / (0.002f * kRate);  // 2 ms fades, no clicks
constexpr double kHighestHz = 20000.0;
constexpr std::uint64_t kIdleBeforePauseMs = 2000;

struct Change {
  double ms;
  unsigned hz;
};

struct Audio {
  bool started = false;  // the audio subsystem is up and the speaker reported to it
  bool usable = false;   // a device could be opened; it is closed while silent
  SDL_AudioDeviceID device = 0;
  bool paused = true;
  std::mutex lock;
  std::deque<Change> changes;  // reported by the game, not yet played
  std::uint64_t lastChangeMs = 0;
  // Owned by the audio thread.
  bool anchored = false;
  double playMs = 0;  // the game time of the next sample
  unsigned hz = 0;
  unsigned voiceHz = 0;
  double phase = 0;
  float level = 0;
};
Audio gAudio;

double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

float NextSample() {
  Audio& a = gAudio;
  const bool audible = a.hz >= 19 && a.hz <= kHighestHz;
  if (audible) a.voiceHz = a.hz;  // a note that ends fades out at its own pitch
  const float target = audible ? kVolume : 0.0f;
  a.level = a.level < target ? std::min(target, a.level + kRampPerSample)
                             : std::max(target, a.level - kRampPerSample);
  if (a.level == 0.0f) {
    a.phase = 0;
    return 0.0f;
  }
  const double dt = a.voiceHz / static_cast<double>(kRate);
  double v = a.phase < 0.5 ? 1.0 : -1.0;
  v += PolyBlep(a.phase, dt);
  v -= PolyBlep(std::fmod(a.phase + 0.5, 1.0), dt);
  a.phase += dt;
  if (a.phase >= 1.0) a.phase -= 1.0;
  return static_cast<float>(v) * a.level;
}

// Keeps the playback clock a fixed latency behind the game's clock.
void Anchor(double nowMs) {
  Audio& a = gAudio;
  const double target = nowMs - kLatencyMs;
  if (!a.anchored || std::fabs(a.playMs - target) > kResyncMs) {
    a.playMs = target;
    a.anchored = true;
  } else {
    a.playMs += (target - a.playMs) * 0.01;  // soaks up the drift of the sound card's clock
  }
}

void Callback(void*, Uint8* stream, int bytes) {
  Audio& a = gAudio;
  float* out = reinterpret_cast<float*>(stream);
  const int frames = bytes / static_cast<int>(sizeof(float));
  Anchor(NowUs() / 1000.0);
  const double msPerFrame = 1000.0 / kRate;
  const double endMs = a.playMs + frames * msPerFrame;
  std::deque<Change> due;
  {
    std::lock_guard<std::mutex> guard(a.lock);
    while (!a.changes.empty() && a.changes.front().ms < endMs) {
      due.push_back(a.changes.front());
      a.changes.pop_front();
    }
  }
  for (int i = 0; i < frames; ++i) {
    const double at = a.playMs + i * msPerFrame;
    while (!due.empty() && due.front().ms <= at) {
      a.hz = due.front().hz;
      due.pop_front();
    }
    out[i] = NextSample();
  }
  if (!due.empty()) a.hz = due.back().hz;
  a.playMs = endMs;
}

// Opens the device paused, its playback to be anchored afresh. No audio thread runs yet.
bool OpenDevice() {
  Audio& a = gAudio;
  a.anchored = false;
  a.hz = a.voiceHz = 0;
  a.phase = 0;
  a.level = 0;
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = kFrames;
  want.callback = Callback;
  SDL_AudioSpec have{};
  a.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  a.paused = true;
  return a.device != 0;
}

void OnSpeaker(std::uint64_t ms, unsigned hz) {
  Audio& a = gAudio;
  // With the device closed for silence, a silent change has nothing to end; and once the
  // sound card has gone away, nothing is kept for it.
  if (!a.usable || (!a.device && hz == 0)) return;
  if (!a.device && !OpenDevice()) {
    a.usable = false;
    return;
  }
  {
    std::lock_guard<std::mutex> guard(a.lock);
    a.changes.push_back({static_cast<double>(ms), hz});
    a.lastChangeMs = ms;
  }
  if (hz != 0 && a.paused) {
    SDL_PauseAudioDevice(a.device, 0);
    a.paused = false;
  }
}

// Only drivers that reach a sound card: SDL would otherwise fall back to writing the sound
// into a file in the current directory. ALSA is tried only where there are sound devices,
// so a machine without one stays silent without complaints on the terminal.
void ChooseAudioDrivers() {
  if (SDL_getenv("SDL_AUDIODRIVER")) return;  // the user's choice
  struct stat st;
  const bool soundDevices = ::stat("/dev/snd", &st) == 0;
  SDL_SetHint(SDL_HINT_AUDIODRIVER,
              soundDevices ? "pipewire,pulseaudio,alsa" : "pipewire,pulseaudio");
}

}  // namespace

void OpenAudio() {
  Audio& a = gAudio;
  if (a.started) return;
  ChooseAudioDrivers();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;  // no sound: the game plays silently
  if (!OpenDevice()) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  a.started = a.usable = true;
  backend::SetSpeakerListener(OnSpeaker);
}

void CloseAudio() {
  Audio& a = gAudio;
  if (!a.started) return;
  backend::SetSpeakerListener(nullptr);
  if (a.device) SDL_CloseAudioDevice(a.device);
  a.device = 0;
  a.started = a.usable = false;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A silent speaker needs no sound card. A paused SDL device still runs its thread, waking
// for every buffer of silence, so the device is closed until the next note opens it again.
void PauseAudioWhenIdle() {
  Audio& a = gAudio;
  if (!a.device || backend::CurrentFrequency() != 0) return;
  {
    std::lock_guard<std::mutex> guard(a.lock);
    if (!a.changes.empty() || NowUs() / 1000 < a.lastChangeMs + kIdleBeforePauseMs) return;
  }
  SDL_CloseAudioDevice(a.device);
  a.device = 0;
  a.paused = true;
}

}  // namespace sdlfw
