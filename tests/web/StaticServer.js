// Serves folders on the loopback address for the browser tests and scripts/serve-web.sh, with the
// types the pages need.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const types = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.txt': 'text/plain; charset=utf-8'};

// Serves `folder` at / and each folder of `mounts` ({'/name/': folder}) under its prefix, on the
// loopback address at `port` (0: any free one). Resolves to the server once it listens;
// `server.address().port` is its port.
function serve(folder, mounts = {}, port = 0) {
  const roots = Object.entries(mounts).map(([prefix, dir]) => [prefix, path.resolve(dir)]);
  roots.push(['/', path.resolve(folder)]);
  const server = http.createServer((req, res) => {
    let name;
    try {
      name = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    } catch (e) {
      res.statusCode = 400;
      return res.end();
    }
    const [prefix, root] = roots.find(([p]) => name.startsWith(p));
    const rest = name.slice(prefix.length);
    const file = path.join(root, rest === '' ? 'index.html' : rest);
    if (!file.startsWith(root + path.sep)) {
      res.statusCode = 403;
      return res.end();
    }
    // Only plain files: a FIFO or a folder under the root is not a page's file.
    fs.stat(file, (statError, stat) => {
      if (statError || !stat.isFile()) {
        res.statusCode = 404;
        return res.end();
      }
      fs.readFile(file, (error, bytes) => {
        if (error) {
          res.statusCode = 404;
          return res.end();
        }
        res.setHeader('Content-Type', types[path.extname(file)] || 'application/octet-stream');
        res.setHeader('Cache-Control', 'no-store');
        res.end(bytes);
      });
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

module.exports = {serve};
