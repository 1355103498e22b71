// The page's own controls: the volume and mute on what Web Audio plays, remembered by the
// page; the Screenshot button's picture, the game's screen to the pixel.
import assert from 'node:assert/strict';
import { mkdtempSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import { leaveWithoutAsking, openGame, picture, settle, type, useBrowser } from './browser.mjs';
import { readPngRgb } from './png.mjs';
import { testOptions } from './options.mjs';

const options = testOptions();
const browser = useBrowser(options.bundle);

// The level of what the page plays, as root mean square over a tenth of a second, read
// behind the page's master gain.
function playedLevel(page) {
  return page.evaluate(() => new Promise((done) => {
    const master = sound.master;  // the page's own, see finwater-sound.js
    const analyser = master.context.createAnalyser();
    analyser.fftSize = 4096;
    master.connect(analyser);
    setTimeout(() => {
      const samples = new Float32Array(analyser.fftSize);
      analyser.getFloatTimeDomainData(samples);
      master.disconnect(analyser);
      done(Math.sqrt(samples.reduce((sum, s) => sum + s * s, 0) / samples.length));
    }, 150);
  }));
}

async function setVolume(page, value) {
  await page.$eval('#volume', (slider, v) => {
    slider.value = String(v);
    slider.dispatchEvent(new Event('input', {bubbles: true}));
  }, value);
  await new Promise((done) => setTimeout(done, 100));
}

test('the volume and mute set what is played, and the page remembers them', async () => {
  const page = await browser.current.newPage();
  await openGame(page, browser.current.origin);
  // The outboard's hum.
  await type(page, '1{ENTER}0{ENTER}ANN{ENTER}N{ENTER}O');
  const full = await playedLevel(page);
  assert.ok(full > 0.05, `the hum at full volume: ${full}`);
  await setVolume(page, 50);
  const half = await playedLevel(page);
  assert.ok(Math.abs(half / full - 0.5) < 0.05, `half the volume: ${half} against ${full}`);
  await page.click('#mute');
  await new Promise((done) => setTimeout(done, 100));
  assert.equal(await playedLevel(page), 0, 'muted');
  assert.equal(await page.$eval('#mute', (button) => button.getAttribute('aria-pressed')), 'true');

  leaveWithoutAsking(page);  // the day played for its hum is left unsaved
  await page.reload();
  await settle(page);
  assert.equal(await page.$eval('#volume', (slider) => slider.value), '50');
  assert.equal(await page.$eval('#mute', (button) => button.getAttribute('aria-pressed')), 'true');
  await type(page, '1{ENTER}0{ENTER}ANN{ENTER}N{ENTER}O');
  assert.equal(await playedLevel(page), 0, 'still muted after the reload');
  await page.click('#mute');
  await new Promise((done) => setTimeout(done, 100));
  const again = await playedLevel(page);
  assert.ok(Math.abs(again / full - 0.5) < 0.05, `the remembered volume: ${again}`);
  assert.deepEqual(browser.current.problems, []);
});

test('the Screenshot button saves the screen as the game drew it', async () => {
  const dir = mkdtempSync(join(tmpdir(), 'finwater-downloads-'));
  try {
    const page = await browser.current.newPage({downloadBehavior: {policy: 'allow', downloadPath: dir}});
    await openGame(page, browser.current.origin, {seed: 3, date: '2024-06-01'});
    await type(page, '2{ENTER}0{ENTER}ANN{ENTER}N{ENTER}JO');
    const drawn = await picture(page);
    await page.click('#screenshot');
    const deadline = Date.now() + 20000;
    let files = [];
    while (!files.length && Date.now() < deadline) {
      await new Promise((done) => setTimeout(done, 100));
      files = readdirSync(dir).filter((name) => name.endsWith('.png'));
    }
    assert.equal(files.length, 1, 'one picture saved');
    assert.match(files[0], /^Finwater-\d{8}-\d{6}\.png$/);
    const shot = readPngRgb(join(dir, files[0]));
    assert.deepEqual([shot.width, shot.height], [640, 350]);
    assert.ok(Buffer.from(shot.rgb).equals(drawn), 'the picture is the screen');
    assert.deepEqual(browser.current.problems, []);
  } finally {
    rmSync(dir, {recursive: true, force: true});
  }
});
