// Control samples kept by name in this browser: the desktop program's library file, kept in
// IndexedDB between visits (library_storage.js), with its rules, its messages and its JSON and
// CSV files. A file is imported in a worker, so that the page stays responsive however long the
// file, and Cancel ends the worker before anything of the file is kept.
'use strict';

const kImportCancelled = 'Import cancelled: the samples kept are as they were.';
// A list box of many thousands of names takes the browser seconds to lay out and nobody to read;
// it shows this many, and Find narrows the list to the others.
const kMostListed = 200;

const library = {
  list: [],        // the samples as last read
  used: null,      // the sample Use last put in the six fields
  importer: null,  // the worker of the import under way
};

function samplesMessage(text) {
  byId('samples-message').textContent = text;
}

function showSamples() {
  const listBox = byId('sample-list');
  const chosen = listBox.value;
  const wanted = byId('sample-find').value.trim().toLowerCase();
  const matching = wanted === '' ? library.list : library.list.filter((sample) => sample.name.toLowerCase().includes(wanted));
  const shown = matching.slice(0, kMostListed);
  listBox.replaceChildren(...shown.map((sample) => new Option(sample.name, sample.name)));
  if (shown.some((sample) => sample.name === chosen)) listBox.value = chosen;
  byId('sample-count').textContent = matching.length > shown.length
    ? `The first ${shown.length} of ${matching.length} samples; Find a sample shows the others.`
    : '';
  showChosenSample();
}

function chosenSample() {
  return library.list.find((sample) => sample.name === byId('sample-list').value) ?? null;
}

function showChosenSample() {
  const sample = chosenSample();
  byId('sample-use').disabled = !sample;
  byId('sample-delete').disabled = !sample;
  if (!sample) {
    byId('sample-details').textContent = '';
    return;
  }
  // A sample that holds r in place of its paired t shows r where t would be.
  const names = ['mean X', 'SD X', 'mean Y', 'SD Y', sample.r ? 'r' : 't', 'n'];
  const values = sample.stats.map((text, k) => (k === 4 && sample.r ? sample.r : text));
  const lines = [names.map((name, k) => `${name} ${values[k]}`).join(', ')];
  if (sample.labelX || sample.labelY) lines.push(`X: ${sample.labelX || 'X'}; Y: ${sample.labelY || 'Y'}`);
  if (sample.source) lines.push(`Source: ${sample.source}`);
  if (sample.notes) lines.push(sample.notes);
  lines.push(page.core.rounding(sample.stats));
  byId('sample-details').textContent = lines.join('\n');
}

// The library as a worker listed it, read a part at a time so that the page goes on meanwhile:
// {error} or {samples}.
async function readInSteps(listed) {
  if (listed.error !== undefined) return listed;
  const samples = [];
  for (const part of listed.parts) {
    samples.push(...JSON.parse(part));
    await new Promise((resolve) => setTimeout(resolve, 0));
  }
  return { samples };
}

// read: the library as the worker that changed it listed it; when not given, it is read here.
async function refreshSamples(read = null) {
  if (read === null) read = await withLibrary(page.core, () => page.core.listSamples());
  if (read.error !== undefined) {
    samplesMessage(read.error);
    library.list = [];
  } else {
    library.list = read.samples;
  }
  showSamples();
}

// Makes a change, then shows the library and what the change says.
async function changeLibrary(change) {
  samplesMessage('');
  try {
    const outcome = await change();
    await refreshSamples(outcome.library === undefined ? null : await readInSteps(outcome.library));
    if (outcome.message) samplesMessage(outcome.message);
    return outcome.done;
  } catch (error) {
    samplesMessage(error instanceof Cancelled ? kImportCancelled : `The samples could not be kept in this browser: ${error.message}`);
    return false;
  }
}

const changeHere = (change) => () => withLibrary(page.core, change);

function useSample() {
  const sample = chosenSample();
  if (!sample) return;
  if (sample.r) {
    samplesMessage(`The sample '${sample.name}' holds r in place of the paired t, which the ` +
                   'worksheet needs.');
    return;
  }
  fieldIds.slice(0, 6).forEach((id, k) => { byId(id).value = sample.stats[k]; });
  library.used = sample;
  updateRounding();
}

// The sample the six fields hold unchanged, which the report then names.
function sampleInFields() {
  const used = library.used;
  if (!used || fieldTexts().slice(0, 6).some((text, k) => text !== used.stats[k])) return null;
  return { name: used.name, source: used.source, labelX: used.labelX, labelY: used.labelY };
}

async function saveSample() {
  const sample = {
    name: byId('sample-name').value,
    stats: fieldTexts().slice(0, 6),
    labelX: byId('sample-label-x').value,
    labelY: byId('sample-label-y').value,
    source: byId('sample-source').value,
    notes: '',
  };
  if (await changeLibrary(changeHere(() => page.core.saveSample(sample)))) {
    byId('sample-list').value = sample.name;
    showChosenSample();
    samplesMessage(`Saved as '${sample.name}'.`);
  }
}

async function deleteSample() {
  const sample = chosenSample();
  if (!sample || !window.confirm(`Delete the sample '${sample.name}'?`)) return;
  await changeLibrary(changeHere(() => page.core.removeSample(sample.name)));
}

// The file goes to the core as its bytes, which it checks as the command line does; decoded here,
// bytes that are no UTF-8 would arrive as stand-in characters.
async function importSamples(file) {
  if (!file) return;
  let bytes;
  try {
    bytes = new Uint8Array(await file.arrayBuffer());
  } catch (error) {
    samplesMessage(page.core.unreadableText(file.name));
    return;
  }
  const request = { fileName: file.name, bytes, clash: byId('sample-clash').value };
  const worker = new ComputeWorker();
  library.importer = worker;
  showImporting(file.name);
  try {
    await changeLibrary(() => worker.run('importSamples', request, (done) => showImportProgress(file.name, done)));
  } finally {
    worker.stop(new Cancelled());
    library.importer = null;
    showImporting(null);
    byId('sample-import').value = '';
  }
}

// While fileName is imported, its progress and Cancel; null when no import is under way.
function showImporting(fileName) {
  byId('sample-import').disabled = fileName !== null;
  byId('sample-import-progress').hidden = fileName === null;
  byId('sample-import-cancel').hidden = fileName === null;
  showImportProgress(fileName, 0);
}

// Once every sample is stored the worker saves them, which Cancel would no longer undo.
function showImportProgress(fileName, done) {
  byId('sample-import-progress').value = done;
  byId('sample-import-status').textContent = fileName === null ? '' : `Importing ${fileName}: ${Math.floor(100 * done)}%`;
  if (done >= 1) byId('sample-import-cancel').hidden = true;
}

function cancelImport() {
  if (library.importer) library.importer.stop(new Cancelled());
}

async function exportSamples(fileName) {
  const exported = await withLibrary(page.core, () => page.core.exportSamples(fileName));
  if (exported.error !== undefined) samplesMessage(exported.error);
  else saveFile(fileName, fileName.endsWith('.csv') ? 'text/csv' : 'application/json', exported.text);
}

function updateRounding() {
  byId('rounding').textContent = page.core.rounding(fieldTexts().slice(0, 6));
}

async function startSamples() {
  page.samples = library;
  mountLibrary(page.core);
  byId('sample-list').addEventListener('change', showChosenSample);
  byId('sample-find').addEventListener('input', showSamples);
  byId('sample-use').addEventListener('click', useSample);
  byId('sample-delete').addEventListener('click', deleteSample);
  byId('sample-save').addEventListener('click', saveSample);
  byId('sample-import').addEventListener('change', (event) => importSamples(event.target.files[0]));
  byId('sample-import-cancel').addEventListener('click', cancelImport);
  byId('sample-export-json').addEventListener('click', () => exportSamples('quenlock-samples.json'));
  byId('sample-export-csv').addEventListener('click', () => exportSamples('quenlock-samples.csv'));
  fieldIds.slice(0, 6).forEach((id) => byId(id).addEventListener('input', updateRounding));
  try {
    await refreshSamples();
  } catch (error) {
    samplesMessage(`This browser keeps no samples for the page: ${error.message}`);
  }
}
