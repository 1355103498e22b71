// The installed Chromium, headless, with a profile of its own thrown away at the end: for the
// pages that need no game bundle served (fwlog's report).
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

export async function launchChromium(viewport) {
  const profile = mkdtempSync(join(tmpdir(), 'finwater-chromium-'));
  const args = ['--no-first-run', `--user-data-dir=${profile}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.FW_CHROMIUM ?? '/usr/bin/chromium', headless: true, args,
    defaultViewport: viewport,
  });
  return {
    browser,
    async close() {
      await browser.close();
      rmSync(profile, {recursive: true, force: true});
    },
  };
}

// A copy of the play directory's lakes, tiles and translate table in a scratch directory,
// with the made-up year of play as its ANGLER.LOG and fwlog's report of it as year.html.
// Returns the directory and the count of fish the year holds.
export function yearReport(play, makeYearLog, fwlog) {
  const work = mkdtempSync(join(tmpdir(), 'finwater-report-'));
  for (const name of readdirSync(play)) {
    if (name.endsWith('.map') || name === 'map.trn' || name === 'fwmap.pic')
      copyFileSync(join(play, name), join(work, name));
  }
  const made = execFileSync(makeYearLog, [join(work, 'ANGLER.LOG')]).toString();
  execFileSync(fwlog, ['report', 'ANGLER.LOG', 'year.html'], {cwd: work});
  return {work, fish: Number(/(\d+) fish/.exec(made)[1])};
}
