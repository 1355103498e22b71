// fwlog's report for a year of daily play, opened in Chromium from the file itself: no
// console error, nothing fetched, the totals and four lake maps shown; its picture is kept
// for looking at (--shot).
//   node report.test.mjs --fwlog PROGRAM --year PROGRAM --play DIR [--shot PNG]
import assert from 'node:assert/strict';
import { rmSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { test } from 'node:test';
import { parseArgs } from 'node:util';

import { launchChromium, yearReport } from './chromium.mjs';

const {values: options} = parseArgs({
  options: {fwlog: {type: 'string'}, year: {type: 'string'}, play: {type: 'string'},
            shot: {type: 'string'}},
});

test('the report of a year opens without a console error and shows its maps', async () => {
  const {work, fish} = yearReport(resolve(options.play), resolve(options.year),
                                  resolve(options.fwlog));
  const chromium = await launchChromium({width: 1000, height: 1400});
  try {
    const page = await chromium.browser.newPage();
    const problems = [];
    page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
    page.on('pageerror', (e) => problems.push(e.message));
    page.on('request', (r) => {
      if (!/^(file|data):/.test(r.url())) problems.push(`fetched ${r.url()}`);
    });
    await page.goto(`file://${join(work, 'year.html')}`, {waitUntil: 'load'});
    const shown = await page.evaluate(() => ({
      text: document.body.innerText,
      maps: [...document.querySelectorAll('svg image')].map((i) => i.getBBox().width),
      marks: document.querySelectorAll('circle').length,
    }));
    assert.match(shown.text, new RegExp(`Fish landed\\s+${fish} \\(kept`));
    assert.match(shown.text, /Days\s+365 \(weighed in 365/);
    assert.deepEqual(shown.maps, [1200, 1200, 1200, 1200], 'four lakes, each drawn whole');
    assert.equal(shown.marks, fish);
    if (options.shot) await page.screenshot({path: options.shot, fullPage: true});
    assert.deepEqual(problems, []);
  } finally {
    await chromium.close();
    rmSync(work, {recursive: true, force: true});
  }
});
