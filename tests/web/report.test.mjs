// fwlog's report for a year of daily play, opened in Chromium from the file itself: no
// console error, nothing fetched, the totals and four lake maps shown; its picture is kept
// for looking at (--shot).
//   node report.test.mjs --fwlog PROGRAM --year PROGRAM --play DIR --shot PNG
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { test } from 'node:test';
import { parseArgs } from 'node:util';
import puppeteer from 'puppeteer-core';

const {values: options} = parseArgs({
  options: {fwlog: {type: 'string'}, year: {type: 'string'}, play: {type: 'string'},
            shot: {type: 'string'}},
});

test('the report of a year opens without a console error and shows its maps', async () => {
  const work = mkdtempSync(join(tmpdir(), 'finwater-report-'));
  const profile = mkdtempSync(join(tmpdir(), 'finwater-chromium-'));
  let browser;
  try {
    for (const name of readdirSync(options.play)) {
      if (name.endsWith('.map') || name === 'map.trn' || name === 'fwmap.pic')
        copyFileSync(join(options.play, name), join(work, name));
    }
    const made = execFileSync(resolve(options.year), [join(work, 'ANGLER.LOG')]).toString();
    const fish = Number(/(\d+) fish/.exec(made)[1]);
    execFileSync(resolve(options.fwlog), ['report', 'ANGLER.LOG', 'year.html'], {cwd: work});

    const args = ['--no-first-run', `--user-data-dir=${profile}`];
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    browser = await puppeteer.launch({
      executablePath: process.env.FW_CHROMIUM ?? '/usr/bin/chromium', headless: true, args,
      defaultViewport: {width: 1000, height: 1400},
    });
    const page = await browser.newPage();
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
    if (options.shot) {
      // The totals, the first charts and the first lake, as a player first sees them.
      await page.screenshot({path: options.shot, fullPage: true});
    }
    assert.deepEqual(problems, []);
  } finally {
    await browser?.close();
    rmSync(work, {recursive: true, force: true});
    rmSync(profile, {recursive: true, force: true});
  }
});
