// A player in headless Chromium: taps, touches and keys at the layouts' positions (design points
// from the lower left, as the desktop walk aims them), at moments of game time read from the
// page. Every screenshot must show a drawn screen that differs from the one before; any console
// error or uncaught exception fails the run (but for the one a scenario expects).
//
// Usage: node browser-walk.js CHROMIUM URL SCENARIO SHOTS_DIR   (a name of SCENARIOS below)
'use strict';
const fs = require('fs');
const path = require('path');
const {chromium} = require('playwright-core');
const {decodePng} = require('./png');

const [chromiumPath, url, scenario, shotsDir] = process.argv.slice(2);
const DESIGN = {width: 1136, height: 640};
const FRAMES_PER_SECOND = 60;
// The flags Chromium needs on a machine without a network or a GPU.
const CHROMIUM_FLAGS = ['--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];
// Generous: the suites run beside this one and Chromium draws without a GPU.
const WAIT_LIMIT_MS = 180000;

const NOTICE_LOG = /progress cannot be saved/;
// Beside the text of the notice in its bubble, low in the middle of the screen; and in its badge
// at the top centre, left of the mark.
const NOTICE_AREA = {left: 300, top: 528, right: 330, bottom: 548};
const BADGE_AREA = {left: 556, top: 16, right: 564, bottom: 32};
// The share of a screen's grid points that changes when the player moves to another screen, and
// when something moves on one screen (the claw, a count going up).
const SCREEN_CHANGE = 0.02;
const DETAIL_CHANGE = 0.005;
// Where the item panel shows how many of the prop the player has, and the gold (design pixels
// from the top left of the picture).
const COUNT_AREA = {left: 410, top: 285, right: 470, bottom: 330};
const GOLD_AREA = {left: 0, top: 0, right: 1136, bottom: 60};
const SCENARIOS = {
  walk, 'refused-storage': refusedStorage, 'hidden-tab': hiddenTab, options,
  'offline-reload': offlineReload, 'second-tab': secondTab, 'slow-display': slowDisplay,
  'missing-file': missingFile, 'failing-save': failingSave, 'level-link': levelLink,
};
// What a scenario asks of the browser before the page loads, beside the defaults.
const CONTEXT_OPTIONS = {
  // The service worker would fetch the page's files past the routes the scenario sets.
  'missing-file': {serviceWorkers: 'block'},
};
const INIT_SCRIPTS = {
  'refused-storage': refuseStorage,
  'slow-display': animationFramesAt44Hz,
  'failing-save': storageThatFailsOnRequest,
};
// A workshop level of eight items on the first map, as a friend's link carries it.
const LINK_CODE = 'AQACWAgMlePAMomPAMruPAMHCfQMKKfQNtSfQzImvh-AAlhbrjo1';
// Where the page keeps the settings store in the browser: IndexedDB's file system, by path.
const SAVES_DATABASE = '/saves';
const STORE_FILE = '/saves/settings.store';
const OPTIONS_FILE = '/saves/options.txt';
// The caption of the menu's play button, clear of its twinkling stars.
const PLAY_CAPTION = {left: 770, top: 285, right: 910, bottom: 330};

class Player {
  constructor(page) {
    this.page = page;
    this.shots = [];
  }

  // Waits until the game has run this many seconds of game time since the page loaded.
  async at(seconds) {
    await this.page.waitForFunction(
        (frames) => window.Module && Module.calledRun && Module._ovStepsRun() >= frames,
        Math.round(seconds * FRAMES_PER_SECOND), {timeout: WAIT_LIMIT_MS, polling: 20});
  }

  async point(x, y) {
    const box = await this.page.locator('#canvas').boundingBox();
    return {x: box.x + (x / DESIGN.width) * box.width,
            y: box.y + (1 - y / DESIGN.height) * box.height};
  }

  async tap(seconds, x, y) {
    await this.at(seconds);
    const at = await this.point(x, y);
    await this.page.mouse.click(at.x, at.y);
  }

  async touch(seconds, x, y) {
    await this.at(seconds);
    const at = await this.point(x, y);
    await this.page.touchscreen.tap(at.x, at.y);
  }

  async key(seconds, name) {
    await this.at(seconds);
    await this.page.keyboard.press(name);
  }

  // Photographs the canvas and checks it shows a drawn screen, changed since the last shot (by
  // at least the given share of its grid points: a claw that moved changes little).
  async shot(seconds, name, leastChange = SCREEN_CHANGE) {
    await this.at(seconds);
    const file = path.join(shotsDir, `${String(this.shots.length + 1).padStart(2, '0')}_${name}.png`);
    const picture = decodePng(await this.page.locator('#canvas').screenshot({path: file}));
    expectDrawn(picture, name);
    const previous = this.shots[this.shots.length - 1];
    if (previous) {
      expect(differingShare(previous.picture, picture) > leastChange,
          `${name} looks the same as ${previous.name}`);
    }
    this.shots.push({name, picture});
    return picture;
  }
}

const failures = [];
function expect(condition, message) {
  if (!condition) failures.push(message);
}

// The colours of a coarse grid of the picture, with how often each is seen.
function gridColours(picture) {
  const colours = new Map();
  for (let y = 0; y < picture.height; y += 16) {
    for (let x = 0; x < picture.width; x += 16) {
      const colour = picture.rgba.readUInt32BE((y * picture.width + x) * 4);
      colours.set(colour, (colours.get(colour) || 0) + 1);
    }
  }
  return colours;
}

function expectDrawn(picture, name) {
  const colours = gridColours(picture);
  const points = [...colours.values()].reduce((a, b) => a + b, 0);
  const commonest = Math.max(...colours.values());
  expect(colours.size >= 40, `${name} draws next to nothing (${colours.size} colours)`);
  expect(commonest < points * 0.6, `${name} is mostly one colour`);
}

// The share of points whose colour differs between two pictures of one size: of a coarse grid
// over all of them, or of every pixel of an area.
function differingShare(a, b, area = {left: 0, top: 0, right: a.width, bottom: a.height}, step = 16) {
  if (a.width !== b.width || a.height !== b.height) return 1;
  let differing = 0, points = 0;
  for (let y = area.top; y < area.bottom; y += step) {
    for (let x = area.left; x < area.right; x += step, ++points) {
      const at = (y * a.width + x) * 4;
      differing += a.rgba.readUInt32BE(at) !== b.rgba.readUInt32BE(at) ? 1 : 0;
    }
  }
  return points ? differing / points : 0;
}

// The areas of the item panel that show what the player owns: as after buying, not as before.
function expectOwnedAsBought(beforeBuying, bought, afterReload) {
  for (const [what, area] of [['count', COUNT_AREA], ['gold', GOLD_AREA]]) {
    const fromBought = differingShare(bought, afterReload, area, 1);
    const fromBefore = differingShare(beforeBuying, afterReload, area, 1);
    expect(fromBought < 0.01 && fromBefore > fromBought,
        `after the reload the item panel's ${what} is not the one after buying ` +
        `(differs ${fromBought.toFixed(3)} from it, ${fromBefore.toFixed(3)} from before buying)`);
  }
}

// The first visit: into level 1 of the first map and back, then a prop bought in the store,
// which must still be there after the page is reloaded.
async function walk(player) {
  await player.shot(4.0, 'menu');
  await player.tap(4.2, 820, 333);  // play
  await player.shot(4.8, 'mode');
  await player.tap(5.0, 224, 291);  // single player
  await player.shot(5.6, 'map');
  await player.tap(5.8, 568, 320);  // the first map's card
  await player.shot(6.4, 'levels');
  await player.tap(6.6, 290, 95);  // level 1
  await player.shot(7.4, 'level_start');
  for (let tap = 0; tap < 29; ++tap) await player.tap(8.6 + 0.25 * tap, 568, 320);  // the teaching
  await player.shot(16.6, 'level');
  await player.touch(16.8, 568, 320);  // drops the claw
  // Game time keeps real time on a loaded machine too, so a touch may land late, or the claw be
  // out already from the teaching's last tap: the claw moved is all this shot can ask.
  await player.shot(17.6, 'claw_out', 0);
  await player.key(17.8, 'Escape');
  await player.shot(18.6, 'pause');
  await player.tap(18.8, 568, 174);  // back to the main menu
  await player.shot(21.6, 'menu_from_level');
  await player.tap(21.8, 887, 208);  // store
  await player.shot(22.4, 'store');
  await player.tap(22.6, 280, 140);  // the strength potion's tile
  // A panel's opening takes its time; a tap under load may land late, so shots wait longer.
  const beforeBuying = await player.shot(24.3, 'item_panel');
  await player.tap(24.5, 416, 97);  // buy one
  const bought = await player.shot(26.0, 'bought', DETAIL_CHANGE);
  await player.key(26.2, 'Escape');
  await player.shot(27.0, 'store_after_buying');

  await player.page.reload();
  await player.shot(4.0, 'menu_after_reload');
  await player.tap(4.2, 887, 208);
  await player.shot(4.8, 'store_after_reload');
  await player.tap(5.0, 280, 140);
  const afterReload = await player.shot(6.7, 'item_panel_after_reload');
  expectOwnedAsBought(beforeBuying, bought, afterReload);
}

// A browser keeping no data for the page (private mode): the notice, and the game goes on.
async function refusedStorage(player, consoleErrors) {
  const menu = await player.shot(2.0, 'menu_with_notice');
  expect(isDark(menu, NOTICE_AREA), 'no notice on the menu that progress cannot be saved');
  await player.tap(4.2, 820, 333);  // play
  await player.shot(4.8, 'mode_without_storage');
  const notices = consoleErrors.filter((line) => NOTICE_LOG.test(line));
  expect(notices.length === 1, `expected one report that progress cannot be saved, saw ${notices.length}`);
  return notices;
}

// A browser keeping no data for the page (private mode).
function refuseStorage() {
  Object.defineProperty(window, 'indexedDB', {
    get() { throw new DOMException('storage is off in this window', 'SecurityError'); },
  });
}

// Whether an area is mostly the dark bubble of a notice.
function isDark(picture, area) {
  let dark = 0, points = 0;
  for (let y = area.top; y < area.bottom; ++y) {
    for (let x = area.left; x < area.right; ++x, ++points) {
      const at = (y * picture.width + x) * 4;
      dark += Math.max(picture.rgba[at], picture.rgba[at + 1], picture.rgba[at + 2]) < 70 ? 1 : 0;
    }
  }
  return dark > points * 0.4;
}

// A tab put in the background: the game stops and saves to the browser's storage at once, and
// goes on when the tab is shown again.
async function hiddenTab(player) {
  await player.shot(4.0, 'menu');
  const savedBefore = await storeSavedAt(player.page);
  await setTabHidden(player.page, true);
  const framesHidden = await framesRun(player.page);
  await player.page.waitForTimeout(1000);
  expect(await framesRun(player.page) === framesHidden, 'the game ran on in a hidden tab');
  const savedHidden = await storeSavedAt(player.page);
  expect(savedHidden > savedBefore, 'hiding the tab did not save to the browser\'s storage');
  await setTabHidden(player.page, false);
  await player.page.waitForTimeout(500);
  expect(await framesRun(player.page) > framesHidden, 'the game did not go on in the shown tab');
}

// The options panel in the browser: a language switched live and the music one step quieter,
// both still chosen after a reload.
async function options(player) {
  const menu = await player.shot(4.0, 'menu');
  await player.tap(4.2, 1073, 576);  // the gear
  await player.shot(5.2, 'options');
  await player.tap(5.4, 860, 473);  // the next language: French
  await player.shot(7.0, 'options_fr');
  await player.tap(7.2, 551, 410);  // the music one step down
  await player.key(7.6, 'Escape');
  const switched = await player.shot(8.8, 'menu_fr');
  expect(differingShare(menu, switched, PLAY_CAPTION, 1) > 0.15,
      'the menu still reads as before the language was switched');
  const file = await savedFile(player.page, OPTIONS_FILE);
  expect(/^language fr$/m.test(file) && /^music-volume 90$/m.test(file),
      `the browser's storage does not hold the options chosen:\n${file}`);

  await player.page.reload();
  // The same menu as before the reload, so no change is asked of this shot.
  const reloaded = await player.shot(4.0, 'menu_after_reload', -1);
  expect(differingShare(switched, reloaded, PLAY_CAPTION, 1) < 0.03,
      'after the reload the menu is not in the language chosen');
}

// The text of a file the page keeps in the browser's storage (empty when there is none).
async function savedFile(page, file) {
  return page.evaluate(([database, name]) => new Promise((resolve, reject) => {
    const opening = indexedDB.open(database);
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const db = opening.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) return resolve('');
      const reading = db.transaction('FILE_DATA').objectStore('FILE_DATA').get(name);
      reading.onsuccess = () => resolve(
          reading.result ? new TextDecoder().decode(reading.result.contents) : '');
      reading.onerror = () => reject(reading.error);
    };
  }), [SAVES_DATABASE, file]);
}

// A link with a level code, opened in a fresh page: that level plays at once.
async function levelLink(player) {
  await player.shot(4.0, 'linked_level');
  const playing = await player.page.evaluate(() => Module._ovLevelInPlayChecksum() >>> 0);
  expect(playing === crc32(LINK_CODE),
      `the page plays another level than the link's (checksum ${playing}, not ${crc32(LINK_CODE)})`);
}

// CRC-32 of the text's bytes (ASCII), as the game computes it.
function crc32(text) {
  let crc = 0xffffffff;
  for (const byte of Buffer.from(text, 'ascii')) {
    crc ^= byte;
    for (let bit = 0; bit < 8; ++bit) crc = (crc >>> 1) ^ (0xedb88320 & -(crc & 1));
  }
  return (crc ^ 0xffffffff) >>> 0;
}

async function framesRun(page) {
  return page.evaluate(() => Module._ovFramesRun());
}

async function stepsRun(page) {
  return page.evaluate(() => (window.Module && Module.calledRun ? Module._ovStepsRun() : 0));
}

// The page's own panel (a file that could not be loaded, the game open elsewhere): its text, or
// null while it is hidden.
async function pageProblem(page) {
  return page.evaluate(() => {
    const panel = document.getElementById('problem');
    return panel && !panel.hidden ? panel.querySelector('.text').textContent : null;
  });
}

async function waitForProblem(page, pattern, what) {
  try {
    await page.waitForFunction((source) => {
      const panel = document.getElementById('problem');
      return !panel.hidden && new RegExp(source).test(panel.textContent);
    }, pattern.source, {timeout: WAIT_LIMIT_MS});
  } catch (error) {
    failures.push(`${what}: the page shows "${await pageProblem(page)}"`);
    return false;
  }
  return true;
}

// A second visit with the network gone: the page and the game come from the service worker.
async function offlineReload(player, consoleErrors) {
  await player.shot(4.0, 'menu_online');
  await player.page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    while (!navigator.serviceWorker.controller) await new Promise((done) => setTimeout(done, 50));
  });
  await player.page.context().setOffline(true);
  await player.page.reload();
  await new Player(player.page).shot(4.0, 'menu_offline');
  const reached = await player.page.evaluate(
      () => fetch('no-such-file.png').then(() => true, () => false));
  expect(!reached, 'the network was still there');
  return consoleErrors.filter((line) => /Failed to load resource: net::ERR_/.test(line));
}

// A second tab of the page waits and offers to take over; taking over stops the first tab's
// game, which then saves no more, and the second one plays.
async function secondTab(player) {
  await player.shot(4.0, 'menu_first_tab');
  const second = await player.page.context().newPage();
  await second.goto(url);
  if (!await waitForProblem(second, /open in another tab/, 'the second tab')) return;
  await second.waitForTimeout(500);
  expect(await stepsRun(second) === 0, 'the second tab started the game beside the first');

  await second.click('#problem button');
  if (!await waitForProblem(player.page, /played in another tab/, 'the first tab')) return;
  const stoppedAt = await stepsRun(player.page);
  await player.page.evaluate(countStorageWrites);
  await new Player(second).shot(4.0, 'menu_second_tab');
  await setTabHidden(player.page, true);
  await setTabHidden(player.page, false);
  await player.page.waitForTimeout(500);
  expect(await stepsRun(player.page) === stoppedAt, 'the first tab played on');
  expect(await player.page.evaluate(() => window.ovStorageWrites) === 0,
      'the first tab wrote to the browser\'s storage after it gave the game up');
}

// Counts this tab's writes to the browser's storage from now on, in window.ovStorageWrites.
function countStorageWrites() {
  window.ovStorageWrites = 0;
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function (...args) {
    ++window.ovStorageWrites;
    return put.apply(this, args);
  };
}

// Animation frames 44 times a second, as a phone's slow screen hands them out.
function animationFramesAt44Hz() {
  const interval = 1000 / 44;
  let due = performance.now();
  window.requestAnimationFrame = (callback) => {
    due = Math.max(due + interval, performance.now());
    return setTimeout(() => callback(performance.now()), due - performance.now());
  };
  window.cancelAnimationFrame = (id) => clearTimeout(id);
}

// On a 44 Hz display the game's clock keeps the wall clock's pace.
async function slowDisplay(player) {
  await player.shot(4.0, 'menu');
  const sample = () => player.page.evaluate(
      () => ({ms: performance.now(), steps: Module._ovStepsRun(), frames: Module._ovFramesRun()}));
  const start = await sample();
  await player.page.waitForTimeout(5000);
  const end = await sample();
  const seconds = (end.ms - start.ms) / 1000;
  const gameSeconds = (end.steps - start.steps) / FRAMES_PER_SECOND;
  const framesPerSecond = (end.frames - start.frames) / seconds;
  expect(framesPerSecond < 46, `the display was not slow: ${framesPerSecond.toFixed(1)} frames a second`);
  expect(gameSeconds > 0.9 * seconds && gameSeconds < 1.1 * seconds,
      `${gameSeconds.toFixed(2)} s of game in ${seconds.toFixed(2)} s at ${framesPerSecond.toFixed(1)} frames a second`);
}

// A missing and a damaged resource file each say so on the page; its button reloads the page,
// which then plays once the file is whole again.
async function missingFile(player, consoleErrors) {
  const page = player.page;
  const cases = [
    {what: 'missing', answer: {status: 404, body: 'not here'}, told: /orevault\.data could not be loaded/},
    {what: 'damaged', answer: {status: 200, body: 'cut short'}, told: /orevault\.data is damaged/},
  ];
  for (const {what, answer, told} of cases) {
    await page.route('**/orevault.data', (route) => route.fulfill(answer));
    await page.reload();
    await waitForProblem(page, told, `a ${what} orevault.data`);
    await page.unroute('**/orevault.data');
  }
  await page.click('#problem button');
  await player.shot(4.0, 'menu_after_reload');
  return consoleErrors.filter((line) => /404/.test(line));
}

// Tells the page its tab was hidden or shown, as the browser does when the player switches tabs.
async function setTabHidden(page, hidden) {
  await page.evaluate((isHidden) => {
    Object.defineProperty(document, 'hidden', {value: isHidden, configurable: true});
    Object.defineProperty(document, 'visibilityState',
        {value: isHidden ? 'hidden' : 'visible', configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// When the settings store was last written to the browser's storage (0 when never).
async function storeSavedAt(page) {
  return page.evaluate(([database, file]) => new Promise((resolve, reject) => {
    const opening = indexedDB.open(database);
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const db = opening.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) return resolve(0);
      const reading = db.transaction('FILE_DATA').objectStore('FILE_DATA').get(file);
      reading.onsuccess = () => resolve(reading.result ? Number(reading.result.timestamp) : 0);
      reading.onerror = () => reject(reading.error);
    };
  }), [SAVES_DATABASE, STORE_FILE]);
}

// Lets the test make the browser's storage refuse every write from a moment on (a full disk).
function storageThatFailsOnRequest() {
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function (...args) {
    if (window.ovRefuseWrites) throw new DOMException('the disk is full', 'QuotaExceededError');
    return put.apply(this, args);
  };
}

// Saves refused after a good start are told at once, and until a save is kept again.
async function failingSave(player, consoleErrors) {
  await player.shot(4.0, 'menu');
  await player.tap(4.2, 887, 208);  // store
  await player.shot(4.8, 'store');
  await player.tap(5.0, 280, 140);  // the strength potion's tile
  await player.shot(6.7, 'item_panel');
  await player.page.evaluate(() => { window.ovRefuseWrites = true; });
  await player.tap(6.9, 416, 97);  // buy one: a save the browser refuses
  const refused = await player.shot(7.9, 'bought_save_refused', DETAIL_CHANGE);
  expect(isDark(refused, NOTICE_AREA), 'no notice at once that the save was refused');
  // The sentence stays 4 s and then gives way to the badge; a tap under load may land late.
  const read = await player.shot(15.0, 'still_refused', DETAIL_CHANGE);
  expect(isDark(read, BADGE_AREA), 'no badge once the notice was read');
  await player.page.evaluate(() => { window.ovRefuseWrites = false; });
  await player.tap(15.2, 416, 97);  // buy another: kept
  const kept = await player.shot(16.2, 'bought_save_kept', DETAIL_CHANGE);
  expect(differingShare(read, kept, BADGE_AREA, 1) > 0.5 && !isDark(kept, NOTICE_AREA),
      'the notice stayed after a save was kept');
  return consoleErrors.filter((line) => NOTICE_LOG.test(line));
}

async function main() {
  const run = SCENARIOS[scenario];
  if (!run) throw new Error(`no scenario ${scenario}`);
  fs.mkdirSync(shotsDir, {recursive: true});
  const browser = await chromium.launch({executablePath: chromiumPath, args: CHROMIUM_FLAGS});
  try {
    const context = await browser.newContext(
        {viewport: DESIGN, deviceScaleFactor: 1, hasTouch: true, ...CONTEXT_OPTIONS[scenario]});
    if (INIT_SCRIPTS[scenario]) await context.addInitScript(INIT_SCRIPTS[scenario]);
    const page = await context.newPage();
    const consoleErrors = [];
    page.on('console', (message) => {
      if (message.type() === 'error') consoleErrors.push(message.text());
    });
    page.on('pageerror', (error) => consoleErrors.push(`uncaught: ${error.message}`));
    await page.goto(scenario === 'level-link' ? `${url}?level=${LINK_CODE}` : url);
    const expected = (await run(new Player(page), consoleErrors)) || [];
    for (const line of consoleErrors) {
      if (!expected.includes(line)) failures.push(`console: ${line}`);
    }
  } finally {
    await browser.close();
  }
  if (failures.length) {
    console.error(`${scenario}: ${failures.length} failure(s):\n  ${failures.join('\n  ')}`);
    process.exit(1);
  }
  console.log(`${scenario}: passed; screenshots in ${shotsDir}`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
