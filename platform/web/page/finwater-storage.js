// The player's files in the browser's IndexedDB, each kept on its own as the game writes it.
//
// One record per file, so a write never touches another file: nothing is ever deleted, and
// no copy a page holds can roll back one written since. The database is the one earlier
// versions of the page kept (Emscripten's IDBFS layout: the store "FILE_DATA", a record per
// path under "/finwater-player"), so the saves and rolls they kept come back. Whatever the
// storage answers, the game goes on; the page's notice says what it could not keep and why.
'use strict';

const storage = (() => {
  const kDatabase = '/finwater-player', kVersion = 21, kStore = 'FILE_DATA';
  const kPrefix = kDatabase + '/';
  const kTrialKey = kDatabase + '-room';  // not a file: outside kPrefix
  const kFileMode = 0o100666, kTypeMask = 0o170000, kRegular = 0o100000;
  // A storage that never answers must not hold up the game for good.
  const kOpenTimeoutMs = 5000, kWriteTimeoutMs = 10000;

  let database = null;
  let refusedBytes = 0;  // the size of the last write refused for want of room, 0 if none
  let stopped = false;

  function withTimeout(promise, ms, what) {
    let timer;
    const late = new Promise((_, fail) => {
      timer = setTimeout(() => fail(new Error(what)), ms);
    });
    return Promise.race([promise, late]).finally(() => clearTimeout(timer));
  }

  // The storage's own words for what went wrong; a browser set to keep no site data says
  // it denied the page, which the player should hear plainly.
  function describe(error) {
    if (error?.name === 'UnknownError' && /denied/i.test(error.message) ||
        error?.name === 'SecurityError') {
      return 'it keeps no files for this page (its settings block site data)';
    }
    if (error?.name === 'QuotaExceededError') {
      return 'its storage for this page is full (QuotaExceededError' +
             (error.message ? ': ' + error.message : '') + ')';
    }
    if (error instanceof DOMException) return `${error.name}: ${error.message}`;
    return String(error?.message ?? error);
  }

  function request(r) {
    return new Promise((done, fail) => {
      r.onsuccess = () => done(r.result);
      r.onerror = () => fail(r.error);
    });
  }

  function openDatabase() {
    const opening = indexedDB.open(kDatabase, kVersion);
    opening.onupgradeneeded = () => {
      const db = opening.result;
      if (!db.objectStoreNames.contains(kStore)) {
        db.createObjectStore(kStore).createIndex('timestamp', 'timestamp', {unique: false});
      }
    };
    // Another page of an older version holding the database open must not stall this one.
    opening.onblocked = () => {};
    return request(opening);
  }

  function transactionDone(transaction) {
    return new Promise((done, fail) => {
      transaction.oncomplete = () => done();
      transaction.onabort = () => fail(transaction.error ?? new Error('the write was abandoned'));
      transaction.onerror = (event) => event.preventDefault();  // reported by onabort
    });
  }

  // Every regular file kept for this page, as [name, bytes].
  async function readAll() {
    const transaction = database.transaction(kStore, 'readonly');
    const store = transaction.objectStore(kStore);
    const [keys, values] = await Promise.all([request(store.getAllKeys()), request(store.getAll())]);
    const files = [];
    keys.forEach((key, i) => {
      if (typeof key !== 'string' || !key.startsWith(kPrefix)) return;
      const name = key.substring(kPrefix.length);
      const value = values[i];
      if (!name || name.includes('/') || ((value?.mode ?? 0) & kTypeMask) !== kRegular) return;
      if (!(value.contents instanceof Uint8Array)) return;
      files.push([name, value.contents]);
    });
    return files;
  }

  // Whether the storage takes `size` bytes now: a trial record, outside the player's files,
  // written and taken away again.
  async function roomFor(size) {
    const write = async (value) => {
      const transaction = database.transaction(kStore, 'readwrite');
      const store = transaction.objectStore(kStore);
      if (value) {
        store.put(value, kTrialKey);
      } else {
        store.delete(kTrialKey);
      }
      await withTimeout(transactionDone(transaction), kWriteTimeoutMs, 'no answer');
    };
    try {
      await write({timestamp: new Date(), mode: kFileMode, contents: new Uint8Array(size)});
    } catch {
      return false;
    }
    await write(null).catch(() => {});
    return true;
  }

  return {
    // Opens the storage and hands back the kept files; [] and the reason in `trouble` when
    // the browser keeps none.
    async open(trouble) {
      if (typeof indexedDB === 'undefined' || !indexedDB) {
        trouble('it has no storage for pages (IndexedDB)');
        return [];
      }
      try {
        database = await withTimeout(openDatabase(), kOpenTimeoutMs,
                                     `its storage did not answer within ${kOpenTimeoutMs / 1000} s`);
        database.onversionchange = () => database.close();
        return await readAll();
      } catch (error) {
        database = null;
        trouble(describe(error));
        return [];
      }
    },
    // Whether files are kept: the storage opened, and no other tab plays now.
    available() {
      return database !== null && !stopped;
    },
    // Every file kept now, as [name, bytes], read afresh from the storage.
    async files() {
      return database ? readAll() : [];
    },
    // Another tab plays now: this one writes nothing more over its files.
    stop() {
      stopped = true;
    },
    // Keeps one file; resolves to '' or the storage's reason for refusing it.
    async keep(name, bytes) {
      if (stopped) return 'the game plays in another tab now';
      if (!database) return '';
      try {
        const transaction = database.transaction(kStore, 'readwrite');
        transaction.objectStore(kStore).put(
            {timestamp: new Date(), mode: kFileMode, contents: bytes}, kPrefix + name);
        await withTimeout(transactionDone(transaction), kWriteTimeoutMs,
                          `its storage did not answer within ${kWriteTimeoutMs / 1000} s`);
        refusedBytes = 0;
        return '';
      } catch (error) {
        if (error?.name === 'QuotaExceededError') refusedBytes = bytes.length;
        return describe(error);
      }
    },
    // Bytes the storage may still take: its quota less its usage, as the browser estimates
    // them. Some browsers estimate a quota far above the real one; once a write was refused
    // for want of room, there is none until a trial record of its size is taken again.
    async room() {
      if (!database) return Infinity;
      if (refusedBytes && !(await roomFor(refusedBytes))) return 0;
      refusedBytes = 0;
      try {
        const {quota, usage} = await navigator.storage.estimate();
        return Math.max(0, quota - usage);
      } catch {
        return Infinity;
      }
    },
  };
})();
