// The browser draws what finwater-headless draws: the title, and the first map window with
// its panel, for the same answers, seed and date; with the mouse, a click on the panel at
// the canvas' own size lands on the same pixel.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import {
  click, firstDifference, openGame, picture, pointTo, type, useBrowser,
} from './browser.mjs';
import { headlessShots } from './harness.mjs';
import { testOptions } from './options.mjs';

const options = testOptions();
const kSeed = 5, kDate = '2024-06-01';
const browser = useBrowser(options.bundle);

function harness(keys) {
  return headlessShots({headless: options.headless, play: options.play, keys,
                        args: ['--seed', String(kSeed), '--date', kDate, '--mouse']});
}

test('the title and the first map window are the harness\'s to the pixel', async () => {
  const shots = harness('{SHOT title}2{ENTER}1{ENTER}ANN{ENTER}N{ENTER}{WAIT 500}{SHOT lake}');
  const page = await browser.current.newPage();
  await openGame(page, browser.current.origin, {seed: kSeed, date: kDate});
  assert.equal(firstDifference(await picture(page), shots.title), null, 'title');
  await type(page, '2{ENTER}1{ENTER}ANN{ENTER}N{ENTER}');
  assert.equal(firstDifference(await picture(page), shots.lake), null, 'map window');
  assert.deepEqual(browser.current.problems, []);
});

test('a click on the panel lands where the harness\'s does', async () => {
  // The life jacket's row, then the pointer over the map.
  const shots = harness('1{ENTER}0{ENTER}ANN{ENTER}Y{ENTER}{WAIT 500}{CLICK 40 10}{WAIT 300}' +
                        '{MOUSE 300 200}{WAIT 300}{SHOT jacket}');
  const page = await browser.current.newPage();
  await page.setViewport({width: 1300, height: 1000});
  await openGame(page, browser.current.origin, {seed: kSeed, date: kDate});
  await type(page, '1{ENTER}0{ENTER}ANN{ENTER}Y{ENTER}');
  await click(page, 40, 10);
  await pointTo(page, 300, 200);
  assert.equal(firstDifference(await picture(page), shots.jacket), null, 'after the click');
  // The right button is the game's too: the browser's menu does not open over the canvas.
  await page.evaluate(() => {
    window.addEventListener('contextmenu', (e) => { window.menuPrevented = e.defaultPrevented; });
  });
  await click(page, 300, 200, {button: 'right'});
  assert.equal(await page.evaluate(() => window.menuPrevented), true, 'the context menu');
  assert.deepEqual(browser.current.problems, []);
});
