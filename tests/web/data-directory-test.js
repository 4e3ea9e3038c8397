// The page's data directory in headless Chromium: what one visit stored (its copy to IndexedDB
// ended), the next visit of the same browser profile finds (after a reload, and in a new tab once
// the first has closed), the replaced file's previous content kept beside it; a second tab of the
// page while one is open is refused. Argument: the folder holding check.html and
// data-directory-check.js. Prints one line a check and "N passed, N failed".
'use strict';
const {Chromium} = require('./Chromium.js');
const {serve} = require('./StaticServer.js');

const output = "document.getElementById('out').textContent";

(async () => {
  const server = await serve(process.argv[2]);
  const url = 'http://127.0.0.1:' + server.address().port + '/check.html?program=data-directory-check';
  const browser = await Chromium.start();
  let passed = 0, failed = 0;
  const check = (name, ok, detail) => {
    console.log((ok ? 'passed ' : 'FAILED ') + name + (ok ? '' : ': ' + JSON.stringify(detail)));
    ok ? passed++ : failed++;
  };
  const shown = async (page) => {
    await page.until(output + ".includes('\\n')", 20);
    return await page.evaluate(output);
  };
  // A visit's data is kept once its copy to IndexedDB has ended; a page left before may lose what
  // it wrote last, as a program killed before its files reach the disk does.
  const stored = (page) => page.until('!SplurgeData.busy && !SplurgeData.dirty', 20);
  try {
    const page = await browser.open(url);
    let text = await shown(page);
    check('a first visit finds no data', text === 'visits 1 previous none\n', text);
    check('the visit\'s data is stored', await stored(page), 'still copying');
    await page.reload();
    text = await shown(page);
    check('a reload finds what the visit before stored', text === 'visits 2 previous 1\n', text);
    const second = await browser.open(url);
    text = await shown(second);
    check('a second tab is refused while the game is open', text.includes('already open in another tab') &&
      !text.includes('visits'), text);
    check('the reloaded visit\'s data is stored', await stored(page), 'still copying');
    await second.close();
    await page.close();
    const later = await browser.open(url);
    text = await shown(later);
    check('a new tab after the first closed finds the data', text === 'visits 3 previous 2\n', text);
  } finally {
    await browser.close();
    server.close();
  }
  console.log(passed + ' passed, ' + failed + ' failed');
  process.exit(failed === 0 ? 0 : 1);
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
