// A whole day in the page, and the player's files living on in the browser: a fish landed
// on the first cast enters the player's Big Fish roll (a light one the test keeps in the
// browser first: the supplied rolls start at four pounds), the live well is printed, the
// game is saved with ALT-S; after a reload the roll and the printout are still there, R restores the
// same lake, boat position, clock and live well, and the day ends at the weigh-in.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { firstDifference, leaveWithoutAsking, openGame, picture, saveGame, settle, storeFile,
         storedFile, type, useBrowser } from './browser.mjs';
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

// A file of the game's directory, as the game reads it.
async function keptFile(page, name) {
  return page.evaluate((file) => window.finwater.readFile(file), name);
}

// Ten places from 1.75 lb down to 1.30 lb, so the day's 1.82 lb fish heads the roll.
const kLightRoll = Array.from({length: 10}, (_, i) =>
  ['MILLER\'S FARM POND', (1.75 - i * 0.05).toFixed(2), 'LEE ASHBY', '5/' + (i + 1) + '/92']
    .join('\r\n')).join('\r\n') + '\r\n';

test('a day with a catch, a save, a reload and the weigh-in', async () => {
  const page = await browser.current.newPage();
  leaveWithoutAsking(page);
  await openGame(page, browser.current.origin, kGame);
  await storeFile(page, 'BigFish.txt', kLightRoll);
  await page.reload();
  await settle(page);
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
  await saveGame(page);
  assert.equal(await storedFile(page, 'FINWTR.SAV') !== null, true, 'the save is kept');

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
  // them; 1.82 lb is far from the supplied stringer roll, so no congratulation follows), and
  // another day.
  await type(page, '{ESC}OaaaaaqqqwwwO{ALT-W}yP');
  assert.match(await keptFile(page, 'PRINTER.TXT'), /Weight of Fish Weighed In: *1\.82 lbs\./);
  await type(page, 'y');
  assert.equal(firstDifference(await picture(page), dayStart, kStatusBar), null,
               'a new day\'s clock and supplies');
  assert.deepEqual(browser.current.problems, []);
});

// Where the browser keeps no files the game still plays, with its files in memory, and the
// page says so once, in words: storage switched off, no IndexedDB at all, and a storage that
// never answers (the game starts once the page has waited long enough).
const kStorageFaults = [
  {
    name: 'the storage cannot be opened',
    install: () => {
      IDBFactory.prototype.open = () => {
        throw new DOMException('IndexedDB is switched off', 'SecurityError');
      };
    },
    says: /it keeps no files for this page/,
  },
  {
    name: 'the browser has no IndexedDB',
    install: () => {
      Object.defineProperty(window, 'indexedDB', {value: undefined});
    },
    says: /it has no storage for pages \(IndexedDB\)/,
  },
  {
    name: 'the storage never answers',
    install: () => {
      IDBFactory.prototype.open = () => ({});
    },
    says: /its storage did not answer within 5 s/,
  },
];

for (const fault of kStorageFaults) {
  test(`when ${fault.name} the page says so once and the game plays on`, async () => {
    const page = await browser.current.newPage();
    await page.evaluateOnNewDocument(fault.install);
    await openGame(page, browser.current.origin);
    // The first file the game writes is the save (the supplied rolls are there already).
    await type(page, '1{ENTER}0{ENTER}ANN{ENTER}N{ENTER}J');
    await saveGame(page);
    const notice = await page.$eval('#notice', (element) => element.textContent);
    assert.match(notice, /^This browser cannot keep your saved game and records: /);
    assert.match(notice, fault.says);
    assert.notEqual(await keptFile(page, 'FINWTR.SAV'), null, 'saved in memory');
    await saveGame(page);
    assert.equal(await page.$eval('#notice', (element) => element.textContent), notice);
    assert.deepEqual(browser.current.problems, []);
  });
}
