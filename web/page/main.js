// The page: the worksheet's fields, Compute and the report, with the core on this computer.
'use strict';

const fieldIds = ['mean-x', 'sd-x', 'mean-y', 'sd-y', 't', 'n', 'case-x', 'case-y'];
const byId = (id) => document.getElementById(id);

// Computations run in a worker made from the page's own copy of the core; Cancel ends the worker
// and the next computation starts a fresh one.
const workerUrl = URL.createObjectURL(new Blob(
  [byId('core-source').textContent, '\n', byId('worker-source').textContent],
  { type: 'text/javascript' }));

class ComputeWorker {
  constructor() {
    this.worker = null;
    this.pending = new Map();
    this.nextId = 1;
  }

  // onProgress, when given, hears what the work tells of its progress as it goes.
  run(kind, request, onProgress = null) {
    if (!this.worker) this.start();
    const id = this.nextId++;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, onProgress });
      this.worker.postMessage({ id, kind, request });
    });
  }

  start() {
    this.worker = new Worker(workerUrl);
    this.worker.onmessage = (event) => {
      const { id, reply, failure, progress } = event.data;
      const waiting = this.pending.get(id);
      if (progress !== undefined) {
        if (waiting?.onProgress) waiting.onProgress(progress);
        return;
      }
      this.pending.delete(id);
      if (!waiting) return;
      if (failure !== undefined) waiting.reject(new Error(failure));
      else waiting.resolve(reply);
    };
    this.worker.onerror = (event) => {
      event.preventDefault();
      this.stop(new Error(event.message || 'The computation failed.'));
    };
  }

  // Ends the worker; whatever was waiting is rejected with reason.
  stop(reason) {
    if (this.worker) this.worker.terminate();
    this.worker = null;
    for (const waiting of this.pending.values()) waiting.reject(reason);
    this.pending.clear();
  }
}

class Cancelled extends Error {}

const page = {
  core: null,
  worker: new ComputeWorker(),
  lastReply: null,
  reportedRequest: null,  // what the shown report was computed from, as JSON
};

function fieldTexts() {
  return fieldIds.map((id) => byId(id).value);
}

function noteLines() {
  return page.core.notesLines(byId('notes').value);
}

function showMessageBeside(id, text) {
  const input = byId(id);
  byId(`${id}-message`).textContent = text;
  input.classList.toggle('invalid', text !== '');
  input.setAttribute('aria-invalid', text !== '' ? 'true' : 'false');
}

function clearMessages() {
  for (const field of document.querySelectorAll('.field[data-key]')) showMessageBeside(idOfKey(field.dataset.key), '');
  byId('general-message').textContent = '';
  byId('warnings').replaceChildren();
}

function showWarnings(warnings) {
  byId('warnings').replaceChildren(...warnings.map((text) => {
    const item = document.createElement('li');
    item.textContent = `Warning: ${text}`;
    return item;
  }));
}

function setBusy(busy) {
  byId('compute').disabled = busy;
  byId('cancel').hidden = !busy;
  byId('status').textContent = busy ? 'Computing…' : '';
}

const reportButtons = ['copy-report', 'copy-summary', 'save-report'];

function clearConfirmations() {
  for (const done of document.querySelectorAll('#results .done')) done.textContent = '';
}

// No report on show, as when the question changes: the last one answered another.
function showNoReport() {
  page.lastReply = null;
  page.reportedRequest = null;
  byId('report').textContent = '';
  byId('summary').textContent = '';
  showPlot(null);
  for (const id of reportButtons) byId(id).disabled = true;
  clearConfirmations();
  checkReportCurrent();
}

function currentRequest() {
  return isWorksheet() ? ['analyse', worksheetRequest()] : ['analyseCase', caseRequest()];
}

// A report whose entries have been edited since is marked, as the case series marks its results.
function checkReportCurrent() {
  const outOfDate = page.lastReply !== null && JSON.stringify(currentRequest()) !== page.reportedRequest;
  byId('results').classList.toggle('stale', outOfDate);
  byId('report-out-of-date').hidden = !outOfDate;
}

// On a narrow screen the report comes after the fields, out of sight; Compute brings it up.
function bringReportIntoView() {
  const top = byId('results').getBoundingClientRect().top;
  if (top < 0 || top > window.innerHeight / 2) byId('results').scrollIntoView({ block: 'start' });
}

function showReply(reply) {
  showWarnings(reply.warnings);
  if (reply.error !== '') {
    const id = errorFieldId(reply);
    if (id !== null) {
      showMessageBeside(id, reply.error);
      const input = byId(id);
      input.focus();
      input.select();
    } else {
      byId('general-message').textContent = reply.error;
    }
    return;
  }
  page.lastReply = reply;
  byId('report').textContent = reply.report;
  byId('summary').textContent = reply.summary;
  showPlot(reply.plot ?? null);
  for (const id of reportButtons) byId(id).disabled = false;
  clearConfirmations();
  bringReportIntoView();
}

function worksheetRequest() {
  return {
    fields: fieldTexts(),
    limits: byId('limits').value,
    exact: byId('exact').checked,
    notes: noteLines(),
    sample: sampleInFields(),
  };
}

async function compute() {
  clearMessages();
  saveEntries();
  const [kind, request] = currentRequest();
  const asked = JSON.stringify([kind, request]);
  setBusy(true);
  try {
    const reply = await page.worker.run(kind, request);
    if (reply.error === '') page.reportedRequest = asked;
    showReply(reply);
    checkReportCurrent();
  } catch (error) {
    if (!(error instanceof Cancelled)) byId('general-message').textContent = error.message;
  } finally {
    setBusy(false);
  }
}

async function copyText(plain, html) {
  if (html !== undefined && window.ClipboardItem) {
    await navigator.clipboard.write([new ClipboardItem({
      'text/plain': new Blob([plain], { type: 'text/plain' }),
      'text/html': new Blob([html], { type: 'text/html' }),
    })]);
  } else {
    await navigator.clipboard.writeText(plain);
  }
}

function saveFile(name, type, content) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([content], { type }));
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

// The confirmation stands beside the button that copied.
async function confirmBeside(buttonId, work, done) {
  clearConfirmations();
  try {
    await work();
    byId(`${buttonId}-done`).textContent = done;
  } catch (error) {
    byId('general-message').textContent = error.message;
  }
}

function wireWorksheet() {
  byId('worksheet').addEventListener('submit', (event) => {
    event.preventDefault();
    compute();
  });
  byId('cancel').addEventListener('click', () => page.worker.stop(new Cancelled()));
  byId('copy-report').addEventListener('click', () =>
    confirmBeside('copy-report', () => copyText(page.lastReply.report), 'Report copied.'));
  byId('copy-summary').addEventListener('click', () =>
    confirmBeside('copy-summary', () => copyText(page.lastReply.summary, page.lastReply.summaryHtml),
      'Summary sentence copied.'));
  // Any change to the entries, a sample put in the fields included, may leave the report behind.
  for (const type of ['input', 'change']) byId('worksheet').addEventListener(type, checkReportCurrent);
  byId('worksheet').addEventListener('click', (event) => {
    if (event.target.matches('button')) setTimeout(checkReportCurrent);
  });
  byId('save-report').addEventListener('click', () =>
    saveFile('quenlock-report.txt', 'text/plain', page.lastReply.report));
}

async function start() {
  page.core = await QuenlockCore();
  byId('version').textContent = page.core.version();
  wireWorksheet();
  startAnalyses();
  wireSeries();
  wirePlot();
  await startSamples();
  startEntries();
  startHelp();
  updateRounding();
  document.body.dataset.ready = 'true';
}
