// The player's files in the browser's real storage: one tab plays at a time and a second
// takes the game over only when asked; each file is kept on its own, so no write deletes or
// rolls back another; a storage that is full refuses a write, which the game reports as on a
// full disk, the copy kept before unchanged; and a browser set to keep no site data is named
// for what it is.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { firstDifference, leaveWithoutAsking, openGame, picture, saveGame, settle,
         startBrowser, storeFile, storedFile, type, useBrowser } from './browser.mjs';
import { testOptions } from './options.mjs';

const options = testOptions();
const browser = useBrowser(options.bundle);

const kStart = '1{ENTER}0{ENTER}ANN{ENTER}N{ENTER}';
const kMapWindow = {x1: 112, y1: 16, x2: 639, y2: 335};

async function textScreen(page) {
  return page.evaluate(() => ({
    text: document.getElementById('text-lines').textContent,
    shown: !document.getElementById('text-screen').hidden,
    takeOver: !document.getElementById('take-over').hidden,
  }));
}

async function notice(page) {
  return page.$eval('#notice', (element) => element.textContent);
}

async function memoryFile(page, name) {
  return page.evaluate((file) => window.finwater.readFile(file), name);
}

// ALT-S, when the storage is to refuse the save: the time from the key to the refusal.
async function refusedSave(page) {
  const before = await page.evaluate(() => window.finwater.stats.refusals);
  const began = Date.now();
  await page.keyboard.down('Alt');
  await page.keyboard.press('s');
  await page.keyboard.up('Alt');
  await page.waitForFunction((count) => window.finwater.stats.refusals > count,
                             {timeout: 12000, polling: 50}, before);
  const took = Date.now() - began;
  await settle(page);
  return took;
}

test('a second tab waits until it takes the game over, and the first stops with its save kept',
     async () => {
  const first = await browser.current.newPage();
  await openGame(first, browser.current.origin, {seed: 5, date: '2024-06-01'});
  await type(first, `${kStart}JOxxx`);
  const saved = await picture(first);
  await saveGame(first);
  const save = await storedFile(first, 'FINWTR.SAV');
  assert.notEqual(save, null, 'the first tab saved');

  const second = await browser.current.newTab(first);
  await second.goto(`${browser.current.origin}/index.html`);
  await second.waitForSelector('#take-over:not([hidden])', {timeout: 20000});
  const waiting = await textScreen(second);
  assert.match(waiting.text, /^Finwater is open in another tab of this browser\./);
  assert.equal(await second.evaluate(() => window.finwater.stats.running), false,
               'the second tab started the game');
  // The first plays on meanwhile. (A tab is brought to the front before it is used, as a
  // player would: Chromium 156 has been seen to crash driving a tab in the background once
  // a Web Lock has changed hands.)
  await first.bringToFront();
  await type(first, 'xx');
  assert.notEqual(firstDifference(await picture(first), saved, kMapWindow), null);

  await second.bringToFront();
  await second.click('#take-over');
  await settle(second);
  await first.waitForSelector('#take-over:not([hidden])', {timeout: 20000});
  const stopped = await textScreen(first);
  assert.match(stopped.text, /^Finwater was opened in another tab, which plays now\.\n/);
  assert.equal(stopped.shown, true);
  assert.equal(await storedFile(second, 'FINWTR.SAV'), save, 'the save outlived the first tab');
  await type(second, 'R{ENTER}');
  const restored = await picture(second);
  assert.equal(firstDifference(restored, saved, kMapWindow), null, 'the first tab\'s boat');

  // The first tab's button takes it back in turn.
  await first.bringToFront();
  await Promise.all([first.waitForNavigation(), first.click('#take-over')]);
  await settle(first);
  await second.waitForSelector('#take-over:not([hidden])', {timeout: 20000});
  assert.equal(await first.$eval('#screen', (canvas) => canvas.hidden), false, 'the title again');
  assert.deepEqual(browser.current.problems, []);
});

// Files another tab (or an earlier page) kept since this one opened stay as they were when
// this one writes its own.
test('each file is kept on its own: a write deletes and rolls back no other file', async () => {
  const page = await browser.current.newPage();
  await openGame(page, browser.current.origin);
  await type(page, `${kStart}J`);
  await saveGame(page);
  assert.notEqual(await storedFile(page, 'FINWTR.SAV'), null);
  await storeFile(page, 'FINWTR.SAV', 'a save written since by another tab');
  await storeFile(page, 'NOTES.TXT', 'a file this page never held');
  await type(page, 'LP{ESC}');
  assert.match(await storedFile(page, 'PRINTER.TXT'), /^The Livewell Contains: 0 Fish/);
  assert.equal(await storedFile(page, 'FINWTR.SAV'), 'a save written since by another tab');
  assert.equal(await storedFile(page, 'NOTES.TXT'), 'a file this page never held');
  assert.deepEqual(browser.current.problems, []);
});

// The quota set through the browser's DevTools protocol, as a nearly full disk would leave
// it. The game shows its message for 3 s before it writes; the storage answers at once.
async function quotaOf(page, quotaSize) {
  const devtools = await page.createCDPSession();
  await devtools.send('Storage.overrideQuotaForOrigin', {origin: browser.current.origin, quotaSize});
  return devtools;
}

test('a full storage refuses a new save, and then the game knows there is no room', async () => {
  const page = await browser.current.newPage();
  leaveWithoutAsking(page);
  await openGame(page, browser.current.origin);
  await type(page, `${kStart}J`);
  const devtools = await quotaOf(page, 20000);
  const took = await refusedSave(page);
  assert.ok(took < 5000, `the refusal took ${took} ms`);
  assert.equal(await memoryFile(page, 'FINWTR.SAV'), null, 'a save the storage refused');
  assert.equal(await storedFile(page, 'FINWTR.SAV'), null);
  assert.match(await notice(page), new RegExp('^This browser did not keep FINWTR\\.SAV: its ' +
                                              'storage for this page is full \\(QuotaExceededError'));
  const refused = await picture(page);
  // Asked again, the game knows there is no room before it writes.
  await type(page, '{ENTER}{ALT-S}');
  assert.notEqual(firstDifference(await picture(page), refused), null,
                  'the message of a disk without room');
  await type(page, '{ENTER}');
  await devtools.send('Storage.overrideQuotaForOrigin',
                      {origin: browser.current.origin, quotaSize: 50 * 1024 * 1024});
  await saveGame(page);
  assert.notEqual(await storedFile(page, 'FINWTR.SAV'), null, 'saved once there is room');
  assert.deepEqual(browser.current.problems, []);
});

// An existing save is written over without a check of the room. The kept save here is a
// short one of an earlier visit, so the new one needs more room than the storage has: the
// write fails, and both the game's copy and the kept one stay what they were. The notice
// stays in sight in a window of 1280 x 900.
test('a full storage refuses a save over the kept one, which stays', async () => {
  const page = await browser.current.newPage();
  await page.setViewport({width: 1280, height: 900});
  const earlier = 'a save of an earlier visit';
  await openGame(page, browser.current.origin);
  // Room for the short save, not for a whole one.
  const devtools = await quotaOf(page, 50 * 1024 * 1024);
  const {usage} = await devtools.send('Storage.getUsageAndQuota',
                                      {origin: browser.current.origin});
  await quotaOf(page, usage + 30000);
  await storeFile(page, 'FINWTR.SAV', earlier);
  await page.reload();
  await settle(page);
  await type(page, `${kStart}J`);
  const took = await refusedSave(page);
  assert.ok(took < 5000, `the refusal took ${took} ms`);
  assert.equal(await storedFile(page, 'FINWTR.SAV'), earlier);
  assert.equal(await memoryFile(page, 'FINWTR.SAV'), earlier);
  const box = await page.$eval('#notice', (element) => {
    const r = element.getBoundingClientRect();
    return {top: r.top, bottom: r.bottom, height: r.height, below: innerHeight};
  });
  assert.ok(box.height > 0 && box.top >= 0 && box.bottom <= box.below,
            `the notice is out of sight: ${JSON.stringify(box)}`);
  const canvas = await page.$eval('#screen', (element) => element.getBoundingClientRect().bottom);
  assert.ok(canvas <= box.below, 'the picture fits below the notice');
  assert.deepEqual(browser.current.problems, []);
});

// Chromium's "Don't allow sites to save data" (cookies blocked), in a browser of its own.
test('a browser that keeps no site data is named in words, and the game plays on', async () => {
  const blocked = await startBrowser(options.bundle, {
    preferences: {profile: {default_content_setting_values: {cookies: 2}}},
  });
  try {
    const page = await blocked.newTab();
    await openGame(page, blocked.origin);
    await type(page, `${kStart}J`);
    await saveGame(page);
    assert.equal(await notice(page),
                 'This browser cannot keep your saved game and records: it keeps no files for ' +
                 'this page (its settings block site data). The game plays on, but what it ' +
                 'saves is lost when the page closes.');
    assert.notEqual(await memoryFile(page, 'FINWTR.SAV'), null, 'saved in memory');
    assert.deepEqual(blocked.problems, []);
  } finally {
    await blocked.close();
  }
});
