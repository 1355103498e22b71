// The page plays without a network once it was opened: its worker keeps the bundle in a
// cache named by the bundle's digest. With the server gone a reload brings the title, and a
// game saved before restores; a new bundle's worker replaces the old cache.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import { serve } from '../../tools/web/serve.mjs';
import { firstDifference, leaveWithoutAsking, picture, settle, type, useBrowser } from './browser.mjs';
import { testOptions } from './options.mjs';

const options = testOptions();
const browser = useBrowser(options.bundle);
const kMapWindow = {x1: 112, y1: 16, x2: 639, y2: 335};

// The files the worker keeps and the cache's name, as its script says.
function workerOf(dir) {
  const text = readFileSync(join(dir, 'service-worker.js'), 'utf8');
  const files = [...text.match(/const kFiles = \[(.*)\];/)[1].matchAll(/'([^']+)'/g)]
                    .map((m) => m[1]);
  return {text, files, cache: text.match(/const kCache = '([^']+)';/)[1]};
}

// The digest the build names the cache by: each file's name and SHA-256, one a line.
function bundleDigest(dir, files) {
  const sha = (data) => createHash('sha256').update(data).digest('hex');
  const listing = files.filter((file) => file !== './')
                      .map((file) => `${file} ${sha(readFileSync(join(dir, file)))}\n`).join('');
  return 'finwater-' + sha(listing).slice(0, 16);
}

async function openKept(page, origin) {
  await page.goto(`${origin}/index.html`);
  await settle(page);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 30000});
}

const cacheNames = (page) => page.evaluate(() => caches.keys());

test('with the server gone the page reloads, and a saved game restores', async () => {
  const worker = workerOf(options.bundle);
  assert.equal(worker.cache, bundleDigest(options.bundle, worker.files), 'the cache\'s name');
  for (const file of ['index.html', 'finwater.js', 'finwater.wasm', 'finwater.data',
                      'manifest.webmanifest']) {
    assert.ok(worker.files.includes(file), `${file} is kept`);
  }
  const server = await serve(options.bundle);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const page = await browser.current.newPage();
  let title, saved;
  try {
    await openKept(page, origin);
    title = await picture(page);
    await type(page, '1{ENTER}0{ENTER}ANN{ENTER}N{ENTER}JOddO');
    saved = await picture(page);
    await type(page, '{ALT-S}{ENTER}');
    assert.deepEqual(await cacheNames(page), [worker.cache]);
    // The browser can install the page as an app: its manifest reads without a fault.
    const cdp = await page.createCDPSession();
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, [], 'the manifest');
    // The test's page is in a browser context of its own, which the browser counts as an
    // incognito window, where it installs nothing: that may be its only objection.
    const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors.map((e) => e.errorId).filter((id) => id !== 'in-incognito'),
                     [], 'installable');
    await cdp.detach();
  } finally {
    server.close();
    server.closeAllConnections();
  }
  await assert.rejects(fetch(`${origin}/index.html`), 'the server is gone');
  leaveWithoutAsking(page);  // the ENTER after the save reached the game
  await page.reload();
  await settle(page);
  assert.equal(firstDifference(await picture(page), title), null, 'the title');
  await type(page, 'R{ENTER}');
  assert.equal(firstDifference(await picture(page), saved, kMapWindow), null, 'the saved game');
  assert.deepEqual(browser.current.problems, []);
});

test('a new bundle replaces the kept one', async () => {
  const dir = mkdtempSync(join(tmpdir(), 'finwater-bundle-'));
  cpSync(options.bundle, dir, {recursive: true});
  const server = await serve(dir);
  const origin = `http://127.0.0.1:${server.address().port}`;
  try {
    const page = await browser.current.newPage();
    await openKept(page, origin);
    const old = workerOf(dir);
    assert.deepEqual(await cacheNames(page), [old.cache]);
    // The next bundle: another page, so another digest.
    writeFileSync(join(dir, 'index.html'), readFileSync(join(dir, 'index.html'), 'utf8') + '\n');
    const next = old.cache.replace(/.$/, (c) => (c === '0' ? '1' : '0'));
    writeFileSync(join(dir, 'service-worker.js'), old.text.replace(old.cache, next));
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
    await page.waitForFunction(
        (name) => caches.keys().then((names) => names.length === 1 && names[0] === name), {},
        next);
    await page.reload();
    await settle(page);
    assert.equal(await page.evaluate(() => document.documentElement.outerHTML.length > 0), true);
    assert.deepEqual(browser.current.problems, []);
  } finally {
    server.close();
    server.closeAllConnections();
    rmSync(dir, {recursive: true, force: true});
  }
});
