// A Web Worker made from the page's own copy of the core: it computes what the page asks, so the
// page stays responsive and a long computation can be stopped by ending the worker. A series is
// read once per worker and kept until the page ends it, so each slice only names its cases.
// library_storage.js comes before this, for imports into the library the page keeps.
'use strict';
const coreReady = QuenlockCore();
const series = new Map();
let libraryMounted = false;

const kSamplesPerPart = 5000;

// {error}, or {parts}: the samples as JSON texts of kSamplesPerPart each.
function listedInParts(listed) {
  if (listed.error !== undefined) return { error: listed.error };
  const parts = [];
  for (let from = 0; from < listed.samples.length; from += kSamplesPerPart)
    parts.push(JSON.stringify(listed.samples.slice(from, from + kSamplesPerPart)));
  return { parts };
}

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
  // Progress goes to the page as the samples are stored, and whole once they are all stored and
  // only saving them is left. The library comes back listed, so that the page need not read many
  // thousands of samples itself: as JSON texts of some thousands of samples each, which the page
  // reads one at a time between its other work.
  importSamples: (core, { fileName, bytes, clash }, tell) => {
    if (!libraryMounted) mountLibrary(core);
    libraryMounted = true;
    return withLibrary(core, () => {
      const outcome = core.importSamples(fileName, bytes, clash, tell);
      tell(1);
      return { ...outcome, library: listedInParts(core.listSamples()) };
    });
  },
};

self.onmessage = async (event) => {
  const { id, kind, request } = event.data;
  try {
    const core = await coreReady;
    const tell = (progress) => self.postMessage({ id, progress });
    self.postMessage({ id, reply: await handlers[kind](core, request, tell) });
  } catch (error) {
    self.postMessage({ id, failure: String(error && error.message ? error.message : error) });
  }
};
