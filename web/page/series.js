// The case series: cases from a CSV file or pasted from a spreadsheet, run in Web Workers a slice
// at a time with progress and Cancel, shown in a table (series_table.js), and exported as the CSV
// quenlock-cli --cases ... --format csv writes.
'use strict';

// A file is read whole into the browser's memory, and each worker holds its own copy; beyond this
// the page says so rather than risk the tab.
const kLargestCaseFile = 32 * 1024 * 1024;
// Cases a worker takes at a time: small enough for a steady progress bar and a prompt Cancel,
// large enough that the messages cost little beside the analyses.
const kSliceSize = 20;
const kMostWorkers = 8;

const series = {
  caseFile: null,   // the text of the cases to run, from a file or converted from a paste
  fileName: '',
  workers: [],
  run: null,        // { runId, summary, rows, done }
  nextRunId: 1,
};

function seriesMessage(text) {
  byId('series-message').textContent = text;
}

async function chooseCaseFile(file) {
  seriesMessage('');
  series.caseFile = null;
  if (!file) return;
  if (file.size > kLargestCaseFile) {
    seriesMessage(`${file.name} is too large for the page (${(file.size / 1048576).toFixed(1)} MB); it takes case files of up to ${kLargestCaseFile / 1048576} MB. quenlock-cli reads files of any length.`);
    return;
  }
  try {
    series.caseFile = await file.text();
    series.fileName = file.name;
    byId('series-paste').value = '';
    byId('series-source').textContent = `Cases from ${file.name}.`;
  } catch (error) {
    seriesMessage(`Cannot read ${file.name}: ${error.message}`);
  }
}

function takePaste() {
  const pasted = byId('series-paste').value;
  if (pasted.trim() === '') return false;
  const converted = page.core.pastedCases(pasted);
  if (converted.refusal !== '') {
    seriesMessage(converted.refusal);
    return false;
  }
  series.caseFile = converted.caseFile;
  series.fileName = 'pasted cases';
  return true;
}

function setSeriesRunning(running) {
  byId('series-run').disabled = running;
  byId('series-cancel').hidden = !running;
  byId('series-export').disabled = running || !series.run || series.run.done === 0;
}

function showProgress(done, count) {
  const bar = byId('series-progress');
  bar.max = Math.max(count, 1);
  bar.value = done;
  byId('series-status').textContent = `${done} of ${count} cases`;
}

function stopWorkers() {
  series.workers.forEach((worker) => worker.stop(new Cancelled()));
  series.workers = [];
}

function workerCount(count) {
  const cores = navigator.hardwareConcurrency || 2;
  return Math.max(1, Math.min(cores, kMostWorkers, Math.ceil(count / kSliceSize)));
}

async function runSeries() {
  seriesMessage('');
  if (byId('series-paste').value.trim() !== '' && !takePaste()) return;
  if (series.caseFile === null) {
    seriesMessage('There are no cases to run: paste them or open a case file.');
    return;
  }
  stopWorkers();
  const request = {
    runId: series.nextRunId++,
    caseFile: series.caseFile,
    limits: byId('limits').value,
    exact: byId('exact').checked,
    controls: fieldTexts().map((text, index) => (index < 6 ? text : '')),
    library: page.samples ? page.samples.list : [],
  };
  const first = new ComputeWorker();
  series.workers = [first];
  setSeriesRunning(true);
  try {
    const summary = await first.run('seriesPlan', request);
    if (summary.error !== '') {
      seriesMessage(summary.error);
      return;
    }
    const run = { runId: request.runId, summary, rows: new Array(summary.count), done: 0 };
    series.run = run;
    showProgress(0, summary.count);
    while (series.workers.length < workerCount(summary.count)) {
      const worker = new ComputeWorker();
      series.workers.push(worker);
      await worker.run('seriesPlan', request);
    }
    await runSlices(run);
    byId('series-status').textContent = `${summary.count} of ${summary.count} cases`;
  } catch (error) {
    if (!(error instanceof Cancelled)) {
      seriesMessage(/memory/i.test(error.message)
        ? 'The browser ran out of memory for this series; nothing was lost. Run fewer cases at a time, or use quenlock-cli.'
        : error.message);
    }
  } finally {
    stopWorkers();
    setSeriesRunning(false);
    if (series.run) showSeriesTable(series.run, pastedRun());
  }
}

// Every worker takes the next slice as soon as it is free; the rows land at their own places.
async function runSlices(run) {
  let next = 0;
  const count = run.summary.count;
  const work = async (worker) => {
    while (next < count && series.run === run) {
      const from = next;
      next = Math.min(count, next + kSliceSize);
      const rows = await worker.run('seriesRows', { runId: run.runId, from, to: next });
      rows.forEach((row, k) => { run.rows[from + k] = row; });
      advance(run);
    }
  };
  await Promise.all(series.workers.map(work));
}

// done counts the leading cases with results, so a cancelled run keeps a whole beginning.
function advance(run) {
  while (run.done < run.rows.length && run.rows[run.done] !== undefined) ++run.done;
  showProgress(run.done, run.summary.count);
}

function cancelSeries() {
  stopWorkers();
  if (series.run) byId('series-status').textContent = `Cancelled: ${series.run.done} of ${series.run.summary.count} cases run.`;
}

// A run cut short says so in its file's name, so that the file cannot pass for a whole run.
function seriesFileName() {
  const { done, summary } = series.run;
  return done < summary.count ? `cases-partial-${done}-of-${summary.count}.csv` : 'cases.csv';
}

function seriesCsv() {
  const run = series.run;
  const lines = [run.summary.csvHeader];
  for (const row of run.rows.slice(0, run.done)) if (row.csv !== null) lines.push(row.csv);
  return lines.map((line) => `${line}\n`).join('');
}

function pastedRun() {
  return series.fileName === 'pasted cases';
}

function wireSeries() {
  byId('series-file').addEventListener('change', (event) => chooseCaseFile(event.target.files[0]));
  byId('series-paste').addEventListener('input', () => {
    series.caseFile = null;
    byId('series-source').textContent = '';
  });
  byId('series-run').addEventListener('click', runSeries);
  byId('series-cancel').addEventListener('click', cancelSeries);
  byId('series-export').addEventListener('click', () => saveFile(seriesFileName(), 'text/csv', seriesCsv()));
  wireSeriesTable();
}
