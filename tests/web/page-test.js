// The page in headless Chromium, played as a player plays it. Usage:
//   node page-test.js PAGE_FOLDER NATIVE_SPLURGE OUT_FOLDER
// 1. The page plays tests/web/page_desk.txt (?script=) to the same dump lines as the native
//    headless program, then "SCRIPT-END status 0".
// 2. A fresh browser shows the page on a phone-sized screen; the player's touches (the DevTools
//    protocol's real input events) change the language in the settings, start the desk and tap its
//    button, and a mouse click taps it once more, at the places the script's dumps gave. A
//    screenshot goes to OUT_FOLDER/page.png.
// 3. The page is hidden (another tab in front): the game pauses and saves, its data is copied to
//    IndexedDB; reloaded, it finds the language the player chose and the notes thrown
//    (page_settings.txt dumps them).
// Prints one line a check and "N passed, N failed".
'use strict';
const {execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {Chromium} = require('./Chromium.js');
const {serve} = require('./StaticServer.js');

const [pageFolder, native, outFolder] = process.argv.slice(2);
const width = 640, height = 360, clock = 1767225600;
const dumps = "document.getElementById('dumps').textContent";
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

let passed = 0, failed = 0;
const check = (name, ok, detail) => {
  console.log((ok ? 'passed ' : 'FAILED ') + name + (ok ? '' : ': ' + JSON.stringify(detail).slice(0, 3000)));
  ok ? passed++ : failed++;
};

// The dump lines of the native headless program playing `script` on a new data directory.
function nativeDumps(script) {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'splurge-page-test-'));
  try {
    return execFileSync(native, ['--headless', '--data-dir', data, '--clock', String(clock), '--size',
      width + 'x' + height, '--script', script], {env: {...process.env, SDL_AUDIODRIVER: 'dummy'}, encoding: 'utf8',
      stdio: ['ignore', 'pipe', 'ignore']});
  } finally {
    fs.rmSync(data, {recursive: true, force: true});
  }
}

// The page's dump lines once its script ended (SCRIPT-END), or what it had after `seconds`.
async function pageDumps(page, seconds) {
  await page.until(dumps + ".includes('SCRIPT-END')", seconds);
  return await page.evaluate(dumps);
}

// The middle of a control's box ([x, y, width, height] in window pixels from the top left).
function middle(box) {
  return {x: box[0] + box[2] / 2, y: box[1] + box[3] / 2};
}

async function touch(page, at) {
  const point = {x: at.x, y: at.y, id: 0, radiusX: 4, radiusY: 4, force: 1};
  await page.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [point]});
  await sleep(80);
  await page.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await sleep(250);
}

async function click(page, at) {
  const event = {x: at.x, y: at.y, button: 'left', clickCount: 1};
  await page.send('Input.dispatchMouseEvent', {type: 'mouseMoved', x: at.x, y: at.y});
  await page.send('Input.dispatchMouseEvent', {type: 'mousePressed', ...event});
  await sleep(80);
  await page.send('Input.dispatchMouseEvent', {type: 'mouseReleased', ...event});
  await sleep(250);
}

(async () => {
  const scripts = path.join(__dirname);
  const server = await serve(pageFolder, {'/tests/': scripts});
  const site = 'http://127.0.0.1:' + server.address().port + '/';
  const options = '&size=' + width + 'x' + height + '&clock=' + clock;
  let targets = [];
  const log = [];
  try {
    // 1. The script, as the native program plays it.
    const expected = nativeDumps(path.join(scripts, 'page_desk.txt'));
    let browser = await Chromium.start();
    try {
      const page = await browser.open(site + '?script=/tests/page_desk.txt' + options, (t) => log.push(t));
      const got = await pageDumps(page, 600);
      check('the page plays the script to the native program\'s dump lines', got === expected + 'SCRIPT-END status 0\n',
        {got, expected});
      targets = expected.trim().split('\n').map((line) => JSON.parse(line).targets);
    } finally {
      await browser.close();
    }
    const [selection, settings, title, desk] = targets;

    // 2. The player's run, on a new profile (nothing stored).
    browser = await Chromium.start();
    try {
      const page = await browser.open(site, (t) => log.push(t));
      const started = await page.until("document.getElementById('status').style.display === 'none'", 120);
      check('the page starts the game', started, log.slice(-20));
      const canvas = "[Module.canvas.width, Module.canvas.height].join('x')";
      const fills = await page.evaluate(canvas + " === [innerWidth, innerHeight].join('x')");
      check('the canvas fills the page', fills, await page.evaluate(canvas));
      // Turned to portrait and back to landscape, a phone's screen: the canvas follows each.
      await page.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
      for (const [w, h] of [[height, width], [width, height]]) {
        await page.send('Emulation.setDeviceMetricsOverride', {width: w, height: h, deviceScaleFactor: 1, mobile: true});
        const followed = await page.until(canvas + " === '" + w + 'x' + h + "'", 20);
        check('the canvas follows the screen turned to ' + w + 'x' + h, followed, await page.evaluate(canvas));
      }
      await sleep(3500);
      await touch(page, middle(selection.ModeSettings));
      await sleep(800);
      await touch(page, middle(settings.SettingsLanguage));
      await touch(page, middle(settings.SettingsClose));
      await sleep(800);
      await touch(page, middle(selection.ModeScatter));
      await sleep(1000);
      await touch(page, middle(title.TitleStart));
      await sleep(1000);
      for (let i = 0; i < 4; ++i) await touch(page, middle(desk.button));
      await click(page, middle(desk.button));
      await sleep(1500);
      fs.mkdirSync(outFolder, {recursive: true});
      const shot = path.join(outFolder, 'page.png');
      await page.screenshot(shot);
      const png = fs.readFileSync(shot);
      check('the screenshot is a picture of the page', png.length > 10000 && png.readUInt32BE(16) === width &&
        png.readUInt32BE(20) === height, png.length);

      // 3. Hidden behind another tab, the page saves and its data reaches IndexedDB; reloaded, it
      // finds the player's language.
      const other = await browser.open('about:blank');
      await page.until("document.visibilityState === 'hidden'", 10);
      const stored = await page.until('!SplurgeData.busy && !SplurgeData.dirty', 30);
      check('the hidden page\'s data is stored', stored, 'still copying');
      await other.close();
      await page.navigate(site + '?script=/tests/page_settings.txt');
      const after = await pageDumps(page, 120);
      const first = after.split('\n')[0];
      let found = {};
      try { found = JSON.parse(first); } catch (e) { /* checked below */ }
      const ended = after.endsWith('SCRIPT-END status 0\n');
      check('a reload finds the language the player chose', ended && found.settings && found.settings.language === 'en',
        after.slice(0, 400));
      // Four touches and a click on the button: five notes thrown, counted when the page was hidden.
      check('a reload finds the notes the player threw', ended && found.statistics &&
        found.statistics.notesThrown === 5, found.statistics);
    } finally {
      await browser.close();
    }
  } finally {
    server.close();
  }
  if (failed) console.error('the pages\' console said:\n' + log.slice(-60).join('\n'));
  console.log(passed + ' passed, ' + failed + ' failed');
  process.exit(failed === 0 ? 0 : 1);
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
