// The page's timings in headless Chromium, each run on a new browser profile (nothing cached,
// nothing stored), at 640x360:
// - start-up: from the navigation to the first frame (a script of one frame and a dump, whose line
//   appears once the frame has run), RUNS times;
// - the desk's frame time with 2,000 notes (desk_2000.txt): the wall time between its two dumps,
//   300 frames apart, each frame the game's update and its drawing on WebGL 2.
// Usage: node page-timing.js PAGE_FOLDER [RUNS]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {Chromium} = require('../../tests/web/Chromium.js');
const {serve} = require('../../tests/web/StaticServer.js');

const dumps = "(document.getElementById('dumps') ? document.getElementById('dumps').textContent : '')";

// Milliseconds from the navigation to `script`'s dump line number `lines` (1 for the first).
async function untilDumps(site, script, lines, seconds) {
  const browser = await Chromium.start();
  try {
    const page = await browser.open('about:blank');
    const start = Date.now();
    await page.send('Page.navigate', {url: site + '?script=/bench/' + script + '&size=640x360'});
    const at = [];
    for (let n = 1; n <= lines; ++n) {
      if (!await page.until(dumps + ".split('\\n').filter((l) => l.startsWith('{')).length >= " + n, seconds))
        throw new Error(script + ': no dump line ' + n + ' within ' + seconds + ' s');
      at.push(Date.now() - start);
    }
    return at;
  } finally {
    await browser.close();
  }
}

(async () => {
  const [folder, runs = '3'] = process.argv.slice(2);
  const scripts = fs.mkdtempSync(path.join(os.tmpdir(), 'splurge-timing-'));
  fs.writeFileSync(path.join(scripts, 'first-frame.txt'), 'frames 1\ndump\n');
  fs.copyFileSync(path.join(__dirname, 'desk_2000.txt'), path.join(scripts, 'desk_2000.txt'));
  const server = await serve(folder, {'/bench/': scripts});
  const site = 'http://127.0.0.1:' + server.address().port + '/';
  try {
    const times = [];
    for (let i = 0; i < Number(runs); ++i) times.push((await untilDumps(site, 'first-frame.txt', 1, 120))[0]);
    times.sort((a, b) => a - b);
    console.log('first frame after ' + times.join(', ') + ' ms (median ' + times[Math.floor(times.length / 2)] + ' ms)');
    const [piled, after] = await untilDumps(site, 'desk_2000.txt', 2, 1800);
    console.log('desk with 2,000 notes: ' + ((after - piled) / 300).toFixed(1) + ' ms a frame (300 frames in ' +
      (after - piled) + ' ms; piled after ' + (piled / 1000).toFixed(0) + ' s)');
  } finally {
    server.close();
    fs.rmSync(scripts, {recursive: true, force: true});
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
