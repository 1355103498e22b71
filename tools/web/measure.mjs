// The browser build's figures for docs/performance.md: page load to the title's first frame,
// the bundle's compressed size, the CPU the browser spends while the game waits at the lake
// list and on the lake (the main loop), beside a blank page's, and the time from a key to the
// canvas' update.
//
//   node tools/web/measure.mjs [BUNDLE_DIR]     (default build-web; needs tests/web's npm ci)
//   node tools/web/measure.mjs --touch-idle [BUNDLE_DIR]
//       only the idle cost of the touch controls: the lake prompt with them shown (a phone's
//       screen, 390 x 844 with touch) against without (the desktop page), median of 5 each
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { openGame, settle, startBrowser, type } from '../../tests/web/browser.mjs';

const touchIdle = process.argv[2] === '--touch-idle';
const bundle = process.argv[touchIdle ? 3 : 2] ?? 'build-web';
const kBundleFiles = /\.(html|js|css|wasm|data|png|webmanifest)$/;
const kLoads = 7, kIdleSeconds = 30, kIdleRuns = 3, kKeyRounds = 4;
// A new browser, and a page just loaded (its code compiled again in the background), are
// busy for a while: the idle windows start after these.
const kBrowserSettleSeconds = 10, kPageSettleSeconds = 30;
const sleep = (seconds) => new Promise((done) => setTimeout(done, seconds * 1000));

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
const percentile = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil(p * sorted.length) - 1)];
};
const ms = (value) => `${value.toFixed(1)} ms`;

function bundleSize() {
  let raw = 0, compressed = 0;
  for (const name of readdirSync(bundle).filter((file) => kBundleFiles.test(file))) {
    const data = readFileSync(join(bundle, name));
    raw += statSync(join(bundle, name)).size;
    compressed += gzipSync(data, {level: 9}).length;
  }
  return {raw, compressed};
}

const fixed = (value) => value.toFixed(2);
const range = (values) => `${fixed(median(values))} (${fixed(Math.min(...values))} .. ${fixed(Math.max(...values))})`;

// Every process of the browser, its CPU time so far in seconds.
async function browserCpuSeconds(browser) {
  const cdp = await browser.target().createCDPSession();
  const {processInfo} = await cdp.send('SystemInfo.getProcessInfo');
  await cdp.detach();
  return processInfo.reduce((sum, process) => sum + process.cpuTime, 0);
}

// One idle window at the lake prompt, a page of its own: the whole browser's CPU, the game's
// frames and the page's style and layout work meanwhile.
async function idleRun(session, touch) {
  const page = await session.newPage();
  if (touch) await page.setViewport({width: 390, height: 844, hasTouch: true, isMobile: true});
  await openGame(page, session.origin, {seed: 3, date: '2024-06-01'});
  await type(page, '3{ENTER}0{ENTER}ANN{ENTER}N{ENTER}');
  await sleep(kPageSettleSeconds);
  const metrics = await page.createCDPSession();
  await metrics.send('Performance.enable');
  const work = async () => {
    const all = (await metrics.send('Performance.getMetrics')).metrics;
    const value = (name) => all.find((metric) => metric.name === name).value;
    return value('LayoutCount') + value('RecalcStyleCount');
  };
  const cpuStart = await browserCpuSeconds(session.browser);
  const workStart = await work();
  const presentsStart = await page.evaluate(() => window.finwater.stats.presents);
  await sleep(kIdleSeconds);
  const result = {
    cpu: 100 * ((await browserCpuSeconds(session.browser)) - cpuStart) / kIdleSeconds,
    frames: (await page.evaluate(() => window.finwater.stats.presents)) - presentsStart,
    styleAndLayout: (await work()) - workStart,
    shown: await page.evaluate(() => document.body.classList.contains('touch')),
  };
  await page.close();
  return result;
}

if (touchIdle) {
  const session = await startBrowser(bundle);
  try {
    await sleep(kBrowserSettleSeconds);
    const runs = {false: [], true: []};
    for (let i = 0; i < 5; ++i) {
      for (const touch of [false, true]) runs[touch].push(await idleRun(session, touch));
    }
    for (const touch of [false, true]) {
      const list = runs[touch];
      console.log(`idle at the lake prompt, ${touch ? 'touch controls shown' : 'desktop page'}: ` +
                  `median ${median(list.map((r) => r.cpu)).toFixed(2)} % of one core ` +
                  `(${list.map((r) => r.cpu.toFixed(2)).join(', ')}), ` +
                  `frames ${list.map((r) => r.frames).join(', ')}, ` +
                  `style and layout passes ${list.map((r) => r.styleAndLayout).join(', ')}, ` +
                  `controls shown ${list.every((r) => r.shown === touch)}`);
    }
  } finally {
    await session.close();
  }
  process.exit(0);
}

const session = await startBrowser(bundle);
try {
  const size = bundleSize();
  console.log(`bundle: ${(size.raw / 1024).toFixed(0)} KiB, ${(size.compressed / 1024).toFixed(0)} KiB with gzip -9`);

  // Idle: the whole browser's CPU over each window, first with a blank page alone in it, then
  // with the game alone, waiting at the lake list and then on the lake. The page counts the
  // timers that fire on its thread: each one wakes it.
  const idleWindows = async (measureOne) => {
    const runs = [];
    for (let run = 0; run < kIdleRuns; ++run) runs.push(await measureOne());
    return runs;
  };
  const browserPercent = async () => {
    const start = await browserCpuSeconds(session.browser);
    await sleep(kIdleSeconds);
    return 100 * ((await browserCpuSeconds(session.browser)) - start) / kIdleSeconds;
  };
  const blank = await session.newPage();
  await blank.goto('about:blank');
  await sleep(kBrowserSettleSeconds);
  const blankRuns = await idleWindows(browserPercent);
  console.log(`idle with a blank page, median of ${kIdleRuns} x ${kIdleSeconds} s (min .. max): ` +
              `${range(blankRuns)} % of one core`);
  await blank.close();
  const page = await session.newPage();
  await page.evaluateOnNewDocument(() => {
    window.keyTimes = [];
    window.addEventListener('keydown', (event) => window.keyTimes.push(event.timeStamp), true);
    window.timersFired = 0;
    const setTimer = window.setTimeout;
    window.setTimeout = (callback, ...rest) =>
        setTimer(() => { ++window.timersFired; callback(); }, ...rest);
  });
  await openGame(page, session.origin, {seed: 3, date: '2024-06-01'});
  await sleep(kPageSettleSeconds);
  const metrics = await page.createCDPSession();
  await metrics.send('Performance.enable');
  const taskSeconds = async () => (await metrics.send('Performance.getMetrics'))
                                      .metrics.find((metric) => metric.name === 'TaskDuration').value;
  const gameWindow = async () => {
    const taskStart = await taskSeconds();
    const [presentsBefore, timersBefore] =
        await page.evaluate(() => [window.finwater.stats.presents, window.timersFired]);
    const browser = await browserPercent();
    const pageTasks = 100 * ((await taskSeconds()) - taskStart) / kIdleSeconds;
    const [presents, timers] =
        await page.evaluate(() => [window.finwater.stats.presents, window.timersFired]);
    return {browser, pageTasks, frames: presents - presentsBefore,
            wakeups: (timers - timersBefore) / kIdleSeconds};
  };
  const reportGame = (where, runs) => {
    console.log(`idle ${where}, median of ${kIdleRuns} x ${kIdleSeconds} s (min .. max): ` +
                `${range(runs.map((run) => run.browser))} % of one core for the whole browser, ` +
                `${range(runs.map((run) => run.pageTasks))} % on the page's own thread, ` +
                `${fixed(median(runs.map((run) => run.wakeups)))} timers a second, ` +
                `${runs.reduce((sum, run) => sum + run.frames, 0)} frames`);
  };
  reportGame('at the lake list', await idleWindows(gameWindow));

  // On the lake: the main loop, polling for a key, no motor running (its hum is a tune).
  await type(page, '3{ENTER}0{ENTER}ANN{ENTER}N{ENTER}');
  await sleep(5);
  reportGame('on the lake', await idleWindows(gameWindow));
  await type(page, 'JO');  // the life jacket, and the outboard for the moves below

  // Key to canvas: from the key event to the page's next present, and to the next frame the
  // browser draws after it.
  await page.evaluate(() => {
    window.keyTimes = [];
    window.frameTimes = [];
    const original = Module.fwPage.present;
    Module.fwPage.present = (...args) => {
      original(...args);
      const presented = performance.now();
      requestAnimationFrame(() => window.frameTimes.push([presented, performance.now()]));
    };
  });
  for (let round = 0; round < kKeyRounds; ++round) {
    for (const key of ['x', 'x', 'x', 'c', 'c', 'd', 'd', 'a', 'a', 'e', 'e', 'w', 'w', 'w']) {
      await page.keyboard.press(key);
      await new Promise((done) => setTimeout(done, 150));
      await settle(page, 100);
    }
  }
  const {keys, frames} = await page.evaluate(() => ({keys: window.keyTimes, frames: window.frameTimes}));
  const toPresent = [], toFrame = [];
  for (const key of keys) {
    const next = frames.find(([presented]) => presented >= key);
    if (!next) continue;
    toPresent.push(next[0] - key);
    toFrame.push(next[1] - key);
  }
  console.log(`key to canvas update, ${toPresent.length} keys: median ${ms(median(toPresent))}, ` +
              `p95 ${ms(percentile(toPresent, 0.95))}, max ${ms(Math.max(...toPresent))}`);
  console.log(`key to the next frame drawn: median ${ms(median(toFrame))}, ` +
              `p95 ${ms(percentile(toFrame, 0.95))}`);
  // The first frame, counted from the start of the navigation, the bundle served locally.
  const firstFrames = [];
  for (let i = 0; i < kLoads; ++i) {
    const page = await session.newPage();
    await openGame(page, session.origin);
    firstFrames.push(await page.evaluate(() => window.finwater.stats.firstFrameMs));
    await page.close();
  }
  console.log(`load to first frame, median of ${kLoads}: ${ms(median(firstFrames))} ` +
              `(${ms(Math.min(...firstFrames))} .. ${ms(Math.max(...firstFrames))})`);

  if (session.problems.length) console.log('problems:', session.problems);
} finally {
  await session.close();
}
