// Puts the page together as one file: the style sheet, the core (the WebAssembly already inside
// it as base64), the worker's code (with the library's storage, which the page shares) and the
// page's script go where the template marks them, and each
// field's label is written in, as the core words it, so that the form reads right before the
// script has run.
// Usage: node assemble_page.mjs PAGE_DIR CORE_JS OUTPUT_HTML
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';

const [pageDir, corePath, outputPath] = process.argv.slice(2);
const read = (path) => readFileSync(path, 'utf8');

// Inside a script element only "</script" would end it early; none of these texts may hold it.
function scriptText(text, name) {
  if (/<\/script/i.test(text)) throw new Error(`${name} holds "</script", which would end its element`);
  return text;
}

// The page's own scripts, in this order; start.js runs the page once the others are defined.
const scripts = ['main.js', 'analyses.js', 'entries.js', 'help.js', 'plot.js', 'library_storage.js', 'samples.js',
  'series.js', 'series_table.js', 'start.js'];
const workerScripts = ['library_storage.js', 'worker.js'];
const joined = (names) => names.map((name) => read(join(pageDir, name))).join('\n');

const parts = {
  '/*STYLE*/': read(join(pageDir, 'style.css')),
  '/*CORE*/': scriptText(read(corePath), corePath),
  '/*WORKER*/': scriptText(joined(workerScripts), 'the worker\'s scripts'),
  '/*SCRIPT*/': scriptText(joined(scripts), 'the page\'s scripts'),
};
const escapeHtml = (text) =>
  text.replaceAll('&', '&amp;').replaceAll('<', '&lt;').replaceAll('>', '&gt;');

// Each field key's label: the worksheet's prompt, the analysis the page opens on, or else the first
// other analysis that reads the field.
async function fieldLabels() {
  const core = await createRequire(import.meta.url)(resolve(corePath))();
  const labels = new Map();
  for (const fields of [core.worksheetFields(), ...Object.values(core.analysisFields())]) {
    for (const { key, label } of fields) if (!labels.has(key)) labels.set(key, label);
  }
  return labels;
}

function withLabels(html, labels) {
  return html.replace(/(<div class="field" data-key="(\w+)"[^>]*><label for="[\w-]+">)(<\/label>)/g,
    (whole, opening, key, closing) => {
      if (!labels.has(key)) throw new Error(`no analysis reads the field ${key}`);
      return opening + escapeHtml(labels.get(key)) + closing;
    });
}

let html = withLabels(read(join(pageDir, 'quenlock.html')), await fieldLabels());
for (const [mark, text] of Object.entries(parts)) {
  if (!html.includes(mark)) throw new Error(`the template lacks ${mark}`);
  html = html.replace(mark, () => text);
}
writeFileSync(outputPath, html);
