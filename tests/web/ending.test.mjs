// How a game in the page ends: ALT-Q, Y writes the closing line on the page with a button
// to play again; a file the game cannot do without ends it with its message on the page,
// never a blank canvas.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { openGame, settle, type, useBrowser } from './browser.mjs';
import { testOptions } from './options.mjs';

const options = testOptions();
const browser = useBrowser(options.bundle);

async function textScreen(page) {
  await page.waitForSelector('#play-again:not([hidden])', {timeout: 10000});
  return page.evaluate(() => ({
    text: document.getElementById('text-lines').textContent,
    canvasHidden: document.getElementById('screen').hidden,
  }));
}

test('quitting shows the closing line and plays again', async () => {
  const page = await browser.current.newPage();
  await openGame(page, browser.current.origin);
  await type(page, '1{ENTER}0{ENTER}ANN{ENTER}N{ENTER}');
  await page.keyboard.down('Alt');
  await page.keyboard.press('q');
  await page.keyboard.up('Alt');
  await settle(page);
  await page.keyboard.press('y');
  const screen = await textScreen(page);
  assert.match(screen.text, /^ {19}Be a sport! Support CATCH & RELEASE!\n/);
  assert.equal(screen.canvasHidden, true);
  await Promise.all([page.waitForNavigation(), page.click('#play-again')]);
  await settle(page);
  assert.equal(await page.$eval('#screen', (canvas) => canvas.hidden), false, 'the title again');
  assert.deepEqual(browser.current.problems, []);
});

test('a translate table that cannot be read ends the game with its message', async () => {
  const page = await browser.current.newPage();
  await openGame(page, browser.current.origin);
  await page.evaluate(() => Module.FS.unlink('/finwater/map.trn'));
  await type(page, '1{ENTER}0{ENTER}ANN{ENTER}N{ENTER}');
  const screen = await textScreen(page);
  assert.match(screen.text, /^File error in map\.trn: No such file or directory\n/);
  assert.equal(screen.canvasHidden, true);
  assert.deepEqual(browser.current.problems, []);
});
