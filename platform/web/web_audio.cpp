// The PC speaker through Web Audio.
//
// The game reports every change of the speaker with its time; the changes are scheduled a
// fixed latency later on a square-wave oscillator, which Web Audio renders band-limited, so
// notes keep the lengths the tick handler gave them. Browsers let a page sound only after
// the user has pressed a key or clicked: the audio starts then, and what the speaker did
// before is not heard. While the speaker is silent the audio is suspended and costs nothing.
#include <emscripten.h>

#include "platform/core/backend.h"
#include "web_internal.h"

namespace webfw {
namespace {

constexpr std::uint64_t kIdleBeforeSuspendMs = 1000;  // within the ticks' own idle time

struct Audio {
  bool listening = false;
  bool started = false;
  bool suspendDue = false;  // the speaker fell silent; the audio is suspended a little later
  std::uint64_t lastChangeMs = 0;
};
Audio gAudio;

// JavaScript: kept from clang-format, which would split its => and ===.
// clang-format off
EM_JS(int, fw_audio_start, (), {
  if (Module.fwAudio) return 1;
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return 0;
  let context;
  try {
    context = new Context({latencyHint: 'interactive'});
  } catch (e) {
    return 0;
  }
  const gain = context.createGain();
  gain.gain.value = 0;
  // The page's own volume (a master gain) stands between the speaker and the loudspeakers.
  gain.connect(Module.fwSoundOutput ? Module.fwSoundOutput(context) : context.destination);
  const oscillator = context.createOscillator();
  oscillator.type = 'square';
  oscillator.connect(gain);
  oscillator.start();
  Module.fwAudio = {context: context, gain: gain, oscillator: oscillator, offset: null, lastAt: 0};
  return 1;
});

// ms is the game's clock; the offset maps it onto the audio clock a latency ahead, and
// soaks up the drift between the two clocks. After a stall or a suspension it jumps. The
// changes keep the order they were sent in: a tune starting over silences the speaker and
// sounds its first note in the same millisecond, and the note must come last, so no change
// is scheduled before the one sent ahead of it (Web Audio plays changes of the same time in
// the order they were scheduled).
EM_JS(void, fw_audio_change, (double ms, int hz), {
  const audio = Module.fwAudio;
  const latency = 0.035, resync = 0.1, volume = 0.12, fade = 0.0007;
  const context = audio.context;
  if (hz != 0 && context.state != 'running') context.resume();
  const target = context.currentTime + latency;
  let at = ms / 1000 + (audio.offset === null ? 0 : audio.offset);
  if (audio.offset === null || Math.abs(at - target) > resync) {
    audio.offset = target - ms / 1000;
    at = target;
  } else {
    audio.offset += (target - at) * 0.01;
  }
  at = Math.max(at, audio.lastAt);
  audio.lastAt = at;
  const audible = hz >= 19 && hz <= 20000;
  if (Module.fwSoundLog) Module.fwSoundLog.push([ms, hz]);  // for the tests
  if (audible) audio.oscillator.frequency.setValueAtTime(hz, at);
  audio.gain.gain.setTargetAtTime(audible ? volume : 0, at, fade);
});

EM_JS(void, fw_audio_suspend, (), {
  if (Module.fwAudio.context.state == 'running') Module.fwAudio.context.suspend();
});

EM_JS(void, fw_audio_close, (), {
  if (!Module.fwAudio) return;
  Module.fwAudio.context.close();
  Module.fwAudio = null;
});
// clang-format on

void OnSpeaker(std::uint64_t ms, unsigned hz) {
  NoteActivity();
  if (!gAudio.started) return;
  fw_audio_change(static_cast<double>(ms), static_cast<int>(hz));
  gAudio.lastChangeMs = ms;
  gAudio.suspendDue = hz == 0;
}

}  // namespace

void OpenAudio() {
  gAudio.listening = true;
  backend::SetSpeakerListener(OnSpeaker);
}

void UnlockAudio() {
  if (!gAudio.listening || gAudio.started) return;
  gAudio.started = fw_audio_start() != 0;
  if (!gAudio.started) return;
  // A note already sounding (the outboard's hum) is heard from now on; a silent speaker lets
  // the audio be suspended as after any note, or it would run, rendering silence, until one.
  if (backend::CurrentFrequency() != 0) {
    OnSpeaker(NowUs() / 1000, backend::CurrentFrequency());
  } else {
    gAudio.lastChangeMs = NowUs() / 1000;
    gAudio.suspendDue = true;
  }
}

void SuspendAudioWhenIdle() {
  if (!gAudio.suspendDue || backend::CurrentFrequency() != 0) return;
  if (NowUs() / 1000 < gAudio.lastChangeMs + kIdleBeforeSuspendMs) return;
  gAudio.suspendDue = false;
  fw_audio_suspend();
}

void CloseAudio() {
  backend::SetSpeakerListener(nullptr);
  gAudio = Audio{};
  fw_audio_close();
}

}  // namespace webfw
