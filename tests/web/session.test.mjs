// A day typed into the page as a player types it: the start answers, the life jacket, the
// outboard and a few moves, the rod and tackle boxes, cast mode with F5 and a cast. The
// page keeps the game's keys from the browser, so F5 does not reload it.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { firstDifference, openGame, picture, settle, type, useBrowser } from './browser.mjs';
import { headlessShots, headlessSoundLog } from './harness.mjs';
import { testOptions } from './options.mjs';

const options = testOptions();
const browser = useBrowser(options.bundle);

function soundLog(keys) {
  return headlessSoundLog({headless: options.headless, play: options.play, keys});
}

const kMapWindow = {x1: 112, y1: 16, x2: 639, y2: 335};
const kPanel = {x1: 0, y1: 16, x2: 111, y2: 335};
const kBottomLine = {x1: 0, y1: 336, x2: 639, y2: 349};

test('a typed session reaches cast mode and casts', async () => {
  const start = '3{ENTER}0{ENTER}Pat Morgam{BKSP}n{ENTER}n{ENTER}';
  const out = 'J{WAIT 300}O{WAIT 500}xxxccc{WAIT 300}O{WAIT 300}';
  const tackle = 'R{DOWN}{ENTER}{WAIT 300}B{ENTER}{WAIT 300}{ENTER}{WAIT 300}{ENTER}{WAIT 300}';
  const shots = headlessShots({headless: options.headless, play: options.play,
                               keys: `${start}${out}${tackle}{F5}{WAIT 300}{SHOT cast-mode}`});

  const page = await browser.current.newPage();
  // Whether the page kept the browser from acting on each key (seen after the page's own
  // handlers).
  await page.evaluateOnNewDocument(() => {
    window.keyDefaults = [];
    window.addEventListener('keydown', (e) => window.keyDefaults.push([e.key, e.defaultPrevented]));
  });
  await openGame(page, browser.current.origin);
  await page.evaluate(() => { window.sameDocument = true; });
  // The first click into the page, wherever it lands, lets the keys in: here the bar
  // beside its controls, where no button takes the focus (and with it ENTER).
  await page.click('#bar', {offset: {x: 4, y: 4}});
  await type(page, start);
  const lake = await picture(page);
  await type(page, out);
  assert.notEqual(firstDifference(await picture(page), lake, kMapWindow), null,
                  'the boat moved');
  await type(page, `${tackle}{F5}`);
  const castMode = await picture(page);
  assert.equal(firstDifference(castMode, shots['cast-mode'], kBottomLine), null,
               'cast mode\'s keys on the bottom line');
  assert.equal(firstDifference(castMode, shots['cast-mode'], kPanel), null, 'the panel');
  await type(page, '{RIGHT}{RIGHT}{RIGHT}{RIGHT}{RIGHT}{DOWN}{DOWN}{DOWN}{SPACE}');
  assert.notEqual(firstDifference(await picture(page), castMode, kMapWindow), null,
                  'the line went out');

  // ALT+ENTER switches the page to full screen and back; the game gets no key from it.
  for (const wanted of ['game', null]) {
    await page.keyboard.down('Alt');
    await page.keyboard.press('Enter');
    await page.keyboard.up('Alt');
    await page.waitForFunction((id) => (document.fullscreenElement?.id ?? null) === id, {}, wanted);
  }
  const afterCast = await picture(page);
  await settle(page);
  assert.equal(firstDifference(await picture(page), afterCast), null, 'ALT+ENTER reached the game');

  assert.equal(await page.evaluate(() => window.sameDocument), true, 'F5 reloaded the page');
  const defaults = await page.evaluate(() => window.keyDefaults);
  for (const key of ['F5', 'ArrowRight', ' ', 'Backspace', 'Enter', 'J']) {
    const seen = defaults.filter(([name]) => name === key);
    assert.ok(seen.length > 0 && seen.every(([, prevented]) => prevented),
              `the browser acted on ${JSON.stringify(key)}`);
  }
  assert.deepEqual(browser.current.problems, []);
});

// Sound starts with the first key, and a tune started after the game sat idle (when the
// page lets due ticks wait) still plays its notes at the tick's pace, as the harness does.
test('the speaker sounds from the first key on, its notes on time', async () => {
  const start = '1{ENTER}0{ENTER}ANN{ENTER}N{ENTER}';
  const expected = soundLog(`${start}{WAIT 3000}G{WAIT 1000}`).filter(([ms]) => ms > 3000);
  const page = await browser.current.newPage();
  await openGame(page, browser.current.origin);
  assert.equal(await page.evaluate(() => Module.fwAudio ?? null), null, 'sound before a key');
  await type(page, start);
  assert.notEqual(await page.evaluate(() => Module.fwAudio ?? null), null, 'no sound after a key');
  await new Promise((done) => setTimeout(done, 3000));
  assert.equal(await page.evaluate(() => Module.fwAudio.context.state), 'suspended',
               'the audio runs while the speaker is silent');
  await page.evaluate(() => { Module.fwSoundLog = []; });
  await type(page, 'G');
  await new Promise((done) => setTimeout(done, 1000));
  const heard = await page.evaluate(() => Module.fwSoundLog);
  assert.deepEqual(heard.map(([, hz]) => hz), expected.map(([, hz]) => hz), 'the notes');
  for (let i = 1; i < heard.length; ++i) {
    const length = heard[i][0] - heard[i - 1][0];
    const wanted = expected[i][0] - expected[i - 1][0];
    assert.ok(Math.abs(length - wanted) <= 25, `note ${i} lasted ${length} ms, not ${wanted}`);
  }
  assert.deepEqual(browser.current.problems, []);
});

// Each timer that fires wakes the page. Idle and silent on the lake, the game sets one a
// second at most (its empty poll's sleep), with the mouse in use too, though the main loop
// then draws the boat again on every pass.
test('an idle page on the lake wakes about once a second, with or without the mouse', async () => {
  for (const mouse of ['N', 'Y']) {
    const page = await browser.current.newPage();
    await page.evaluateOnNewDocument(() => {
      window.timersFired = 0;
      const setTimer = window.setTimeout;
      window.setTimeout = (callback, ...rest) =>
          setTimer(() => { ++window.timersFired; callback(); }, ...rest);
    });
    await openGame(page, browser.current.origin);
    await type(page, `1{ENTER}0{ENTER}ANN{ENTER}${mouse}{ENTER}`);
    await new Promise((done) => setTimeout(done, 2500));  // the ticks may wait from now on
    const before = await page.evaluate(() => window.timersFired);
    await new Promise((done) => setTimeout(done, 4000));
    const fired = (await page.evaluate(() => window.timersFired)) - before;
    assert.ok(fired <= 6, `mouse ${mouse}: ${fired} timers in 4 s`);
    await page.close();
  }
  assert.deepEqual(browser.current.problems, []);
});
