// The page's data directory, /data, kept in the browser's IndexedDB so that saves, settings and
// statistics survive a reload (a script run before the program: emcc --pre-js, with -lidbfs.js).
//
// Before the program starts, the page takes the browser's lock on the game's data (a second tab
// of the game is refused, as a second copy of the desktop game is) and copies the stored files
// into /data. From then on every change under /data (a write, rename, removal, new folder) is
// copied back after the frame that made it, one copy at a time, and at once when the page is
// hidden or left, since a phone may end a hidden page without a word. A copy is one IndexedDB
// transaction, so the stored data is the whole state of some moment: a file renamed over another
// (how the game replaces prefs.json) is stored as the old file or the new one, never a mix.
var SplurgeData = {
  dir: '/data',
  dirty: false,
  busy: false,
  failed: false,

  // Copies the changed files to IndexedDB unless a copy runs; that one runs again when it ends.
  flush: function() {
    if (SplurgeData.busy || !SplurgeData.dirty) return;
    SplurgeData.busy = true;
    SplurgeData.dirty = false;
    FS.syncfs(false, function(error) {
      SplurgeData.busy = false;
      if (error && !SplurgeData.failed) {
        SplurgeData.failed = true;
        err('ERROR the browser refused to store the game\'s data (' + error + '); changes since are kept only until the page closes');
      }
      SplurgeData.flush();
    });
  },

  changed: function(path) {
    if (path && typeof path === 'object') path = FS.getPath(path);  // a node, as FS.open truncates by
    if (typeof path !== 'string' || (path !== SplurgeData.dir && path.indexOf(SplurgeData.dir + '/') !== 0)) return;
    if (!SplurgeData.dirty && !SplurgeData.busy) setTimeout(SplurgeData.flush, 0);
    SplurgeData.dirty = true;
  },

  // Every file-system call that changes a path reports it (the program's writes all pass here):
  // each call with the places of its path arguments, or of the stream (or descriptor) it writes.
  watch: function() {
    var paths = {mkdir: [0], mknod: [0], unlink: [0], rmdir: [0], truncate: [0], chmod: [0], utime: [0],
      rename: [0, 1], symlink: [1]};
    var streams = ['write', 'ftruncate', 'fchmod'];
    Object.keys(paths).concat(streams).forEach(function(name) {
      var call = FS[name];
      FS[name] = function() {
        var result = call.apply(this, arguments);
        var args = arguments;
        if (streams.indexOf(name) >= 0) {
          var stream = typeof args[0] === 'number' ? FS.getStream(args[0]) : args[0];
          if (stream) SplurgeData.changed(stream.path);
        } else {
          paths[name].forEach(function(at) { SplurgeData.changed(args[at]); });
        }
        return result;
      };
    });
    document.addEventListener('visibilitychange', function() {
      if (document.visibilityState === 'hidden') SplurgeData.flush();
    });
    window.addEventListener('pagehide', SplurgeData.flush);
  },

  // Mounts /data over IndexedDB and fills it with what was stored; `done` then starts the program.
  mount: function(done) {
    FS.mkdir(SplurgeData.dir);
    FS.mount(IDBFS, {}, SplurgeData.dir);
    FS.syncfs(true, function(error) {
      if (error) {
        SplurgeData.failed = true;
        err('ERROR the game\'s stored data could not be read from the browser (' + error + '); this visit plays without it and keeps nothing');
      } else {
        SplurgeData.watch();
      }
      done();
    });
  },
};

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  addRunDependency('splurge-data');
  var start = function() {
    SplurgeData.mount(function() {
      removeRunDependency('splurge-data');
    });
  };
  if (!navigator.locks) {
    err('WARNING this browser cannot tell whether the game is open in another tab; two open tabs would overwrite each other\'s saves');
    start();
    return;
  }
  // Held for the page's whole life: the promise never settles.
  navigator.locks.request('splurge-data', {ifAvailable: true}, function(lock) {
    if (!lock) {
      err('ERROR the game is already open in another tab of this browser; close it and reload this page');
      if (Module['onDataRefused']) Module['onDataRefused']();
      return;
    }
    start();
    return new Promise(function() {});
  });
});
