// The server of the HTTP client's browser test (HttpFetchTest.cpp), on the loopback address: it
// prints "listening PORT" and serves until its standard input closes, two minutes at most.
'use strict';
const http = require('http');

const routes = {
  '/text': (req, res) => res.end('splurge'),
  '/missing': (req, res) => {
    res.statusCode = 404;
    res.end('gone');
  },
  // Declares its 4096 bytes before sending them.
  '/large': (req, res) => {
    res.setHeader('Content-Length', '4096');
    res.end(Buffer.alloc(4096, 65));
  },
  // 4096 bytes in eight chunks, with no declared length.
  '/stream': (req, res) => {
    let sent = 0;
    const next = () => {
      if (sent++ === 8) return res.end();
      res.write(Buffer.alloc(512, 66));
      setTimeout(next, 10);
    };
    next();
  },
  // Answers only after 1.5 s.
  '/silent': (req, res) => setTimeout(() => res.end('late'), 1500),
  // Sends its headers at once and then a byte every 200 ms for 3 s.
  '/trickle': (req, res) => {
    res.writeHead(200);
    let left = 15;
    const timer = setInterval(() => {
      res.write('x');
      if (--left === 0) {
        clearInterval(timer);
        res.end();
      }
    }, 200);
    res.on('close', () => clearInterval(timer));
  },
  '/moved': (req, res) => {
    res.writeHead(302, {Location: '/text'});
    res.end();
  },
};

const server = http.createServer((req, res) => {
  const route = routes[req.url];
  if (route) return route(req, res);
  res.statusCode = 500;
  res.end('no route ' + req.url);
});
server.listen(0, '127.0.0.1', () => console.log('listening ' + server.address().port));
const stop = () => process.exit(0);
process.stdin.on('end', stop);
process.stdin.resume();
setTimeout(stop, 120000).unref();
