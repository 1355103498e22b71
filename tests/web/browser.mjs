// What the browser tests share: the bundle served on 127.0.0.1, the installed Chromium
// driven by puppeteer-core, typing in the harness's key notation, waiting for the game to
// catch up, and reading the picture it drew.
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before } from 'node:test';
import puppeteer from 'puppeteer-core';

import { serve } from '../../tools/web/serve.mjs';

// A session: the served bundle and a Chromium with a profile of its own, thrown away at the
// end, started with the browser's own `preferences` when given. Console errors and page
// errors are collected: a test fails on any.
export async function startBrowser(bundle, {preferences} = {}) {
  const server = await serve(bundle);
  const profile = mkdtempSync(join(tmpdir(), 'finwater-chromium-'));
  if (preferences) {
    mkdirSync(join(profile, 'Default'));
    writeFileSync(join(profile, 'Default', 'Preferences'), JSON.stringify(preferences));
  }
  const args = ['--disable-background-networking', '--disable-component-update', '--no-first-run',
                `--user-data-dir=${profile}`];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.FW_CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args,
    defaultViewport: {width: 1024, height: 840},
  });
  const origin = `http://127.0.0.1:${server.address().port}`;
  const problems = [];
  const watch = (page) => {
    page.on('console', (message) => {
      if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
    });
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    return page;
  };
  return {
    origin,
    server,
    browser,
    problems,
    // A page in a context of its own: no other page's kept files.
    async newPage(contextOptions = {}) {
      return watch(await (await browser.createBrowserContext(contextOptions)).newPage());
    },
    // Another tab beside `page`, sharing its kept files; without one, a tab of the browser's
    // own profile.
    async newTab(page) {
      const context = page ? page.browserContext() : browser.defaultBrowserContext();
      return watch(await context.newPage());
    },
    async close() {
      await browser.close();
      server.close();
      rmSync(profile, {recursive: true, force: true});
    },
  };
}

// One browser for the tests of a file, started before the first and closed after the last;
// the session is `.current` once started.
export function useBrowser(bundle) {
  const holder = {current: null};
  before(async () => {
    holder.current = await startBrowser(bundle);
  });
  after(async () => {
    await holder.current?.close();
  });
  return holder;
}

// Opens the game; with a seed and a date it plays as the harness does with --seed, --date.
export async function openGame(page, origin, {seed, date} = {}) {
  const query = new URLSearchParams();
  if (seed !== undefined) query.set('seed', String(seed));
  if (date !== undefined) query.set('date', date);
  const search = query.toString();
  await page.goto(`${origin}/index.html${search ? '?' + search : ''}`);
  await settle(page);
}

// The player's files as the browser keeps them for the page: IndexedDB's "/finwater-player"
// database, a record per file (the layout the page has kept its files in from the start).
// storedFile reads one as text (null when none is kept), storeFile puts one there as a
// game of an earlier visit, or another tab, would have left it.
export async function storedFile(page, name) {
  const files = await storedFiles(page);
  return name in files ? Buffer.from(files[name], 'base64').toString('utf8') : null;
}

// Every file kept for the page, by name, its bytes in base 64.
export async function storedFiles(page) {
  return page.evaluate(() => new Promise((done, fail) => {
    const kPrefix = '/finwater-player/';
    const opening = indexedDB.open('/finwater-player');
    opening.onerror = () => fail(opening.error);
    opening.onsuccess = () => {
      const db = opening.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) {
        db.close();
        done({});
        return;
      }
      const store = db.transaction('FILE_DATA').objectStore('FILE_DATA');
      const keys = store.getAllKeys(), values = store.getAll();
      values.onerror = () => fail(values.error);
      values.onsuccess = () => {
        db.close();
        const files = {};
        keys.result.forEach((key, i) => {
          if (typeof key !== 'string' || !key.startsWith(kPrefix)) return;
          let text = '';
          for (const byte of values.result[i].contents) text += String.fromCharCode(byte);
          files[key.substring(kPrefix.length)] = btoa(text);
        });
        done(files);
      };
    };
  }));
}

export async function storeFile(page, name, text) {
  await page.evaluate((file, content) => new Promise((done, fail) => {
    const opening = indexedDB.open('/finwater-player', 21);
    opening.onupgradeneeded = () => {
      opening.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
    };
    opening.onerror = () => fail(opening.error);
    opening.onsuccess = () => {
      const db = opening.result;
      const transaction = db.transaction('FILE_DATA', 'readwrite');
      transaction.objectStore('FILE_DATA').put(
          {timestamp: new Date(), mode: 0o100666, contents: new TextEncoder().encode(content)},
          '/finwater-player/' + file);
      transaction.oncomplete = () => {
        db.close();
        done();
      };
      transaction.onabort = () => fail(transaction.error);
    };
  }), name, text);
}

// Waits until the game has found nothing to read for a while and drew nothing meanwhile,
// or has ended.
export async function settle(page, quietMs = 250, timeoutMs = 60000) {
  try {
    await page.waitForFunction(
        (quiet) => window.finwater.stats.ended || window.finwater.quietMs() >= quiet &&
            (window.finwater.stats.lastPresentMs === null ||
             performance.now() - window.finwater.stats.lastPresentMs >= quiet),
        {timeout: timeoutMs, polling: 50}, quietMs);
  } catch (error) {
    const state = await page.evaluate(() => JSON.stringify(
        {...window.finwater.stats, quietMs: window.finwater.quietMs(), now: performance.now()}));
    throw new Error(`the game did not settle: ${state}`, {cause: error});
  }
}

// ALT-S, and ENTER once the save file is written (the game shows its 3-second message
// first, then writes the file).
export async function saveGame(page) {
  const before = await page.evaluate(() => [window.finwater.stats.written,
                                             window.finwater.readFile('FINWTR.SAV')]);
  await pressNamed(page, 'ALT-S');
  await page.waitForFunction(([count, file]) => window.finwater.stats.written > count ||
                                 window.finwater.readFile('FINWTR.SAV') !== file,
                             {timeout: 15000, polling: 50}, before);
  await settle(page);
  await type(page, '{ENTER}');
}

// A reload or a close that the page would ask about (unsaved play) goes ahead; the page's
// other questions are left to the test.
export function leaveWithoutAsking(page) {
  page.on('dialog', (dialog) => {
    if (dialog.type() === 'beforeunload') dialog.accept();
  });
}

// The harness's names for special keys, as puppeteer names them.
const kKeyNames = {
  ENTER: 'Enter', ESC: 'Escape', BKSP: 'Backspace', TAB: 'Tab', SPACE: ' ', UP: 'ArrowUp',
  DOWN: 'ArrowDown', LEFT: 'ArrowLeft', RIGHT: 'ArrowRight', HOME: 'Home', END: 'End',
  PGUP: 'PageUp', PGDN: 'PageDown', INS: 'Insert', DEL: 'Delete',
};

async function pressNamed(page, name) {
  const alt = /^ALT-(.+)$/.exec(name), ctrl = /^CTRL-(.+)$/.exec(name);
  const modifier = alt ? 'Alt' : ctrl ? 'Control' : null;
  const rest = (alt ?? ctrl)?.[1] ?? name;
  const key = kKeyNames[rest] ?? (/^F\d+$/.test(rest) ? rest : rest.toLowerCase());
  if (modifier) await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  if (modifier) await page.keyboard.up(modifier);
}

// Types keys as the harness's scripts write them ("1{ENTER}ANN{ENTER}{F5}{ALT-S}"), letting
// the game catch up after each one, as the harness's pacing does ({WAIT ms} is that wait).
export async function type(page, keys) {
  for (const [, name, character] of keys.matchAll(/\{([^}]+)\}|(.)/gs)) {
    if (name?.startsWith('WAIT ')) continue;
    if (name) {
      await pressNamed(page, name);
    } else {
      await page.keyboard.press(character);
    }
    await settle(page, 120);
  }
  await settle(page);
}

// The 640 x 350 picture the game drew, as red, green and blue bytes.
export async function picture(page) {
  return Buffer.from(await page.evaluate(() => window.finwater.pictureRgb()), 'base64');
}

// Moves the pointer to a pixel of the 640 x 350 screen, wherever the canvas stands and
// however large it is: to the middle of the screen pixel.
export async function pointTo(page, x, y) {
  const box = await page.$eval('#screen', (canvas) => {
    const r = canvas.getBoundingClientRect();
    return {left: r.left, top: r.top, width: r.width, height: r.height};
  });
  await page.mouse.move(box.left + (x + 0.5) * box.width / 640,
                        box.top + (y + 0.5) * box.height / 350);
  await settle(page);
}

// Clicks at a pixel of the 640 x 350 screen.
export async function click(page, x, y, {button = 'left'} = {}) {
  await pointTo(page, x, y);
  await page.mouse.down({button});
  await page.mouse.up({button});
  await settle(page);
}

// The first pixel where two pictures differ, as "x, y", or null; only within the
// rectangle (corners included) when one is given.
export function firstDifference(a, b, {x1 = 0, y1 = 0, x2 = 639, y2 = 349} = {}) {
  if (a.length !== b.length) return `sizes ${a.length} and ${b.length}`;
  for (let y = y1; y <= y2; ++y) {
    for (let x = x1; x <= x2; ++x) {
      const i = (y * 640 + x) * 3;
      if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) return `${x}, ${y}`;
    }
  }
  return null;
}
