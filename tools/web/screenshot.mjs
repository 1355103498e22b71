// Takes the README's pictures of the game in a browser: docs/screenshots/browser.png, the
// page in Chromium with a cast out on Cypress Hollow Lake, and docs/screenshots/phone.png,
// the page on a phone's screen (390 x 844, touch) with its controls, on the lake.
//
//   node tools/web/screenshot.mjs [BUNDLE_DIR]     (default build-web; needs tests/web's npm ci)
import { openGame, startBrowser, type } from '../../tests/web/browser.mjs';

const bundle = process.argv[2] ?? 'build-web';
const kOut = '3{ENTER}0{ENTER}Pat Morgan{ENTER}n{ENTER}JGOxxxccccddddO';
const session = await startBrowser(bundle);
try {
  const page = await session.newPage();
  await page.setViewport({width: 960, height: 800});
  await openGame(page, session.origin, {seed: 1, date: '2024-06-01'});
  await type(page, kOut + 'R{DOWN}{ENTER}B{DOWN}{DOWN}{ENTER}{DOWN}{DOWN}{DOWN}{ENTER}{ENTER}{F5}' +
                   '{RIGHT}{RIGHT}{RIGHT}{RIGHT}{RIGHT}{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}{SPACE}{SPACE}');
  await page.screenshot({path: 'docs/screenshots/browser.png'});

  const phone = await session.newPage();
  await phone.setViewport({width: 390, height: 844, hasTouch: true, isMobile: true});
  await openGame(phone, session.origin, {seed: 1, date: '2024-06-01'});
  await type(phone, kOut);
  await phone.screenshot({path: 'docs/screenshots/phone.png'});
  if (session.problems.length) throw new Error(session.problems.join('\n'));
} finally {
  await session.close();
}
