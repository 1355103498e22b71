// The outboard's hum as Web Audio plays it: its tune is one note of 13.7 s played over and
// over, each time starting again with a silence and the note in the same millisecond. An
// AnalyserNode on the page's output listens for a whole minute: the hum never stops.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { openGame, type, useBrowser } from './browser.mjs';
import { testOptions } from './options.mjs';

const options = testOptions();
const browser = useBrowser(options.bundle);

const kListenMs = 60000, kEveryMs = 200;

test('the outboard hums for a whole minute', {timeout: 120000}, async () => {
  const page = await browser.current.newPage();
  await openGame(page, browser.current.origin);
  await type(page, '1{ENTER}0{ENTER}ANN{ENTER}N{ENTER}JO');
  // The loudest sample of each look at what the speaker's gain puts out.
  await page.evaluate((every) => {
    const audio = Module.fwAudio;
    const analyser = audio.context.createAnalyser();
    analyser.fftSize = 4096;
    const mute = audio.context.createGain();
    mute.gain.value = 0;
    audio.gain.connect(analyser);
    analyser.connect(mute);
    mute.connect(audio.context.destination);
    const samples = new Float32Array(analyser.fftSize);
    window.humLevels = [];
    window.humTimer = setInterval(() => {
      analyser.getFloatTimeDomainData(samples);
      let peak = 0;
      for (const sample of samples) peak = Math.max(peak, Math.abs(sample));
      window.humLevels.push([Math.round(performance.now()), peak]);
    }, every);
  }, kEveryMs);
  await new Promise((done) => setTimeout(done, kListenMs));
  const levels = await page.evaluate(() => {
    clearInterval(window.humTimer);
    return window.humLevels;
  });
  assert.ok(levels.length >= kListenMs / kEveryMs * 0.8, `${levels.length} looks`);
  const silent = levels.filter(([, peak]) => peak < 0.05);
  assert.deepEqual(silent.slice(0, 5), [], `silent at ${silent.length} of ${levels.length} looks`);
  assert.equal(await page.evaluate(() => Module.fwAudio.context.state), 'running');
  assert.deepEqual(browser.current.problems, []);
});
