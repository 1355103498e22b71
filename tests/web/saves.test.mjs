// A whole day in the page, and the player's files living on in the browser: a fish landed
// on the first cast enters the Big Fish roll, the live well is printed, the game is saved
// with ALT-S; after a reload the roll and the printout are still there, R restores the
// same lake, boat position, clock and live well, and the day ends at the weigh-in.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { firstDifference, openGame, picture, settle, type, useBrowser } from './browser.mjs';
import { testOptions } from './options.mjs';

const options = testOptions();
const browser = useBrowser(options.bundle);

// With this seed the first cast on Cypress Hollow Lake lands a 1.82 lb fish.
const kGame = {seed: 18, date: '2024-06-01'};
const kStart = '3{ENTER}0{ENTER}Pat Morgan{ENTER}n{ENTER}';
const kCatch = 'JKGOxxxcccdddddO' +
               'R{DOWN}{ENTER}b{ENTER}{ENTER}{ENTER}{F5}' +
               '{RIGHT}{RIGHT}{RIGHT}{RIGHT}{RIGHT}{RIGHT}{DOWN}{DOWN}{DOWN}{DOWN}{SPACE}' +
               '{ENTER}{ENTER}{ENTER}{ESC}';
const kMapWindow = {x1: 112, y1: 16, x2: 639, y2: 335};
const kClock = {x1: 112, y1: 0, x2: 215, y2: 15};
const kStatusBar = {x1: 112, y1: 0, x2: 639, y2: 15};
const kLiveWellBox = {x1: 8, y1: 14, x2: 270, y2: 135};

async function keptFile(page, name) {
  return page.evaluate((file) => window.finwater.readFile(file), name);
}

test('a day with a catch, a save, a reload and the weigh-in', async () => {
  const page = await browser.current.newPage();
  await openGame(page, browser.current.origin, kGame);
  await type(page, kStart);
  const dayStart = await picture(page);
  await type(page, kCatch);
  const roll = await keptFile(page, 'BigFish.txt');
  assert.match(roll, /^CYPRESS HOLLOW LAKE\r\n1\.82\r\nPAT MORGAN\r\n/, 'the Big Fish roll');

  await type(page, 'L');
  const liveWell = await picture(page);
  assert.equal(await page.$eval('#printout', (link) => link.hidden), true);
  await type(page, 'P{ESC}');
  assert.equal(await page.$eval('#printout', (link) => link.hidden), false,
               'the page offers the printout');
  const printout = await keptFile(page, 'PRINTER.TXT');
  assert.match(printout, /Fish #1 1\.82 lbs\./);
  const before = await picture(page);
  await type(page, '{ALT-S}{ENTER}');

  await page.reload();
  await settle(page);
  assert.equal(await keptFile(page, 'BigFish.txt'), roll);
  assert.equal(await keptFile(page, 'PRINTER.TXT'), printout);
  assert.equal(await page.$eval('#printout', (link) => link.hidden), false);
  await type(page, 'R{ENTER}');
  const restored = await picture(page);
  assert.equal(firstDifference(restored, before, kMapWindow), null, 'lake and boat');
  assert.equal(firstDifference(restored, before, kClock), null, 'clock');
  await type(page, 'L');
  assert.equal(firstDifference(await picture(page), liveWell, kLiveWellBox), null, 'live well');

  // The rest of the day: back to the flag, weighed in, the results printed (which ends
  // them), the congratulation, and another day.
  await type(page, '{ESC}OaaaaaqqqwwwO{ALT-W}yP');
  assert.match(await keptFile(page, 'PRINTER.TXT'), /Weight of Fish Weighed In: *1\.82 lbs\./);
  await type(page, '{ENTER}y');
  assert.equal(firstDifference(await picture(page), dayStart, kStatusBar), null,
               'a new day\'s clock and supplies');
  assert.deepEqual(browser.current.problems, []);
});

// Where the browser cannot keep files the game still plays, with its files in memory, and
// the page says so once.
const kStorageFaults = [
  {
    name: 'the storage cannot be opened',
    install: () => {
      IDBFactory.prototype.open = () => {
        throw new DOMException('IndexedDB is switched off', 'SecurityError');
      };
    },
  },
  {
    name: 'a flush fails',
    install: () => {
      IDBObjectStore.prototype.put = () => {
        throw new DOMException('the disk is full', 'QuotaExceededError');
      };
    },
  },
];

for (const fault of kStorageFaults) {
  test(`when ${fault.name} the page says so once and the game plays on`, async () => {
    const page = await browser.current.newPage();
    await page.evaluateOnNewDocument(fault.install);
    await openGame(page, browser.current.origin);
    await type(page, '1{ENTER}0{ENTER}ANN{ENTER}N{ENTER}');
    const notice = await page.$eval('#notice', (element) => element.textContent);
    assert.match(notice, /^This browser cannot keep your saved game and records: /);
    await type(page, 'J{ALT-S}{ENTER}');
    assert.notEqual(await keptFile(page, 'FINWTR.SAV'), null, 'saved in memory');
    assert.equal(await page.$eval('#notice', (element) => element.textContent), notice);
    assert.deepEqual(browser.current.problems, []);
  });
}
