// The page and the manual for keyboards and screen readers: axe-core's checks of level A
// and AA find nothing on the desktop page, the phone's page with its controls shown (the
// list of more keys open too) and the manual; the page has its headings, and the notice is
// a live region.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { test } from 'node:test';

import { openGame, settle, useBrowser } from './browser.mjs';
import { testOptions } from './options.mjs';

const options = testOptions();
const browser = useBrowser(options.bundle);
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

async function violations(page) {
  await page.evaluate(axeSource);
  return page.evaluate(async () => {
    const result = await axe.run(document, {
      runOnly: {type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa']},
    });
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`);
  });
}

test('the desktop page', async () => {
  const page = await browser.current.newPage();
  await openGame(page, browser.current.origin);
  assert.deepEqual(await violations(page), []);
  const headings = await page.$$eval('h1, h2', (list) => list.map((h) => h.textContent));
  assert.deepEqual(headings, ['Finwater', 'How to start', 'Your files']);
  assert.equal(await page.$eval('#notice', (n) => n.getAttribute('role')), 'status');
  assert.match(await page.$eval('#about', (a) => a.textContent), /Finwater \d+\.\d+.*GPL-3\.0-or-later/s);
  assert.deepEqual(browser.current.problems, []);
});

test('the phone\'s page with its controls', async () => {
  const page = await browser.current.newPage();
  await page.setViewport({width: 390, height: 844, hasTouch: true, isMobile: true});
  await openGame(page, browser.current.origin);
  assert.deepEqual(await violations(page), []);
  await page.tap('#touch-more');
  await settle(page);
  assert.deepEqual(await violations(page), [], 'with the list of more keys open');
  assert.deepEqual(browser.current.problems, []);
});

test('the manual', async () => {
  const page = await browser.current.newPage();
  await page.goto(`${browser.current.origin}/manual.html`);
  assert.deepEqual(await violations(page), []);
  const sections = await page.$$eval('section h2', (list) => list.length);
  assert.equal(sections, 26, 'a section for each page of the manual');
  const links = await page.$$eval('nav a', (list) => list.map((a) => a.getAttribute('href')));
  for (const link of links) {
    assert.notEqual(await page.$(link), null, `${link} leads nowhere`);
  }
  assert.deepEqual(browser.current.problems, []);
});
