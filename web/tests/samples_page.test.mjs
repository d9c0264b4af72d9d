// Samples kept in the page: saved, still there after a reload, exported in the desktop library's
// files and read back by quenlock-cli, imported from files quenlock-cli wrote; a file from a newer
// version or a damaged one is refused and the kept samples stay as they were.
import test from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { launchBrowser, openPage, typeFields } from './browser.mjs';
import { runCli, scratchDir } from './support.mjs';

const dir = scratchDir();
const browser = await launchBrowser();
test.after(() => browser.close());

const sampleNames = (page) => page.$$eval('#sample-list option', (options) => options.map((o) => o.textContent));

async function waitForSamplesMessage(page) {
  await page.waitForFunction(() => document.getElementById('samples-message').textContent !== '');
  return page.textContent('#samples-message');
}

async function exported(page, button) {
  const download = page.waitForEvent('download');
  await page.click(button);
  return readFileSync(await (await download).path(), 'utf8');
}

test('a sample saved in the page survives a reload and moves to quenlock-cli and back', async () => {
  const { page, problems, context } = await openPage(browser);
  await typeFields(page, ['100', '15', '90', '12', '6.50', '40', '', '']);
  for (const [id, text] of [['sample-name', 'Older adults'], ['sample-source', 'Table 2, p. 14'], ['sample-label-x', 'Vocabulary'], ['sample-label-y', 'Naming']])
    await page.fill(`#${id}`, text);
  await page.click('#sample-save');
  assert.equal(await waitForSamplesMessage(page), "Saved as 'Older adults'.");
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.deepEqual(await sampleNames(page), ['Older adults']);

  // The page's JSON and CSV files are the ones quenlock-cli writes for the same library.
  const json = await exported(page, '#sample-export-json');
  const csv = await exported(page, '#sample-export-csv');
  const file = join(dir, 'from-page.json');
  writeFileSync(file, json);
  const db = join(dir, 'library.sqlite');
  assert.equal(runCli(['--samples-db', db, '--import-samples', file]).status, 0);
  const cliJson = join(dir, 'from-cli.json');
  const cliCsv = join(dir, 'from-cli.csv');
  runCli(['--samples-db', db, '--export-samples', cliJson]);
  runCli(['--samples-db', db, '--export-samples', cliCsv]);
  assert.equal(json, readFileSync(cliJson, 'utf8'));
  assert.equal(csv, readFileSync(cliCsv, 'utf8'));
  assert.match(json, /"t": "6.50"/);

  // A report computed from the sample names it, as quenlock-cli --sample does.
  await page.selectOption('#sample-list', 'Older adults');
  await page.click('#sample-use');
  await page.fill('#case-x', '110');
  await page.fill('#case-y', '80');
  await page.click('#compute');
  await page.waitForSelector('#compute:not([disabled])');
  const cliReport = runCli(['--samples-db', db, '--sample', 'Older adults', '--case-x', '110', '--case-y', '80']);
  assert.equal(await page.textContent('#report'), cliReport.stdout);
  // The rounding interval of r beside the fields is the one quenlock-cli --rounding gives.
  const interval = (text) => text.match(/0\.\d{4}/g);
  const cliRounding = runCli(['--samples-db', db, '--sample', 'Older adults', '--rounding']).stdout;
  assert.deepEqual(interval(await page.textContent('#rounding')), interval(cliRounding));

  // And what quenlock-cli exports, the page imports.
  runCli(['--samples-db', db, '--save-sample', 'Young adults', '--mean-x', '101', '--sd-x', '14', '--mean-y', '95', '--sd-y', '11', '--t', '4.2', '--n', '55']);
  runCli(['--samples-db', db, '--export-samples', cliJson]);
  await page.selectOption('#sample-clash', 'rename');
  await page.setInputFiles('#sample-import', cliJson);
  assert.equal(await waitForSamplesMessage(page), "Imported: 1 added, 0 replaced, 1 renamed, 0 skipped.\nStored as 'Older adults (2)'");
  assert.deepEqual(await sampleNames(page), ['Older adults', 'Older adults (2)', 'Young adults']);
  assert.deepEqual(problems, []);
  await context.close();
});

test('a samples file from a newer version, or damaged, is refused and nothing changes', async () => {
  const { page, context } = await openPage(browser);
  page.on('dialog', (dialog) => dialog.accept());
  await typeFields(page, ['100', '15', '90', '12', '6.5', '40', '', '']);
  await page.fill('#sample-name', 'Kept');
  await page.click('#sample-save');
  await waitForSamplesMessage(page);
  const rows = [
    ['newer.json', '{"format": "quenlock-samples", "version": 2, "samples": []}', /^newer.json: the file's version is not one this program reads/],
    ['damaged.json', '{"format": "quenlock-samples", "version": 1, "samples": [{"name": "A", "mean_x": ', /^damaged.json: the file is not valid JSON/],
    ['bad-record.csv', 'name,mean_x,sd_x,mean_y,sd_y,t,n\nB,100,0,90,12,6.5,40\n', /^Nothing was imported\. These records cannot be stored:\n\nRecord 1: /],
    // The bytes FF FE are no UTF-8: the file is refused, as the command line refuses it, rather
    // than read with stand-in characters.
    ['not-utf8.json', Buffer.concat([
      Buffer.from('{"format": "quenlock-samples", "version": 1, "samples": [{"name": "'),
      Buffer.from([0xff, 0xfe]),
      Buffer.from('Bad", "mean_x": "100", "sd_x": "15", "mean_y": "90", "sd_y": "12", "t": "6.5", "n": "40"}]}'),
    ]), /^not-utf8.json: the file is not valid JSON: record 1: 'name' is not UTF-8 text; nothing was imported\.$/],
  ];
  for (const [name, text, message] of rows) {
    const file = join(dir, name);
    writeFileSync(file, text);
    await page.evaluate(() => { document.getElementById('samples-message').textContent = ''; });
    await page.setInputFiles('#sample-import', file);
    assert.match(await waitForSamplesMessage(page), message, name);
    assert.deepEqual(await sampleNames(page), ['Kept'], name);
  }
  // Deleting asks first, then the sample is gone, after a reload too.
  await page.selectOption('#sample-list', 'Kept');
  await page.click('#sample-delete');
  await page.waitForFunction(() => document.querySelectorAll('#sample-list option').length === 0);
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.deepEqual(await sampleNames(page), []);
  await context.close();
});

test('a sample that holds r shows it, travels unchanged and is kept out of the worksheet', async () => {
  const { page, problems, context } = await openPage(browser);
  const db = join(dir, 'with-r.sqlite');
  const file = join(dir, 'with-r.json');
  runCli(['--samples-db', db, '--save-sample', 'With r', '--mean-x', '100', '--sd-x', '15', '--mean-y', '90', '--sd-y', '12', '--r', '0.762', '--n', '40']);
  runCli(['--samples-db', db, '--export-samples', file]);
  await page.setInputFiles('#sample-import', file);
  assert.match(await waitForSamplesMessage(page), /^Imported: 1 added/);
  await page.selectOption('#sample-list', 'With r');
  assert.match(await page.textContent('#sample-details'), /SD Y 12, r 0\.762, n 40/);
  await page.click('#sample-use');
  await page.waitForFunction(() => document.getElementById('samples-message').textContent.includes('holds r'));
  assert.equal(await page.textContent('#samples-message'), "The sample 'With r' holds r in place of the paired t, which the worksheet needs.");
  assert.equal(await page.inputValue('#mean-x'), '');
  assert.equal(await exported(page, '#sample-export-json'), readFileSync(file, 'utf8'));
  assert.deepEqual(problems, []);
  await context.close();
});

// A long file is imported in a worker, with progress and Cancel: Cancel keeps the library as it
// was, and the list shows the first names of many thousands, Find the others.
test('a long import can be cancelled, and the list of its samples stays short', async () => {
  const count = 20000;
  const lines = ['name,mean_x,sd_x,mean_y,sd_y,t,n'];
  for (let k = 0; k < count; ++k) lines.push(`Sample ${String(k).padStart(5, '0')},100,15,90,12,6.5,40`);
  const file = { name: 'many.csv', mimeType: 'text/csv', buffer: Buffer.from(`${lines.join('\n')}\n`) };
  const { page, problems, context } = await openPage(browser);
  await typeFields(page, ['100', '15', '90', '12', '6.5', '40', '', '']);
  await page.fill('#sample-name', 'Kept');
  await page.click('#sample-save');
  await waitForSamplesMessage(page);

  await page.setInputFiles('#sample-import', file);
  await page.click('#sample-import-cancel');
  assert.equal(await waitForSamplesMessage(page), 'Import cancelled: the samples kept are as they were.');
  assert.ok(await page.isHidden('#sample-import-cancel'));
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.deepEqual(await sampleNames(page), ['Kept']);

  await page.setInputFiles('#sample-import', file);
  await page.waitForFunction(() => /^Imported/.test(document.getElementById('samples-message').textContent), null, { timeout: 120000 });
  assert.equal(await page.textContent('#samples-message'), `Imported: ${count} added, 0 replaced, 0 renamed, 0 skipped.`);
  const names = await sampleNames(page);
  assert.equal(names.length, 200);
  assert.deepEqual(names.slice(0, 2), ['Kept', 'Sample 00000']);
  assert.equal(await page.textContent('#sample-count'), `The first 200 of ${count + 1} samples; Find a sample shows the others.`);
  await page.fill('#sample-find', 'sample 19999');
  assert.deepEqual(await sampleNames(page), ['Sample 19999']);
  assert.equal(await page.textContent('#sample-count'), '');
  assert.deepEqual(problems, []);
  await context.close();
});
