// The library's file as the page keeps it, for the page and its worker alike: Emscripten's IDBFS
// holds the core's library folder in IndexedDB. Every change first reads the file back from
// IndexedDB and saves it there at once, under a lock that the page's other tabs and its worker
// respect, so two changes do not undo each other. Saving is one IndexedDB transaction, so a
// worker ended while it saves leaves the kept file as it was.
'use strict';

function mountLibrary(core) {
  core.FS.mkdir(core.libraryFolder);
  core.FS.mount(core.FS.filesystems.IDBFS, {}, core.libraryFolder);
}

function syncLibrary(core, fromStorage) {
  return new Promise((resolve, reject) => {
    core.FS.syncfs(fromStorage, (error) => (error ? reject(error) : resolve()));
  });
}

// Reads the library from IndexedDB, lets work use it, and saves what work changed.
async function withLibrary(core, work) {
  const locked = async () => {
    await syncLibrary(core, true);
    const result = await work();
    await syncLibrary(core, false);
    return result;
  };
  return navigator.locks ? navigator.locks.request('quenlock-samples', locked) : locked();
}
