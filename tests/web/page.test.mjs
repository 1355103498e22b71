// The page around the game: it asks before unsaved play is left, lets Tab move the focus,
// shows its loading with the bytes loaded on a slow line, gives the wheel over the picture
// the game's Up and Down, and says plainly when the browser lacks what the game needs.
import assert from 'node:assert/strict';
import { statSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { firstDifference, openGame, picture, pointTo, settle, type,
         useBrowser } from './browser.mjs';
import { headlessShots } from './harness.mjs';
import { testOptions } from './options.mjs';

const options = testOptions();
const browser = useBrowser(options.bundle);

const kStart = '1{ENTER}0{ENTER}ANN{ENTER}N{ENTER}';

// Closes the tab as CTRL-W would, running its beforeunload handler: the question the
// browser asked (a DevTools dialog event), answered "stay", or null once the tab closed.
async function closeTab(page) {
  const asked = new Promise((done) => {
    page.once('dialog', async (dialog) => {
      await dialog.dismiss();
      done(dialog.type());
    });
    page.once('close', () => done(null));
  });
  await page.close({runBeforeUnload: true});
  return asked;
}

test('leaving asks first while play is unsaved, and never otherwise', async () => {
  const untouched = await browser.current.newPage();
  await openGame(untouched, browser.current.origin);
  // The page was used, the game got nothing: a click on the bar beside its controls.
  await untouched.click('#bar', {offset: {x: 4, y: 4}});
  assert.equal(await closeTab(untouched), null, 'the title, no key to the game');

  const page = await browser.current.newPage();
  await openGame(page, browser.current.origin);
  await type(page, `${kStart}J`);
  assert.equal(await closeTab(page), 'beforeunload', 'unsaved play');
  // Answered "stay", the game plays on.
  const before = await picture(page);
  await type(page, 'O');
  assert.notEqual(firstDifference(await picture(page), before), null, 'the game went on');
  // Saved, and no key since the save file was written: the tab closes without a word.
  await page.keyboard.down('Alt');
  await page.keyboard.press('s');
  await page.keyboard.up('Alt');
  await page.waitForFunction(() => window.finwater.readFile('FINWTR.SAV') !== null,
                             {timeout: 10000, polling: 50});
  await settle(page);
  assert.equal(await closeTab(page), null, 'nothing unsaved');
  assert.deepEqual(browser.current.problems, []);
});

test('Tab and SHIFT-Tab move the focus between the picture and the page\'s buttons',
     async () => {
  const page = await browser.current.newPage();
  await openGame(page, browser.current.origin);
  await page.focus('#screen');
  const before = await picture(page);
  const focused = () => page.evaluate(() => document.activeElement.id ||
                                            document.activeElement.tagName.toLowerCase());
  // The bar's controls in the order they stand; the printout link is hidden until
  // something was printed.
  const bar = ['full-screen', 'screenshot', 'volume', 'mute'];
  const steps = [
    ...bar.map((id) => ['Tab', id]),
    ['Tab', 'summary'],
    ['Enter', 'summary'],
    ...[...bar].reverse().map((id) => ['Shift+Tab', id]),
    ['Shift+Tab', 'screen'],
  ];
  for (const [keys, wanted] of steps) {
    const [first, second] = keys.split('+');
    if (second) await page.keyboard.down(first);
    await page.keyboard.press(second ?? first);
    if (second) await page.keyboard.up(first);
    await settle(page);
    assert.equal(await focused(), wanted, `after ${keys}`);
  }
  assert.equal(await page.$eval('#keys', (details) => details.open), true,
               'Enter opened the key list');
  assert.equal(firstDifference(await picture(page), before), null, 'the game got a key');
  assert.deepEqual(browser.current.problems, []);
});

// 1.6 Mbit/s through the DevTools protocol: the bundle takes seconds to arrive.
test('a slow line shows the loading line with the bytes loaded', async () => {
  const bundleBytes = ['finwater.js', 'finwater.wasm', 'finwater.data']
                          .reduce((sum, name) => sum + statSync(join(options.bundle, name)).size, 0);
  const page = await browser.current.newPage();
  const devtools = await page.createCDPSession();
  await devtools.send('Network.enable');
  await devtools.send('Network.emulateNetworkConditions', {
    offline: false, latency: 40, downloadThroughput: 1.6e6 / 8, uploadThroughput: 1e6 / 8,
  });
  await page.goto(`${browser.current.origin}/index.html`, {waitUntil: 'domcontentloaded'});
  const looks = [];
  for (;;) {
    const look = await page.evaluate(() => {
      const bar = document.getElementById('loading');
      const text = document.getElementById('text-screen');
      return {
        canvas: !document.getElementById('screen').hidden,
        line: text.checkVisibility() ? document.getElementById('text-lines').textContent : '',
        bar: bar.checkVisibility() ? [bar.value, bar.max, bar.hasAttribute('value')] : null,
      };
    });
    if (look.canvas) break;
    looks.push(look);
    await new Promise((done) => setTimeout(done, 200));
  }
  assert.ok(looks.length >= 10, `${looks.length} looks while loading`);
  for (const look of looks) assert.match(look.line, /^Loading Finwater\.\.\./, 'the loading line');
  const counted = looks.filter((look) => look.bar?.[2]);
  assert.ok(counted.length >= looks.length / 2, 'the bar counts the bytes');
  assert.ok(counted.every(({bar: [, max]}) => max === bundleBytes), 'all the bytes to load');
  const values = counted.map(({bar: [value]}) => value);
  assert.ok(values.some((value) => value > 0 && value < bundleBytes), 'bytes on the way');
  assert.deepEqual(values, [...values].sort((a, b) => a - b), 'the bar never goes back');
  await devtools.send('Network.emulateNetworkConditions',
                      {offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1});
  await settle(page);
  assert.deepEqual(browser.current.problems, []);
});

// Two notches of the wheel over the picture move the highlight of the lake list two rows
// down, as {DOWN}{DOWN} does in the harness, and the page does not scroll.
test('the mouse wheel over the picture is the game\'s Up and Down', async () => {
  const shots = headlessShots({headless: options.headless, play: options.play,
                               keys: '{SHOT list}{DOWN}{DOWN}{DOWN}{UP}{SHOT moved}'});
  assert.notEqual(firstDifference(shots.list, shots.moved), null, 'the keys move the highlight');
  const page = await browser.current.newPage();
  await page.setViewport({width: 800, height: 600});
  await openGame(page, browser.current.origin);
  assert.ok(await page.evaluate(() => document.documentElement.scrollHeight > innerHeight),
            'the page can scroll');
  await pointTo(page, 320, 175);
  for (const deltaY of [100, 60, 40, 100, -100]) {
    await page.mouse.wheel({deltaY});
    await settle(page, 120);
  }
  await settle(page);
  assert.equal(firstDifference(await picture(page), shots.moved), null, 'the highlight');
  assert.equal(await page.evaluate(() => scrollY), 0, 'the page scrolled');
  assert.deepEqual(browser.current.problems, []);
});

test('without JavaScript the page says the game needs it', async () => {
  const page = await browser.current.newPage();
  await page.setJavaScriptEnabled(false);
  await page.goto(`${browser.current.origin}/index.html`);
  const text = await page.$eval('#text-screen', (element) => element.innerText);
  assert.match(text, /^Finwater needs JavaScript, which this browser has switched off/);
});

test('without WebAssembly the page names it, with no button that cannot help', async () => {
  const page = await browser.current.newPage();
  await page.evaluateOnNewDocument(() => {
    delete window.WebAssembly;
  });
  await page.goto(`${browser.current.origin}/index.html`);
  await page.waitForFunction(() => window.finwater.stats.ended, {timeout: 10000});
  const screen = await page.evaluate(() => ({
    text: document.getElementById('text-lines').textContent,
    buttons: [...document.querySelectorAll('#text-screen button')].filter((b) => !b.hidden).length,
  }));
  assert.match(screen.text, /^Finwater cannot run in this browser: it needs WebAssembly/);
  assert.equal(screen.buttons, 0);
  assert.deepEqual(browser.current.problems, []);
});
