// The browser's side of the HTTP client (HttpClientFetch.cpp): one fetch a request, without the
// page's cookies, bounded by a time-out until the response's headers, one for the whole request
// and the body's size. Its outcome goes back through the request's callbacks: `body` for room for
// the body, then `done` with the status and how it ended (0 received, 1 no response in time,
// 2 too slow in all, 3 body too large, 4 failed).
mergeInto(LibraryManager.library, {
  $SplurgeHttp: {transfers: {}},

  splurge_http_start__deps: ['$SplurgeHttp'],
  splurge_http_start: function(id, url, connectMs, totalMs, maxBytes, transfer, bodyFn, doneFn) {
    var entry = {controller: new AbortController(), status: 0, outcome: 4, timers: []};
    SplurgeHttp.transfers[id] = entry;
    var stop = function(outcome) {
      entry.outcome = outcome;
      entry.controller.abort();
    };
    var finish = function(status, outcome, bytes) {
      if (SplurgeHttp.transfers[id] !== entry) return;  // finished already, or abandoned
      delete SplurgeHttp.transfers[id];
      entry.timers.forEach(clearTimeout);
      if (bytes) HEAPU8.set(bytes, {{{ makeDynCall('iii', 'bodyFn') }}}(transfer, bytes.length));
      {{{ makeDynCall('viii', 'doneFn') }}}(transfer, status, outcome);
    };
    entry.timers.push(setTimeout(function() { stop(1); }, connectMs));
    entry.timers.push(setTimeout(function() { stop(2); }, totalMs));
    fetch(UTF8ToString(url), {signal: entry.controller.signal, credentials: 'omit', cache: 'no-store'})
      .then(async function(response) {
        clearTimeout(entry.timers[0]);
        entry.status = response.status;
        if (Number(response.headers.get('Content-Length')) > maxBytes) return stop(3);
        var chunks = [], size = 0;
        if (response.body) {
          var reader = response.body.getReader();
          for (;;) {
            var part = await reader.read();
            if (part.done) break;
            size += part.value.length;
            if (size > maxBytes) return stop(3);
            chunks.push(part.value);
          }
        }
        var bytes = new Uint8Array(size), at = 0;
        chunks.forEach(function(c) { bytes.set(c, at); at += c.length; });
        finish(response.status, 0, bytes);
      })
      .catch(function() {})
      .finally(function() { finish(entry.status, entry.outcome, null); });
  },

  splurge_http_abort__deps: ['$SplurgeHttp'],
  splurge_http_abort: function(id) {
    var entry = SplurgeHttp.transfers[id];
    if (!entry) return;
    delete SplurgeHttp.transfers[id];
    entry.timers.forEach(clearTimeout);
    entry.controller.abort();
  },
});
