// The web page's size and speed in headless Chromium (Debian's, without a GPU: software GL):
// the bytes a first visit downloads over the wire (each file as scripts/serve-web.sh sends it to
// a browser that takes brotli, and the small files the service worker fetches once more); the
// time from the start of the page's load to its first main-menu frame (step 91, right after the
// logo's 1.5 s reveal), on this machine and over an emulated 20 Mbit/s link; and the frame times
// in the busiest level a new save reaches (level 1 of the first map in co-operative mode, both
// claws thrown far out over a full field).
//
// Usage: node page-bench.js CHROMIUM URL PAGE_DIR OUT_JSON   (see run-web-bench.sh)
'use strict';
const fs = require('fs');
const path = require('path');
const {chromium} = require('playwright-core');

const [chromiumPath, url, pageDir, outFile] = process.argv.slice(2);
const DESIGN = {width: 1136, height: 640};
const CHROMIUM_FLAGS = ['--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];
const FIRST_MENU_FRAME = 91;
const STARTS = 5;            // page loads timed for the first menu frame
const SLOW_LINK_STARTS = 2;  // the same over the slow link
const SLOW_LINK = {offline: false, latency: 40, downloadThroughput: 20e6 / 8,
  uploadThroughput: 5e6 / 8};
const MEASURED_SECONDS = 10;  // of the level, after the claws are out
const SLOW_FRAME_MS = 33;

// What the page itself fetches on a first visit (the address's own "./" is index.html).
const PAGE_LOADS = ['index.html', 'page.js', 'favicon.png', 'manifest.webmanifest',
  'service-worker.js', 'orevault.wasm', 'orevault.data', 'orevault.js'];

function servedBytes(name) {
  const file = path.join(pageDir, name === './' ? 'index.html' : name);
  for (const suffix of ['.br', '.gz', '']) {
    if (fs.existsSync(file + suffix)) return fs.statSync(file + suffix).size;
  }
  throw new Error(`no ${name} in ${pageDir}`);
}

function downloadSize() {
  const worker = fs.readFileSync(path.join(pageDir, 'service-worker.js'), 'utf8');
  const precached = JSON.parse(/const PAGE_FILES = (\[.*\]);/.exec(worker)[1]);
  const files = PAGE_LOADS.map((name) => ({name, bytes: fs.statSync(path.join(pageDir, name)).size,
    over_the_wire: servedBytes(name)}));
  const sum = (list, key) => list.reduce((total, file) => total + file[key], 0);
  const again = precached.reduce((total, name) => total + servedBytes(name), 0);
  return {files, bytes: sum(files, 'bytes'), service_worker_fetches_again: again,
    over_the_wire: sum(files, 'over_the_wire') + again};
}

async function waitForFrames(page, frames) {
  await page.waitForFunction(
      (count) => window.Module && Module.calledRun && Module._ovStepsRun() >= count, frames,
      {timeout: 120000, polling: 'raf'});
}

// Milliseconds from the navigation's start to the first menu frame, seen from the page, on a
// first visit; over the given link when one is given.
async function timeToMenu(browser, link) {
  const context = await browser.newContext({viewport: DESIGN});
  const page = await context.newPage();
  if (link) {
    const session = await context.newCDPSession(page);
    await session.send('Network.enable');
    await session.send('Network.emulateNetworkConditions', link);
  }
  await page.goto(url, {waitUntil: 'commit'});
  await waitForFrames(page, FIRST_MENU_FRAME);
  const ms = await page.evaluate(() => performance.now());
  await context.close();
  return ms;
}

async function tap(page, x, y) {
  const box = await page.locator('#canvas').boundingBox();
  await page.mouse.click(box.x + (x / DESIGN.width) * box.width,
      box.y + (1 - y / DESIGN.height) * box.height);
}

async function atGameTime(page, seconds) {
  await waitForFrames(page, Math.round(seconds * 60));
}

// Into level 1 in co-operative mode, through its teaching, both claws thrown; then the page's
// animation frames and the game's frames over the measured seconds.
async function levelFrames(browser) {
  const context = await browser.newContext({viewport: DESIGN});
  const page = await context.newPage();
  await page.goto(url);
  const steps = [[4.2, 820, 333], [5.0, 568, 291], [5.8, 568, 320], [6.6, 290, 95]];
  for (const [at, x, y] of steps) {
    await atGameTime(page, at);
    await tap(page, x, y);
  }
  for (let i = 0; i < 29; ++i) {
    await atGameTime(page, 8.6 + 0.25 * i);
    await tap(page, 568, 320);
  }
  await atGameTime(page, 17.0);
  await page.keyboard.down('s');
  await page.keyboard.down('Enter');
  await page.keyboard.up('s');
  await page.keyboard.up('Enter');
  const result = await page.evaluate((seconds) => new Promise((resolve) => {
    const stamps = [];
    const firstFrame = Module._ovFramesRun();
    const started = performance.now();
    function sample(now) {
      stamps.push(now);
      if (now - started < seconds * 1000) requestAnimationFrame(sample);
      else resolve({stamps, frames: Module._ovFramesRun() - firstFrame, ms: now - started});
    }
    requestAnimationFrame(sample);
  }), MEASURED_SECONDS);
  await page.locator('#canvas').screenshot({path: path.join(path.dirname(outFile), 'web-level.png')});
  await context.close();
  const intervals = result.stamps.slice(1).map((stamp, i) => stamp - result.stamps[i]);
  intervals.sort((a, b) => a - b);
  const at = (share) => intervals[Math.min(intervals.length - 1, Math.floor(share * intervals.length))];
  return {
    game_frames_per_second: (1000 * result.frames) / result.ms,
    animation_frame_median_ms: at(0.5),
    animation_frame_p99_ms: at(0.99),
    animation_frame_max_ms: intervals[intervals.length - 1],
    animation_frames_over_33ms: intervals.filter((ms) => ms > SLOW_FRAME_MS).length,
    animation_frames: intervals.length,
  };
}

async function main() {
  const browser = await chromium.launch({executablePath: chromiumPath, args: CHROMIUM_FLAGS});
  try {
    const starts = [];
    for (let i = 0; i < STARTS; ++i) starts.push(await timeToMenu(browser));
    starts.sort((a, b) => a - b);
    const slowStarts = [];
    for (let i = 0; i < SLOW_LINK_STARTS; ++i) slowStarts.push(await timeToMenu(browser, SLOW_LINK));
    const report = {
      download: downloadSize(),
      first_menu_frame_ms: {median: starts[Math.floor(STARTS / 2)], all: starts},
      first_menu_frame_over_20_mbit_ms: {link: SLOW_LINK, all: slowStarts},
      level: await levelFrames(browser),
      chromium: (await browser.version()),
      load_average: fs.readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' '),
    };
    fs.writeFileSync(outFile, JSON.stringify(report, null, 2) + '\n');
    console.log(JSON.stringify(report, null, 2));
  } finally {
    await browser.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
