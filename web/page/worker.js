// A Web Worker made from the page's own copy of the core: it computes what the page asks, so the
// page stays responsive and a long computation can be stopped by ending the worker.
'use strict';
const coreReady = QuenlockCore();

self.onmessage = async (event) => {
  const { id, kind, request } = event.data;
  try {
    const core = await coreReady;
    self.postMessage({ id, reply: core[kind](request) });
  } catch (error) {
    self.postMessage({ id, failure: String(error && error.message ? error.message : error) });
  }
};
