// The core compiled to WebAssembly against the native quenlock-cli, case by case: the report,
// the summary sentence, the JSON line and every message, on named extreme cases and random ones,
// for each kind of limits.
import test from 'node:test';
import assert from 'node:assert/strict';

import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { compareCsv, loadCore, randomCases, runCli, scratchDir, seriesCsv, writeCasesFile } from './support.mjs';

const separator = '------------------------------------';

// Far ends the range-safe functions must reach, and entries the checks refuse.
const extremes = [
  ['worked example', ['100', '15', '90', '12', '6.5', '40', '110', '80']],
  ['smallest sample', ['100', '15', '90', '12', '6.5', '4', '110', '80']],
  ['large sample', ['50', '10', '52', '10', '8.9', '100000', '70', '30']],
  ['a million controls', ['50', '10', '50.5', '10', '11.2', '1000000', '49', '51']],
  ['case far below the line', ['100', '15', '90', '12', '6.5', '40', '110', '10']],
  ['case far above the line', ['100', '15', '90', '12', '6.5', '40', '60', '160']],
  ['case on the means', ['100', '15', '90', '12', '6.5', '40', '100', '90']],
  ['negative t', ['90', '12', '100', '15', '-6.5', '40', '80', '110']],
  ['correlation near one', ['100', '15', '99', '15', '40', '30', '130', '100']],
  ['large scores', ['1000000.5', '1500', '1000300', '1200', '3.1', '60', '1002000', '999000']],
  ['small spreads', ['0.0150', '0.0021', '0.0130', '0.0019', '5.2', '25', '0.0190', '0.0110']],
  ['impossible t', ['100', '15', '90', '12', '0.5', '40', '110', '80']],
  ['t of zero', ['100', '15', '90', '12', '0', '40', '110', '80']],
  ['sample of two', ['100', '15', '90', '12', '6.5', '2', '110', '80']],
  ['zero SD', ['100', '0', '90', '12', '6.5', '40', '110', '80']],
  ['not a number', ['100', '15', '9o', '12', '6.5', '40', '110', '80']],
  ['empty case score', ['100', '15', '90', '12', '6.5', '40', '110', '']],
  ['sample size with a fraction', ['100', '15', '90', '12', '6.5', '40.5', '110', '80']],
  ['sample too large', ['100', '15', '90', '12', '6.5', '200000000', '110', '80']],
];

const kRandomCases = Number(process.env.QUENLOCK_WEB_RANDOM_CASES ?? 300);
const cases = [...extremes.map(([, fields]) => fields), ...randomCases(kRandomCases, 20261217)];
const caseName = (index) => (index < extremes.length ? extremes[index][0] : `random case ${index + 1}`);

// The results as the report prints them: the JSON carries the nearest double of each extended
// value, whose last digits the two builds need not share.
const printedDecimals = {
  paired_t: 3, r: 4, intercept: 4, slope: 4, se_est: 4, predicted: 3, discrepancy: 4, t: 4,
  df: 0, p_one_tailed: 4, p_two_tailed: 4, zop: 3, zop_lower: 3, zop_upper: 3, pct: 6,
  pct_lower: 4, pct_upper: 4,
};
function atPrintedPrecision(record) {
  if (record.results) {
    for (const [key, value] of Object.entries(record.results)) {
      if (value !== null) record.results[key] = value.toFixed(printedDecimals[key]);
    }
  }
  return record;
}

const core = await loadCore();
const dir = scratchDir();
const casesFile = writeCasesFile(dir, cases);

// The first line where two texts differ, with its neighbours, so a failure shows what changed.
function assertSameLines(actual, expected, what) {
  if (actual === expected) return;
  const a = actual.split('\n');
  const e = expected.split('\n');
  const line = a.findIndex((text, i) => text !== e[i]);
  const at = line < 0 ? a.length : line;
  assert.fail(`${what} differ from line ${at + 1}:\n page: ${a.slice(at, at + 3).join('\n       ')}\n cli:  ${e.slice(at, at + 3).join('\n       ')}`);
}

// Each kind of limits in the default mode, and exact mode with two-sided limits.
const modes = [['two-sided', false], ['lower', false], ['upper', false], ['two-sided', true]];
for (const [limits, exact] of modes) {
  const replies = cases.map((fields) =>
    core.analyse({ fields, limits, exact, notes: [], sample: null }));
  const exactArgs = exact ? ['--exact'] : [];
  const mode = `${limits} limits${exact ? ', exact mode' : ''}`;

  test(`reports and summary sentences are the command line's (${mode})`, () => {
    const cli = runCli(['--cases', casesFile, '--summary', '--limits', limits, ...exactArgs]);
    // The command line heads each report of a batch with its row's id and its line in the file.
    const page = replies
      .map((reply, index) => ({ reply, heading: `Case c${index + 1} (line ${index + 2})\n` }))
      .filter(({ reply }) => reply.report !== '')
      .map(({ reply, heading }) => `${heading}${reply.report}${reply.summary}\n\n`)
      .join(`${separator}\n`);
    assertSameLines(page, cli.stdout, 'reports');
  });

  test(`JSON lines, messages and warnings are the command line's (${mode})`, () => {
    const cli = runCli(['--cases', casesFile, '--format', 'json', '--limits', limits, ...exactArgs]);
    const lines = cli.stdout.trimEnd().split('\n');
    assert.equal(lines.length, cases.length);
    replies.forEach((reply, index) => {
      const expected = JSON.parse(lines[index]);
      expected.id = null;
      expected.line = null;
      assert.deepEqual(atPrintedPrecision(JSON.parse(reply.json)), atPrintedPrecision(expected), caseName(index));
    });
  });
}

test('a rejected case names the field the desktop program would focus', () => {
  const fieldOf = (fields) => core.analyse({ fields, limits: 'two-sided', exact: false, notes: [], sample: null });
  const rows = [
    ['impossible t', 5, true],
    ['sample of two', 6, false],
    ['zero SD', 2, false],
    ['not a number', 3, false],
    ['empty case score', 8, false],
  ];
  for (const [name, field, informs] of rows) {
    const reply = fieldOf(extremes.find(([n]) => n === name)[1]);
    assert.equal(reply.errorField, field, name);
    assert.equal(reply.errorInforms, informs, name);
    assert.equal(reply.report, '', name);
  }
});

// The native programs take up to 100,000,000 controls; the page, some 90 times slower, stops at
// 10,000,000 with a message of its own, and only once every other check has passed.
test('a sample too large for the page is refused on the sample-size field', () => {
  const analyse = (n, t = '6.5') =>
    core.analyse({ fields: ['100', '15', '90', '12', t, n, '110', '80'], limits: 'two-sided', exact: false, notes: [], sample: null });
  const refused = analyse('20000000', '3500');
  assert.equal(refused.errorField, 6);
  assert.match(refused.error, /^The web page computes samples of up to 10000000/);
  assert.equal(refused.report, '');
  assert.match(analyse('20000000', '0.5').error, /^The t value entered is impossible/);
  assert.match(analyse('200000000', '3500').error, /^The control sample is too large/);
});

// A file of cases against the worksheet's control sample, with rows the command line rejects
// (a letter for a score, a row cut short, an empty score) among good ones.
const plainFile = join(dir, 'plain.csv');
writeFileSync(plainFile, [
  'id,case_x,case_y', 'A1,110,80', 'A2,95,"101.5"', 'A3,1l0,80', 'A4,120', 'A5,70,', '',
  'A6,130,60', '"A,7",100.25,90.75', 'A8,104,88',
].join('\r\n'));
const workedControls = ['100', '15', '90', '12', '6.5', '40', '', ''];
const controlArgs = ['--mean-x', '100', '--sd-x', '15', '--mean-y', '90', '--sd-y', '12', '--t', '6.5', '--n', '40'];

for (const [limits, exact] of modes) {
  test(`a series gives the command line's CSV (${limits} limits${exact ? ', exact mode' : ''})`, () => {
    for (const [file, controls, args] of [[casesFile, Array(8).fill(''), []], [plainFile, workedControls, controlArgs]]) {
      const page = seriesCsv(core, { caseFile: readFileSync(file, 'utf8'), limits, exact, controls, library: [] });
      const cli = runCli(['--cases', file, '--format', 'csv', '--limits', limits, ...args, ...(exact ? ['--exact'] : [])]);
      compareCsv(page, cli.stdout);
    }
  });
}

test('a series refused as a whole says why, as the command line does', () => {
  const rows = [
    ['no header', '110,80\n', workedControls],
    ['an empty file', '', workedControls],
    ['bytes that are not text', '\u0000\u0001PK\u0003\u0004', workedControls],
    ['controls the worksheet refuses', 'id,case_x,case_y\nA,1,2\n', ['100', '0', '90', '12', '6.5', '40', '', '']],
  ];
  for (const [what, text, controls] of rows) {
    const path = join(dir, 'refused.csv');
    writeFileSync(path, text);
    const series = new core.PageSeries({ caseFile: text, limits: 'two-sided', exact: false, controls, library: [] });
    const summary = series.summary();
    series.delete();
    const cli = runCli(['--cases', path, ...controls.slice(0, 6).flatMap((value, k) => [controlArgs[2 * k], value])]);
    assert.equal(cli.status, 1, what);
    assert.ok(summary.error !== '', what);
    assert.ok(cli.stderr.includes(summary.error.split('\n')[0]), `${what}: ${summary.error} / ${cli.stderr}`);
  }
});

test('pasted cells become a case file, or are refused with the desktop program\'s message', () => {
  assert.equal(core.pastedCases('A1\t110\t80\nA2\t95\t101.5\n').caseFile, 'id,case_x,case_y\nA1,110,80\nA2,95,101.5\n');
  assert.equal(core.pastedCases('110\t80\n95\t101.5').caseFile, 'case_x,case_y\n110,80\n95,101.5\n');
  assert.equal(core.pastedCases('ID\tX\tY\n"A, B"\t110\t80').caseFile, 'id,case_x,case_y\n"""A, B""",110,80\n');
  assert.notEqual(core.pastedCases('1\t2\t3\t4').refusal, '');
});
