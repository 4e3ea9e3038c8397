// Runs the check program PROGRAM of FOLDER in headless Chromium (check.html?program=PROGRAM; it
// prints "passed NAME" and "FAILED NAME: why" lines and then "N passed, N failed") and prints what
// it printed; the status is 0 when every check passed. Usage: node page-check.js FOLDER PROGRAM
'use strict';
const {Chromium} = require('./Chromium.js');
const {serve} = require('./StaticServer.js');

(async () => {
  const [folder, program] = process.argv.slice(2);
  const server = await serve(folder);
  const browser = await Chromium.start();
  const console_ = [];
  let text = '';
  try {
    const url = 'http://127.0.0.1:' + server.address().port + '/check.html?program=' + program;
    const page = await browser.open(url, (t) => console_.push(t));
    const out = "document.getElementById('out').textContent";
    await page.until('/\\d+ passed, \\d+ failed/.test(' + out + ')', 30);
    text = await page.evaluate(out);
  } finally {
    await browser.close();
    server.close();
  }
  process.stdout.write(text);
  const verdict = /(\d+) passed, (\d+) failed/.exec(text);
  if (!verdict) console.error('no verdict from ' + program + '; its console said:\n' + console_.join('\n'));
  process.exit(verdict && verdict[2] === '0' ? 0 : 1);
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
