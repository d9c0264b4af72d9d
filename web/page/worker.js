// A Web Worker made from the page's own copy of the core: it computes what the page asks, so the
// page stays responsive and a long computation can be stopped by ending the worker. A series is
// read once per worker and kept until the page ends it, so each slice only names its cases.
'use strict';
const coreReady = QuenlockCore();
const series = new Map();

function endSeries(runId) {
  const held = series.get(runId);
  if (held) held.delete();
  series.delete(runId);
}

const handlers = {
  analyse: (core, request) => core.analyse(request),
  analyseCase: (core, request) => core.analyseCase(request),
  seriesPlan: (core, request) => {
    endSeries(request.runId);
    const held = new core.PageSeries(request);
    series.set(request.runId, held);
    return held.summary();
  },
  seriesRows: (core, request) => series.get(request.runId).rows(request.from, request.to),
  seriesEnd: (core, request) => endSeries(request.runId),
};

self.onmessage = async (event) => {
  const { id, kind, request } = event.data;
  try {
    const core = await coreReady;
    self.postMessage({ id, reply: handlers[kind](core, request) });
  } catch (error) {
    self.postMessage({ id, failure: String(error && error.message ? error.message : error) });
  }
};
