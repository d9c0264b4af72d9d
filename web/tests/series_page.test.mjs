// The case series on the real page: cases pasted and from a file, run in the page's workers,
// exported, and compared with quenlock-cli's CSV for the same cases; rows the command line
// rejects carry their message in their row, and the others run.
import test from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { launchBrowser, openPage, typeFields } from './browser.mjs';
import { compareCsv, randomCases, runCli, scratchDir, writeCasesFile } from './support.mjs';

const controls = ['100', '15', '90', '12', '6.5', '40', '', ''];
const controlArgs = ['--mean-x', '100', '--sd-x', '15', '--mean-y', '90', '--sd-y', '12', '--t', '6.5', '--n', '40'];
const dir = scratchDir();
const browser = await launchBrowser();
test.after(() => browser.close());

async function runAndExport(page) {
  await page.click('#series-run');
  await page.waitForSelector('#series-run:not([disabled])', { timeout: 120000 });
  const download = page.waitForEvent('download');
  await page.click('#series-export');
  return readFileSync(await (await download).path(), 'utf8');
}

test('pasted cases run, show their messages in their rows and export the command line\'s CSV', async () => {
  const { page, problems, context } = await openPage(browser);
  await typeFields(page, controls);
  const pasted = 'ID\tX\tY\nA1\t110\t80\nA2\t95\t101.5\nA3\tabc\t80\nA4\t120\t\nA5\t130\t60\n';
  await page.fill('#series-paste', pasted);
  const csv = await runAndExport(page);
  const file = join(dir, 'pasted.csv');
  writeFileSync(file, 'id,case_x,case_y\nA1,110,80\nA2,95,101.5\nA3,abc,80\nA4,120,\nA5,130,60\n');
  compareCsv(csv, runCli(['--cases', file, '--format', 'csv', ...controlArgs]).stdout);
  assert.equal(await page.textContent('#series-status'), '5 of 5 cases');
  const rows = await page.$$eval('#series-table tbody tr:not(.spacer)', (trs) => trs.map((tr) => [...tr.cells].map((td) => td.textContent)));
  assert.equal(rows.length, 5);
  // The figures of the control sample, the same on every row, are said once above the table.
  assert.equal(await page.textContent('#series-shared'), 'The same for every case: r = 0.7620, Intercept = 29.0388, Slope = 0.6096, SE of estimate = 7.8723, df = 38');
  assert.equal(rows[0].length, 16);
  assert.match(rows[2][15], /^INPUT ERROR/, 'a rejected row gives its message in the Message column');
  assert.equal(await page.getAttribute('#series-table tbody tr:not(.spacer):nth-child(4)', 'class'), 'rejected');
  assert.deepEqual(problems, []);
  await context.close();
});

test('a run cut short by Cancel exports the cases it ran under a name that says so', async () => {
  const kCases = 20000;
  const file = writeCasesFile(dir, randomCases(kCases, 77));
  const { page, problems, context } = await openPage(browser);
  await page.setInputFiles('#series-file', file);
  await page.waitForSelector('#series-source:not(:empty)');
  await page.click('#series-run');
  await page.waitForFunction(() => /^[1-9]\d* of /.test(document.getElementById('series-status').textContent));
  await page.click('#series-cancel');
  await page.waitForSelector('#series-run:not([disabled])');
  const done = Number((await page.textContent('#series-status')).match(/Cancelled: (\d+) of/)[1]);
  assert.ok(done > 0 && done < kCases, `${done} cases run`);
  const download = page.waitForEvent('download');
  await page.click('#series-export');
  const saved = await download;
  assert.equal(saved.suggestedFilename(), `cases-partial-${done}-of-${kCases}.csv`);
  assert.equal(readFileSync(await saved.path(), 'utf8').split('\n').filter((line) => line !== '').length, done + 1);
  assert.deepEqual(problems, []);
  await context.close();
});

test('a case file with rows of their own controls runs as quenlock-cli --cases runs it', async () => {
  const file = writeCasesFile(dir, randomCases(120, 4242));
  const { page, problems, context } = await openPage(browser);
  await page.setInputFiles('#series-file', file);
  await page.waitForSelector('#series-source:not(:empty)');
  await page.selectOption('#limits', 'lower');
  const csv = await runAndExport(page);
  compareCsv(csv, runCli(['--cases', file, '--format', 'csv', '--limits', 'lower']).stdout);
  // Sorting on a column orders the rows by its figures.
  await page.click('#series-table th:nth-child(5) button');
  await page.waitForSelector('#series-table th:nth-child(5)[aria-sort="ascending"]');
  const r = await page.$$eval('#series-table tbody tr:not(.spacer) td:nth-child(5)', (tds) => tds.map((td) => td.textContent).filter((text) => text !== '').map(Number));
  assert.deepEqual(r, [...r].sort((a, b) => a - b));
  assert.deepEqual(problems, []);
  await context.close();
});

test('a case file the page cannot take is refused with a message, and nothing else changes', async () => {
  const { page, context } = await openPage(browser);
  await typeFields(page, controls);
  const binary = join(dir, 'binary.csv');
  writeFileSync(binary, Buffer.from([0, 1, 2, 0x50, 0x4b, 3, 4, 0xff, 0xfe]));
  await page.setInputFiles('#series-file', binary);
  await page.waitForSelector('#series-source:not(:empty)');
  await page.click('#series-run');
  await page.waitForSelector('#series-message:not(:empty)');
  const expected = runCli(['--cases', binary, ...controlArgs]).stderr;
  assert.ok(expected.includes((await page.textContent('#series-message')).trim()));
  assert.equal(await page.inputValue('#mean-x'), '100');
  await context.close();
});

test('a case file too large for the browser is refused before it is read, and nothing is lost', async () => {
  const { page, context } = await openPage(browser);
  await typeFields(page, controls);
  await page.fill('#series-paste', 'A1\t110\t80');
  const large = join(dir, 'large.csv');
  writeFileSync(large, Buffer.alloc(33 * 1024 * 1024, 'A1,110,80\n'));
  await page.setInputFiles('#series-file', large);
  await page.waitForSelector('#series-message:not(:empty)');
  assert.match(await page.textContent('#series-message'), /^large\.csv is too large for the page \(33\.0 MB\); it takes case files of up to 32 MB/);
  assert.equal(await page.inputValue('#series-paste'), 'A1\t110\t80');
  await context.close();
});

// A long series appears as the rows in view only, whichever the order; the cases whose one-tailed
// p lies below the threshold are marked and counted, as the command line's p says.
test('a long series draws only the rows in view, and marks and sorts every case', async () => {
  const kCases = 2000;
  const file = writeCasesFile(dir, randomCases(kCases, 2718));
  const cli = runCli(['--cases', file, '--format', 'csv']).stdout.trim().split('\n');
  const pColumn = cli[0].split(',').indexOf('p_one_tailed');
  // Rows the command line refuses have no p, and are never marked.
  const pOf = new Map(cli.slice(1).map((line) => line.split(',')).filter((cells) => cells[pColumn] !== '')
    .map((cells) => [cells[0], Number(cells[pColumn])]));
  const below = (threshold) => [...pOf.values()].filter((p) => p < threshold).length;
  const { page, problems, context } = await openPage(browser);
  await page.setInputFiles('#series-file', file);
  await page.waitForSelector('#series-source:not(:empty)');
  await page.click('#series-run');
  await page.waitForSelector('#series-run:not([disabled])', { timeout: 300000 });
  const drawn = () => page.$$eval('#series-table tbody tr:not(.spacer)', (trs) => trs.map((tr) => ({ id: tr.cells[1].textContent, marked: tr.classList.contains('marked') })));
  assert.ok((await drawn()).length < 100, 'rows drawn');
  assert.equal(await page.textContent('#series-marked'), `${below(0.05)} marked`);
  for (const { id, marked } of await drawn()) assert.equal(marked, pOf.get(id) < 0.05, id);
  await page.fill('#series-threshold', '0.01');
  assert.equal(await page.textContent('#series-marked'), `${below(0.01)} marked`);

  // Sorted on p, the first rows drawn and, scrolled to the end, the last show the smallest and the
  // largest p, at the table's four places; refused rows, without p, come last.
  const heading = await page.$$eval('#series-table th', (ths) => ths.findIndex((th) => th.title.startsWith('p_one_tailed ')));
  await page.click(`#series-table th:nth-child(${heading + 1}) button`);
  await page.waitForSelector(`#series-table th:nth-child(${heading + 1})[aria-sort="ascending"]`);
  const ascending = [...pOf.values()].sort((p, q) => p - q);
  const shownP = () => page.$$eval(`#series-table tbody tr:not(.spacer) td:nth-child(${heading + 1})`, (tds) => tds.map((td) => td.textContent).filter((text) => text !== '').map(Number));
  const close = (shown, expected) => shown.forEach((p, k) => assert.ok(Math.abs(p - expected[k]) <= 6e-5, `${p} against ${expected[k]}`));
  const first = await shownP();
  close(first, ascending.slice(0, first.length));
  await page.$eval('#series-frame', (frame) => { frame.scrollTop = frame.scrollHeight; });
  await page.waitForFunction(() => document.querySelector('#series-table tbody tr:last-child td').style.height === '0px');
  const last = await shownP();
  close(last, ascending.slice(-last.length));
  assert.ok((await drawn()).length < 100, 'rows drawn at the end');
  assert.deepEqual(problems, []);
  await context.close();
});
