// Takes the README's picture of the game in a browser, docs/screenshots/browser.png: the
// page in Chromium, a cast out on Cypress Hollow Lake.
//
//   node tools/web/screenshot.mjs [BUNDLE_DIR]     (default build-web; needs tests/web's npm ci)
import { openGame, startBrowser, type } from '../../tests/web/browser.mjs';

const bundle = process.argv[2] ?? 'build-web';
const session = await startBrowser(bundle);
try {
  const page = await session.newPage();
  await page.setViewport({width: 960, height: 800});
  await openGame(page, session.origin, {seed: 1, date: '2024-06-01'});
  await type(page, '3{ENTER}0{ENTER}Pat Morgan{ENTER}n{ENTER}JGOxxxccccddddO' +
                   'R{DOWN}{ENTER}B{DOWN}{DOWN}{ENTER}{DOWN}{DOWN}{DOWN}{ENTER}{ENTER}{F5}' +
                   '{RIGHT}{RIGHT}{RIGHT}{RIGHT}{RIGHT}{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}{SPACE}{SPACE}');
  await page.screenshot({path: 'docs/screenshots/browser.png'});
  if (session.problems.length) throw new Error(session.problems.join('\n'));
} finally {
  await session.close();
}
