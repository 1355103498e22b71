// The printouts printed from the page: the Print button beside "Download printout" shows
// with it, and opens the browser's print dialog on the printouts laid out as a printer would
// lay them out: a fixed-width font, a page for each form feed, the text as text.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { openGame, settle, storeFile, useBrowser } from './browser.mjs';
import { testOptions } from './options.mjs';

const options = testOptions();
const browser = useBrowser(options.bundle);

// Two printouts as the game writes them, each ending in its form feed, a player's name that
// looks like markup in the second.
const kPrintout = 'Your Fishing Results For Today:\r\nAngler: PAT\r\n\f\r\n' +
                  'FINWATER BIG FISH HONOR ROLL\r\n \r\nLAKE WHITMORE  4.18  <B>AL</B>\r\n\f\r\n';

// Every frame's print() tells the page what it would have printed, instead of opening the
// dialog.
function recordPrinting() {
  window.print = () => {
    window.top.printed = [...document.querySelectorAll('pre')].map((pre) => {
      const style = getComputedStyle(pre);
      return {text: pre.textContent, font: style.fontFamily, breakAfter: style.breakAfter,
              markup: pre.children.length};
    });
  };
}

test('the Print button prints the printouts a page per form feed', async () => {
  const page = await browser.current.newPage();
  await page.evaluateOnNewDocument(recordPrinting);
  await openGame(page, browser.current.origin);
  assert.equal(await page.$eval('#print-printout', (button) => button.hidden), true,
               'no Print button before anything is printed');
  await storeFile(page, 'PRINTER.TXT', kPrintout);
  await page.reload();
  await settle(page);
  assert.equal(await page.$eval('#print-printout', (button) => button.hidden), false,
               'the Print button shows with the link');

  await page.click('#print-printout');
  await page.waitForFunction(() => window.printed !== undefined, {timeout: 10000});
  const printed = await page.evaluate(() => window.printed);
  assert.deepEqual(printed.map((sheet) => sheet.text),
                   ['Your Fishing Results For Today:\nAngler: PAT\n',
                    'FINWATER BIG FISH HONOR ROLL\n \nLAKE WHITMORE  4.18  <B>AL</B>\n']);
  for (const sheet of printed) {
    assert.match(sheet.font, /monospace/);
    assert.equal(sheet.markup, 0, 'the text is not read as markup');
  }
  assert.equal(printed[0].breakAfter, 'page');
  assert.deepEqual(browser.current.problems, []);
});
