// The page's volume and mute: a master gain after the game's speaker, remembered by the
// page. The game's own sound switch (F4) stays the game's and is saved with its game.
'use strict';

const sound = (() => {
  const kVolumeKey = 'finwater.volume', kMutedKey = 'finwater.muted';
  const kGlideSeconds = 0.015;  // a change of volume without a click in the loudspeaker
  const remembered = (key, fallback) => {
    try {
      return localStorage.getItem(key) ?? fallback;
    } catch {
      return fallback;  // the browser keeps nothing for this page: the controls still work
    }
  };
  const remember = (key, value) => {
    try {
      localStorage.setItem(key, value);
    } catch {
      // as above
    }
  };
  const state = {
    volume: Math.min(Math.max(Number(remembered(kVolumeKey, '100')) || 0, 0), 100),
    muted: remembered(kMutedKey, 'false') === 'true',
    master: null,
  };
  const level = () => (state.muted ? 0 : state.volume / 100);

  const box = document.createElement('span');
  box.id = 'sound-controls';
  const label = document.createElement('label');
  label.textContent = 'Volume ';
  const slider = document.createElement('input');
  slider.type = 'range';
  slider.id = 'volume';
  slider.min = '0';
  slider.max = '100';
  slider.step = '5';
  slider.value = String(state.volume);
  label.append(slider);
  const mute = document.createElement('button');
  mute.type = 'button';
  mute.id = 'mute';
  mute.textContent = 'Mute';
  box.append(label, ' ', mute);
  document.getElementById('full-screen').after(box);

  function apply() {
    mute.setAttribute('aria-pressed', String(state.muted));
    if (state.master) {
      state.master.gain.setTargetAtTime(level(), state.master.context.currentTime, kGlideSeconds);
    }
  }
  slider.addEventListener('input', () => {
    state.volume = Number(slider.value);
    remember(kVolumeKey, slider.value);
    apply();
  });
  mute.addEventListener('click', () => {
    state.muted = !state.muted;
    remember(kMutedKey, String(state.muted));
    apply();
  });
  apply();

  // The game's audio asks for its output when it starts.
  Module.fwSoundOutput = (context) => {
    state.master = context.createGain();
    state.master.gain.value = level();
    state.master.connect(context.destination);
    return state.master;
  };
  return state;
})();
