// Control samples kept by name in this browser: the desktop program's library file, kept in
// IndexedDB between visits, with its rules, its messages and its JSON and CSV files. Every change
// first reads the file back from IndexedDB and saves it there at once, under a lock that other
// tabs of the page respect, so two tabs do not undo each other's changes.
'use strict';

const library = {
  list: [],    // the samples as last read
  used: null,  // the sample Use last put in the six fields
};

function samplesMessage(text) {
  byId('samples-message').textContent = text;
}

function syncLibrary(fromStorage) {
  return new Promise((resolve, reject) => {
    page.core.FS.syncfs(fromStorage, (error) => (error ? reject(error) : resolve()));
  });
}

// Reads the library from IndexedDB, lets work use it, and saves what work changed.
async function withLibrary(work) {
  const locked = async () => {
    await syncLibrary(true);
    const result = work();
    await syncLibrary(false);
    return result;
  };
  return navigator.locks ? navigator.locks.request('quenlock-samples', locked) : locked();
}

function showSamples() {
  const listBox = byId('sample-list');
  const chosen = listBox.value;
  listBox.replaceChildren(...library.list.map((sample) => new Option(sample.name, sample.name)));
  if (library.list.some((sample) => sample.name === chosen)) listBox.value = chosen;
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

async function refreshSamples() {
  const read = await withLibrary(() => page.core.listSamples());
  if (read.error !== undefined) {
    samplesMessage(read.error);
    library.list = [];
  } else {
    library.list = read.samples;
  }
  showSamples();
}

async function changeLibrary(change) {
  samplesMessage('');
  try {
    const outcome = await withLibrary(change);
    await refreshSamples();
    if (outcome.message) samplesMessage(outcome.message);
    return outcome.done;
  } catch (error) {
    samplesMessage(`The samples could not be kept in this browser: ${error.message}`);
    return false;
  }
}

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
  if (await changeLibrary(() => page.core.saveSample(sample))) {
    byId('sample-list').value = sample.name;
    showChosenSample();
    samplesMessage(`Saved as '${sample.name}'.`);
  }
}

async function deleteSample() {
  const sample = chosenSample();
  if (!sample || !window.confirm(`Delete the sample '${sample.name}'?`)) return;
  await changeLibrary(() => page.core.removeSample(sample.name));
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
  await changeLibrary(() => page.core.importSamples(file.name, bytes, byId('sample-clash').value));
  byId('sample-import').value = '';
}

async function exportSamples(fileName) {
  const exported = await withLibrary(() => page.core.exportSamples(fileName));
  if (exported.error !== undefined) samplesMessage(exported.error);
  else saveFile(fileName, fileName.endsWith('.csv') ? 'text/csv' : 'application/json', exported.text);
}

function updateRounding() {
  byId('rounding').textContent = page.core.rounding(fieldTexts().slice(0, 6));
}

async function startSamples() {
  page.samples = library;
  page.core.FS.mkdir(page.core.libraryFolder);
  page.core.FS.mount(page.core.FS.filesystems.IDBFS, {}, page.core.libraryFolder);
  byId('sample-list').addEventListener('change', showChosenSample);
  byId('sample-use').addEventListener('click', useSample);
  byId('sample-delete').addEventListener('click', deleteSample);
  byId('sample-save').addEventListener('click', saveSample);
  byId('sample-import').addEventListener('change', (event) => importSamples(event.target.files[0]));
  byId('sample-export-json').addEventListener('click', () => exportSamples('quenlock-samples.json'));
  byId('sample-export-csv').addEventListener('click', () => exportSamples('quenlock-samples.csv'));
  fieldIds.slice(0, 6).forEach((id) => byId(id).addEventListener('input', updateRounding));
  try {
    await refreshSamples();
  } catch (error) {
    samplesMessage(`This browser keeps no samples for the page: ${error.message}`);
  }
}
