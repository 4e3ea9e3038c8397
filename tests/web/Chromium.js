// Drives Debian's headless Chromium over the DevTools protocol on a pipe (no packages beyond
// Node.js): pages opened in one profile, scripts evaluated in them, screenshots.
'use strict';
const {spawn} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

class Chromium {
  // Starts the browser on a new profile folder (removed by close()).
  static async start(executable = process.env.SPLURGE_CHROMIUM || 'chromium') {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'splurge-chromium-'));
    const args = ['--headless=new', '--remote-debugging-pipe', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      '--user-data-dir=' + profile, 'about:blank'];
    // Chromium will not start as root with its sandbox on; the game's users are not root.
    if (process.getuid && process.getuid() === 0) args.unshift('--no-sandbox');
    const child = spawn(executable, args, {stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe']});
    const browser = new Chromium(child, profile);
    await browser.send('Target.setDiscoverTargets', {discover: true});
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = [];
    this.stderr = '';
    child.stderr.on('data', (d) => { this.stderr = (this.stderr + d).slice(-20000); });
    let buffer = '';
    child.stdio[4].on('data', (chunk) => {
      buffer += chunk;
      let end;
      while ((end = buffer.indexOf('\0')) >= 0) {
        const message = JSON.parse(buffer.slice(0, end));
        buffer = buffer.slice(end + 1);
        if (message.id && this.waiting.has(message.id)) {
          const {resolve, reject} = this.waiting.get(message.id);
          this.waiting.delete(message.id);
          if (message.error) reject(new Error(JSON.stringify(message.error))); else resolve(message.result);
        } else {
          this.listeners.forEach((l) => l(message));
        }
      }
    });
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = {id, method, params};
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, {resolve, reject});
      this.child.stdio[3].write(JSON.stringify(message) + '\0');
    });
  }

  // A new tab at `url`, once its page has loaded; `onConsole(text)` gets its console lines.
  async open(url, onConsole = () => {}) {
    const {targetId} = await this.send('Target.createTarget', {url: 'about:blank'});
    const {sessionId} = await this.send('Target.attachToTarget', {targetId, flatten: true});
    const page = new Page(this, targetId, sessionId);
    this.listeners.push((m) => {
      if (m.sessionId !== sessionId) return;
      if (m.method === 'Runtime.consoleAPICalled')
        onConsole(m.params.args.map((a) => a.value !== undefined ? a.value : a.description).join(' '));
      if (m.method === 'Runtime.exceptionThrown') onConsole('exception ' + m.params.exceptionDetails.text + ' ' +
        (m.params.exceptionDetails.exception ? m.params.exceptionDetails.exception.description : ''));
      if (m.method === 'Page.loadEventFired' && page.loaded) page.loaded();
      // A question of the page (window.confirm) is answered yes, as a player who allows it does.
      if (m.method === 'Page.javascriptDialogOpening') {
        onConsole('dialog ' + m.params.type + ': ' + m.params.message);
        this.send('Page.handleJavaScriptDialog', {accept: true}, sessionId);
      }
    });
    await this.send('Page.enable', {}, sessionId);
    await this.send('Runtime.enable', {}, sessionId);
    await page.navigate(url);
    return page;
  }

  async close() {
    try { await this.send('Browser.close'); } catch (e) { /* already gone */ }
    await new Promise((resolve) => {
      if (this.child.exitCode !== null) return resolve();
      this.child.on('exit', resolve);
      setTimeout(() => { this.child.kill(); resolve(); }, 5000).unref();
    });
    fs.rmSync(this.profile, {recursive: true, force: true});
  }
}

class Page {
  constructor(browser, targetId, sessionId) {
    this.browser = browser;
    this.targetId = targetId;
    this.sessionId = sessionId;
    this.loaded = null;
  }

  send(method, params) { return this.browser.send(method, params, this.sessionId); }

  navigate(url) {
    const loaded = new Promise((resolve) => { this.loaded = resolve; });
    return this.send('Page.navigate', {url}).then(() => loaded);
  }

  reload() {
    const loaded = new Promise((resolve) => { this.loaded = resolve; });
    return this.send('Page.reload', {}).then(() => loaded);
  }

  // The value of a JavaScript expression in the page (awaited when it is a promise).
  async evaluate(expression) {
    const r = await this.send('Runtime.evaluate', {expression, awaitPromise: true, returnByValue: true});
    if (r.exceptionDetails) throw new Error(r.exceptionDetails.text + ': ' + expression);
    return r.result.value;
  }

  // Waits until the expression is true, `seconds` at most; false when it never was.
  async until(expression, seconds) {
    const end = Date.now() + seconds * 1000;
    while (Date.now() < end) {
      if (await this.evaluate(expression)) return true;
      await new Promise((r) => setTimeout(r, 50));
    }
    return false;
  }

  async screenshot(file) {
    const {data} = await this.send('Page.captureScreenshot', {format: 'png'});
    fs.writeFileSync(file, Buffer.from(data, 'base64'));
  }

  close() { return this.browser.send('Target.closeTarget', {targetId: this.targetId}); }
}

module.exports = {Chromium};
