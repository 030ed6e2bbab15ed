// The browser side of WebStorage (WebStorage.cpp): the data folder mounted on the page's
// IndexedDB and copied in and out. Each copy reports back to the game once, through
// sugarfall_storage_loaded / sugarfall_storage_synced, with the storage's own error ("" for
// success). A copy out is one storage transaction: when the browser aborts it (a full
// quota, a tab going away) nothing of it is kept, and the abort is reported here, since the
// file system's own copy would wait for a completion that never comes.
mergeInto(LibraryManager.library, {
  $sugarfallStorage__deps: ['$sugarfallPage'],
  $sugarfallStorage: {
    problem: function(error) {
      if (!error) return '';
      return (error.name ? error.name + ': ' : '') + (error.message || String(error));
    },
    // Calls back once, with the first answer: the copy's own or its transaction's abort.
    report: function(name) {
      var done = false;
      return function(error) {
        if (done) return;
        done = true;
        sugarfallStorage.pending = null;
        Module.ccall(name, null, ['string'], [sugarfallStorage.problem(error)]);
        // A failed copy is tried again by the frames, which may be asleep (page.js).
        sugarfallPage.wake();
      };
    },
    pending: null,
    mount: function(path) {
      var loaded = sugarfallStorage.report('sugarfall_storage_loaded');
      try {
        FS.mount(IDBFS, {}, path);
      } catch (error) {
        loaded(error);
        return;
      }
      sugarfallStorage.pending = loaded;
      FS.syncfs(true, function(error) {
        Object.keys(IDBFS.dbs).forEach(function(name) { sugarfallStorage.watch(IDBFS.dbs[name]); });
        loaded(error);
      });
    },
    watch: function(db) {
      if (!db || db.sugarfallWatched) return;
      db.sugarfallWatched = true;
      var open = db.transaction.bind(db);
      db.transaction = function(stores, mode) {
        var transaction = open(stores, mode);
        transaction.addEventListener('abort', function() {
          if (sugarfallStorage.pending) {
            sugarfallStorage.pending(transaction.error || new Error('the storage transaction was aborted'));
          }
        });
        return transaction;
      };
    },
  },

  // One tab of the game at a time keeps the player's data: the first holds the page's lock
  // for as long as it lives. A later tab reads the data but keeps nothing, waits for the
  // lock, and loads again once it has it (reading what the first tab kept). A browser
  // without locks keeps every tab's copies, as before.
  $sugarfallTabs: {
    name: 'sugarfall-player-data',
    forever: function() { return new Promise(function() {}); },
    claim: function(then) {
      if (!navigator.locks) { then(); return; }
      navigator.locks.request(sugarfallTabs.name, { ifAvailable: true }, function(lock) {
        if (!lock) {
          Module.ccall('sugarfall_storage_elsewhere', null, [], []);
          navigator.locks.request(sugarfallTabs.name, function() {
            location.reload();
            return sugarfallTabs.forever();
          });
        }
        then();
        return lock ? sugarfallTabs.forever() : null;
      });
    },
  },

  sugarfall_storage_mount__deps: ['$sugarfallStorage', '$sugarfallTabs', '$FS', '$IDBFS'],
  sugarfall_storage_mount: function(folder) {
    var path = UTF8ToString(folder);
    sugarfallTabs.claim(function() { sugarfallStorage.mount(path); });
  },

  sugarfall_storage_copy_out__deps: ['$sugarfallStorage', '$FS'],
  sugarfall_storage_copy_out: function() {
    var synced = sugarfallStorage.report('sugarfall_storage_synced');
    sugarfallStorage.pending = synced;
    FS.syncfs(false, synced);
  },
});
