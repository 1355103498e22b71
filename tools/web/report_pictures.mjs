// Takes the README's two pictures of fwlog's report, docs/screenshots/report-totals.png and
// report-lake.png: the report of the tests' made-up year of play, its top (the totals and
// the first charts) and its last lake's map.
//
//   node tools/web/report_pictures.mjs [BUILD_DIR]   (default build; needs tests/web's npm ci)
import { rmSync } from 'node:fs';
import { join, resolve } from 'node:path';

import { launchChromium, yearReport } from '../../tests/web/chromium.mjs';

const build = resolve(process.argv[2] ?? 'build');
const {work} = yearReport(join(build, 'play'), join(build, 'tests/fwlog/make_year_log'),
                          join(build, 'tools/fwlog/fwlog'));
const chromium = await launchChromium({width: 900, height: 1000});
try {
  const page = await chromium.browser.newPage();
  await page.goto(`file://${join(work, 'year.html')}`, {waitUntil: 'load'});
  await page.screenshot({path: 'docs/screenshots/report-totals.png',
                         clip: {x: 0, y: 0, width: 900, height: 900}});
  const maps = await page.$$('svg:has(image)');
  const box = await maps[maps.length - 1].boundingBox();
  await page.screenshot({path: 'docs/screenshots/report-lake.png',
                         clip: {x: box.x, y: box.y - 40, width: box.width, height: box.height + 70}});
} finally {
  await chromium.close();
  rmSync(work, {recursive: true, force: true});
}
