// The player's files taken along: exported from one browser and imported into another, they
// come back byte for byte, and the saved game restores there; a damaged or foreign file is
// refused and changes nothing; files are imported at the title only; the printouts can be
// cleared.
import assert from 'node:assert/strict';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';

import { firstDifference, leaveWithoutAsking, openGame, picture, settle, storedFiles, type,
         useBrowser } from './browser.mjs';
import { testOptions } from './options.mjs';

const options = testOptions();
const browser = useBrowser(options.bundle);
const scratch = mkdtempSync(join(tmpdir(), 'finwater-files-'));
after(() => rmSync(scratch, {recursive: true, force: true}));
const kMapWindow = {x1: 112, y1: 16, x2: 639, y2: 335};

async function waitForFile(dir, pattern) {
  for (const deadline = Date.now() + 20000; Date.now() < deadline;) {
    const found = readdirSync(dir).filter((name) => pattern.test(name));
    if (found.length) return join(dir, found[0]);
    await new Promise((done) => setTimeout(done, 100));
  }
  throw new Error(`no download matching ${pattern}`);
}

// Imports a file through the page's button; answers its confirmation with `accept` and
// hands back the confirmation's text (null when none was asked, the page refusing the file).
// The page's own reload after the import asks nothing: the files are kept already.
async function importThrough(page, path, {accept = true} = {}) {
  const noticeBefore = await page.$eval('#notice', (n) => n.textContent);
  let asked = null, reloaded = null, askedToLeave = false;
  const onDialog = async (dialog) => {
    if (dialog.type() === 'beforeunload') askedToLeave = true;
    if (dialog.type() !== 'confirm') return;
    asked = dialog.message();
    if (accept) reloaded = page.waitForNavigation();
    await (accept ? dialog.accept() : dialog.dismiss());
  };
  page.on('dialog', onDialog);
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#import-files')]);
  await chooser.accept([path]);
  for (const deadline = Date.now() + 10000; asked === null && Date.now() < deadline;) {
    const changed = await page.$eval('#notice', (n, old) => n.textContent !== old, noticeBefore)
                        .catch(() => false);  // the page went away meanwhile: it reloads
    if (changed) break;
    await new Promise((done) => setTimeout(done, 50));
  }
  if (reloaded) await reloaded;
  await settle(page);
  page.off('dialog', onDialog);
  assert.equal(askedToLeave, false, 'the import\'s reload asked about unsaved play');
  return asked;
}

let exported = null;  // the export's path, and the files it was made from

test('exported from one browser, imported into another, the files come back byte for byte', async () => {
  const downloads = mkdtempSync(join(scratch, 'downloads-'));
  const from = await browser.current.newPage({downloadBehavior: {policy: 'allow', downloadPath: downloads}});
  await openGame(from, browser.current.origin, {seed: 18, date: '2024-06-01'});
  // With this seed the first cast lands a fish, which the angler's log keeps.
  await type(from, '3{ENTER}0{ENTER}Pat Morgan{ENTER}n{ENTER}JKGOxxxcccdddddO' +
                   'R{DOWN}{ENTER}b{ENTER}{ENTER}{ENTER}{F5}{RIGHT}{RIGHT}{RIGHT}{RIGHT}{RIGHT}' +
                   '{RIGHT}{DOWN}{DOWN}{DOWN}{DOWN}{SPACE}{ENTER}{ENTER}{ENTER}{ESC}{ALT-S}{ENTER}');
  const saved = await picture(from);
  await type(from, 'LP{ESC}');
  const files = await storedFiles(from);
  for (const name of ['FINWTR.SAV', 'PRINTER.TXT', 'ANGLER.LOG']) {
    assert.ok(name in files, `${name} among ${Object.keys(files).join(', ')}`);
  }
  await from.click('#export-files');
  const path = await waitForFile(downloads, /^Finwater-files-\d{8}-\d{6}\.json$/);
  exported = {path, files};

  const to = await browser.current.newPage();
  await openGame(to, browser.current.origin, {seed: 18, date: '2024-06-01'});
  await type(to, '1{ENTER}0{ENTER}ANN{ENTER}N{ENTER}J{ALT-S}{ENTER}');
  leaveWithoutAsking(to);
  await to.reload();
  await settle(to);
  // A key at the title reached the game: the lake list's highlight moved.
  await type(to, '{DOWN}');
  const asked = await importThrough(to, path);
  assert.match(asked, /It replaces your FINWTR\.SAV\./);
  assert.match(asked, /It adds ANGLER\.LOG, PRINTER\.TXT\./);
  assert.deepEqual(await storedFiles(to), files);
  await type(to, 'R{ENTER}');
  assert.equal(firstDifference(await picture(to), saved, kMapWindow), null, 'the saved game');
  assert.deepEqual(browser.current.problems, []);
});

// Each case turns the good export into a bad one.
const kBadFiles = [
  {name: 'a damaged file', make: (text) => text.slice(0, text.length / 2)},
  {name: 'a foreign file', make: () => '{"hello": "world"}'},
  {name: 'a picture', make: () => readFileSync(join(options.bundle, 'finwater.png'))},
  {name: 'a changed byte', make: (text) => {
    const parsed = JSON.parse(text);
    const data = Buffer.from(parsed.files[0].data, 'base64');
    data[0] ^= 1;
    parsed.files[0].data = data.toString('base64');
    return JSON.stringify(parsed);
  }},
  {name: 'a path for a name', make: (text) => {
    const parsed = JSON.parse(text);
    parsed.files[0].name = '../index.html';
    return JSON.stringify(parsed);
  }},
];

test('a damaged or foreign file is refused and changes nothing', async () => {
  assert.ok(exported, 'the export of the first test');
  const page = await browser.current.newPage();
  await openGame(page, browser.current.origin);
  await type(page, '1{ENTER}0{ENTER}ANN{ENTER}N{ENTER}J{ALT-S}{ENTER}');
  leaveWithoutAsking(page);
  await page.reload();
  await settle(page);
  const before = await storedFiles(page);
  for (const bad of kBadFiles) {
    const path = join(scratch, `${bad.name.replaceAll(' ', '-')}.json`);
    writeFileSync(path, bad.make(readFileSync(exported.path, 'utf8')));
    assert.equal(await importThrough(page, path), null, `${bad.name}: a confirmation`);
    assert.match(await page.$eval('#notice', (n) => n.textContent),
                 /cannot be imported: .*\. Nothing was changed\.$/, bad.name);
    assert.deepEqual(await storedFiles(page), before, bad.name);
  }
  // A confirmation declined changes nothing either.
  assert.notEqual(await importThrough(page, exported.path, {accept: false}), null);
  assert.deepEqual(await storedFiles(page), before, 'declined');
  // Past the title the page offers no import.
  await type(page, '1{ENTER}');
  assert.equal(await page.$eval('#import-files', (b) => b.disabled), true);
  assert.deepEqual(browser.current.problems, []);
});

test('the printouts are cleared after a confirmation, and stay cleared', async () => {
  const page = await browser.current.newPage();
  await openGame(page, browser.current.origin);
  await type(page, '1{ENTER}0{ENTER}ANN{ENTER}N{ENTER}LP{ESC}');
  const printed = await page.evaluate(() => window.finwater.readFile('PRINTER.TXT'));
  assert.notEqual(printed, null);
  let answer = false;
  page.on('dialog', (dialog) => {
    if (dialog.type() !== 'confirm') return undefined;
    return answer ? dialog.accept() : dialog.dismiss();
  });
  leaveWithoutAsking(page);  // the reload below, with the printed day unsaved
  await page.click('#clear-printouts');
  assert.equal(await page.evaluate(() => window.finwater.readFile('PRINTER.TXT')), printed,
               'kept when declined');
  answer = true;
  await page.click('#clear-printouts');
  await page.waitForFunction(() => document.getElementById('notice').textContent ===
                                   'The printouts are cleared.');
  assert.equal(await page.evaluate(() => window.finwater.readFile('PRINTER.TXT')), '');
  await page.reload();
  await settle(page);
  assert.equal(await page.evaluate(() => window.finwater.readFile('PRINTER.TXT')), '');
  // What is printed next is the printout's first page.
  await type(page, '1{ENTER}0{ENTER}ANN{ENTER}N{ENTER}LP{ESC}');
  assert.equal(await page.evaluate(() => window.finwater.readFile('PRINTER.TXT')), printed);
  assert.deepEqual(browser.current.problems, []);
});
