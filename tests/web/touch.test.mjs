// The page on a phone: a novice day played with the touch controls and the phone's own
// keyboard only, upright and on its side, drawing what finwater-headless draws for the same
// keys; and taps on the picture as the mouse's clicks.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { firstDifference, openGame, picture, settle, useBrowser } from './browser.mjs';
import { headlessShots } from './harness.mjs';
import { testOptions } from './options.mjs';

const options = testOptions();
const browser = useBrowser(options.bundle);
const kGame = {seed: 18, date: '2024-06-01'};

function harness(keys, args = []) {
  return headlessShots({headless: options.headless, play: options.play, keys,
                        args: ['--seed', String(kGame.seed), '--date', kGame.date, ...args]});
}

async function openPhone(width, height) {
  const page = await browser.current.newPage();
  await page.setViewport({width, height, hasTouch: true, isMobile: true});
  await openGame(page, browser.current.origin, kGame);
  return page;
}

const rectOf = (page, selector) => page.$eval(selector, (element) => {
  const r = element.getBoundingClientRect();
  return {left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width,
          height: r.height};
});

// Taps a control by its label, or by a selector.
async function tap(page, what) {
  const selector = what.startsWith('#') ? what : `:is(.touch-grid, .touch-actions) button[data-key="${what}"]`;
  await page.$eval(selector, (element) => element.scrollIntoView({block: 'nearest'}));
  const box = await rectOf(page, selector);
  await page.touchscreen.tap(box.left + box.width / 2, box.top + box.height / 2);
  await settle(page, 120);
}

// Taps each key of `keys` on the pad and the answer keys (their browser key names).
async function tapKeys(page, ...keys) {
  for (const key of keys) await tap(page, key);
  await settle(page);
}

// Types text into the page's own field as the phone's keyboard does: text, no key presses.
async function typeText(page, text) {
  await tap(page, '#touch-keyboard');
  for (const character of text) {
    await page.keyboard.sendCharacter(character);
    await settle(page, 120);
  }
  await settle(page);
}

// One of the keys behind "More keys", by the name it shows.
async function tapMoreKey(page, name) {
  await tap(page, '#touch-more');
  const index = await page.$$eval('#touch-more-keys button', (buttons, wanted) =>
    buttons.findIndex((button) => button.querySelector('kbd')?.textContent === wanted), name);
  assert.ok(index >= 0, `no ${name} in the list`);
  await tap(page, `#touch-more-keys button:nth-child(${index + 1})`);
  assert.equal(await page.$eval('#touch-more-keys', (list) => list.hidden), true,
               'the list closes after a key');
}

const overlaps = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom &&
                           b.top < a.bottom;

async function checkLayout(page, width, height) {
  assert.equal(await page.evaluate(() => document.body.classList.contains('touch')), true,
               'the controls are shown');
  const screen = await rectOf(page, '#screen');
  const largest = Math.min(width, height * 4 / 3);
  assert.ok(screen.width >= 0.9 * largest, `the picture is ${screen.width} px wide`);
  assert.ok(Math.abs(screen.width / screen.height - 4 / 3) < 0.01, 'the picture keeps 4:3');
  const buttons = await page.$$eval('.touch-grid button, .touch-actions button, #touch-text',
                                    (elements) => elements.map((element) => {
                                      const r = element.getBoundingClientRect();
                                      return {left: r.left, top: r.top, right: r.right,
                                              bottom: r.bottom};
                                    }));
  assert.ok(buttons.length >= 20, 'the controls');
  for (const box of buttons) {
    assert.ok(!overlaps(box, screen), 'a control lies over the picture');
    assert.ok(box.left >= 0 && box.right <= width && box.top >= 0 && box.bottom <= height,
              'a control lies off the screen');
  }
}

const kStart = '3{ENTER}0{ENTER}Pat Morgan{ENTER}n{ENTER}';
const kOut = 'JKGOxxxcccdddddO';
const kTackle = 'R{DOWN}{ENTER}b{ENTER}{ENTER}{ENTER}';
const kMapWindow = {x1: 112, y1: 16, x2: 639, y2: 335};
const kSameAreas = {
  'the map': kMapWindow, 'the status bar': {x1: 112, y1: 0, x2: 639, y2: 15},
  'the panel': {x1: 0, y1: 0, x2: 111, y2: 220}, 'the bottom line': {x1: 0, y1: 336, x2: 639, y2: 349},
};

for (const [width, height] of [[390, 844], [844, 390]]) {
  test(`a novice day by touch at ${width} x ${height}`, async () => {
    // The page's seed makes the same lake as the harness's, but not the same fish.
    const shots = harness(`${kStart}{WAIT 500}{SHOT lake}${kOut}${kTackle}{WAIT 300}{F5}` +
                          '{WAIT 300}{SHOT cast-mode}');
    const page = await openPhone(width, height);
    await checkLayout(page, width, height);

    // The start-up answers: typed, each ended with the ENTER key.
    for (const answer of ['3', '0', 'Pat Morgan', 'n']) {
      await typeText(page, answer);
      await tapKeys(page, 'Enter');
    }
    assert.equal(firstDifference(await picture(page), shots.lake), null, 'the lake');
    // Out from the dock: the jacket, the aerator, the depth finder and the outboard by their
    // letters, the moves on the pad.
    await typeText(page, 'JKGO');
    await tapKeys(page, 'x', 'x', 'x', 'c', 'c', 'c', 'd', 'd', 'd', 'd', 'd');
    await typeText(page, 'OR');
    await tapKeys(page, 'ArrowDown', 'Enter');
    await typeText(page, 'b');
    await tapKeys(page, 'Enter', 'Enter', 'Enter');
    await tapMoreKey(page, 'F5');
    const castMode = await picture(page);
    // The depth finder shows the fish, which differ: the rest of the screen is the same.
    for (const [name, area] of Object.entries(kSameAreas)) {
      assert.equal(firstDifference(castMode, shots['cast-mode'], area), null, name);
    }
    // With this seed the page's first cast lands a 1.82 lb fish.
    await tapKeys(page, ...Array(6).fill('ArrowRight'), ...Array(4).fill('ArrowDown'), ' ');
    assert.notEqual(firstDifference(await picture(page), castMode, kMapWindow), null,
                    'the line went out');
    await tapKeys(page, 'Enter', 'Enter', 'Enter', 'Escape');
    await tapMoreKey(page, 'ALT-S');
    await tapKeys(page, 'Enter');
    const saved = await page.evaluate(() => window.finwater.readFile('FINWTR.SAV'));
    assert.notEqual(saved, null, 'the game was saved');

    // Back to the flag and weighed in, the results printed.
    await typeText(page, 'O');
    await tapKeys(page, ...'aaaaaqqqwww');
    await typeText(page, 'O');
    await tapMoreKey(page, 'ALT-W');
    await tapKeys(page, 'y');
    await typeText(page, 'P');
    assert.match(await page.evaluate(() => window.finwater.readFile('PRINTER.TXT')),
                 /Weight of Fish Weighed In: *1\.82 lbs\./);
    await checkLayout(page, width, height);
    // A mouse used on the page hides the controls; the next touch shows them again.
    await page.mouse.click(5, height - 5);
    assert.equal(await page.evaluate(() => document.body.classList.contains('touch')), false);
    await page.touchscreen.tap(5, height - 5);
    assert.equal(await page.evaluate(() => document.body.classList.contains('touch')), true);
    assert.deepEqual(browser.current.problems, []);
  });
}

test('a tap on the picture is a left click, a long press the right button', async () => {
  const page = await openPhone(390, 844);
  const screen = await rectOf(page, '#screen');
  // A touch lands on a whole CSS pixel: the screen pixel under it, as the page maps it.
  const at = (x, y) => {
    const cx = Math.round(screen.left + (x + 0.5) * screen.width / 640);
    const cy = Math.round(screen.top + (y + 0.5) * screen.height / 350);
    return {touch: [cx, cy], pixel: `${Math.floor((cx - screen.left) * 640 / screen.width)} ` +
                                    `${Math.floor((cy - screen.top) * 350 / screen.height)}`};
  };
  const jacket = at(40, 10), castRow = at(40, 70), lake = at(300, 200);
  const shots = harness(`1{ENTER}0{ENTER}ANN{ENTER}Y{ENTER}{WAIT 500}{CLICK ${jacket.pixel}}` +
                        `{WAIT 300}{SHOT jacket}{CLICK ${castRow.pixel}}{WAIT 300}{SHOT cast}` +
                        `{RCLICK ${lake.pixel}}{WAIT 300}{SHOT left}`, ['--mouse']);
  for (const answer of ['1', '0', 'ANN', 'Y']) {
    await typeText(page, answer);
    await tapKeys(page, 'Enter');
  }
  // The life jacket's row of the panel.
  await page.touchscreen.tap(...jacket.touch);
  await settle(page);
  assert.equal(firstDifference(await picture(page), shots.jacket), null, 'the jacket');
  // The cast row: cast mode, which a long press over the lake leaves.
  await page.touchscreen.tap(...castRow.touch);
  await settle(page);
  assert.equal(firstDifference(await picture(page), shots.cast), null, 'cast mode');
  await page.touchscreen.touchStart(...lake.touch);
  await new Promise((done) => setTimeout(done, 700));
  await page.touchscreen.touchEnd();
  await settle(page);
  assert.equal(firstDifference(await picture(page), shots.left), null, 'out of cast mode');
  assert.deepEqual(browser.current.problems, []);
});
