// The other analyses of one case (one score, the two differences, the regression with r given),
// compiled to WebAssembly, against the native quenlock-cli --analysis: the report with its summary
// sentence, the JSON line and every message, on named extreme cases and random ones, for each kind
// of limits and both tails of one score.
import test from 'node:test';
import assert from 'node:assert/strict';

import { writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { loadCore, runCli, scratchDir, seededRandom } from './support.mjs';

const separator = '------------------------------------';
const scoreKeys = ['mean', 'sd', 'n', 'case'];
const pairKeys = ['mean_x', 'sd_x', 'mean_y', 'sd_y', 'r', 'n', 'case_x', 'case_y'];

// Entries as typed, under their keys, with what each extreme tests.
const score = (mean, sd, n, caseScore) => ({ mean, sd, n, case: caseScore });
const pair = (meanX, sdX, meanY, sdY, r, n, caseX, caseY) =>
  ({ mean_x: meanX, sd_x: sdX, mean_y: meanY, sd_y: sdY, r, n, case_x: caseX, case_y: caseY });

const scoreExtremes = [
  ['worked example', score('12.78', '3.45', '16', '4')],
  ['sample of two', score('50', '10', '2', '20')],
  ['a million controls', score('50', '10', '1000000', '49')],
  ['case on the mean', score('50', '10', '30', '50')],
  ['case far above', score('50', '10', '30', '140')],
  ['large scores', score('1000000.5', '1500', '60', '995000')],
  ['sample of one', score('50', '10', '1', '20')],
  ['zero SD', score('50', '0', '30', '20')],
  ['letters', score('5o', '10', '30', '20')],
  ['empty score', score('50', '10', '30', '')],
  ['sample too large', score('50', '10', '200000000', '20')],
];

const pairExtremes = [
  ['worked example', pair('100', '15', '90', '12', '0.762', '40', '110', '80')],
  ['smallest sample', pair('100', '15', '90', '12', '0.762', '4', '110', '80')],
  ['negative r', pair('100', '15', '90', '12', '-0.6', '40', '110', '80')],
  ['r near one', pair('100', '15', '99', '15', '0.99', '30', '130', '100')],
  ['case on the means', pair('100', '15', '90', '12', '0.762', '40', '100', '90')],
  ['case far out', pair('100', '15', '90', '12', '0.9', '40', '160', '30')],
  ['a million controls', pair('50', '10', '50.5', '10', '0.7', '1000000', '49', '51')],
  ['small spreads', pair('0.0150', '0.0021', '0.0130', '0.0019', '0.55', '25', '0.0190', '0.0110')],
  ['r of one', pair('100', '15', '90', '12', '1', '40', '110', '80')],
  ['zero SD', pair('100', '15', '90', '0', '0.5', '40', '110', '80')],
  ['letters', pair('100', '15', '90', '12', '0.7', '4O', '110', '80')],
  ['sample of three', pair('100', '15', '90', '12', '0.7', '3', '110', '80')],
];

// Control samples as published (to one or two decimals, n whole) of 2 (4 for pairs) to 20,000,
// correlations from -0.9 to 0.97, and cases up to some four SDs out.
function randomEntries(keys, count, seed) {
  const random = seededRandom(seed);
  const normal = () => Math.sqrt(-2 * Math.log(Math.max(random(), 1e-12))) * Math.cos(2 * Math.PI * random());
  const rows = [];
  for (let k = 0; k < count; ++k) {
    const n = String(Math.round(4 * Math.pow(5000, random())));
    if (keys === scoreKeys) {
      const [mean, sd] = [20 + 150 * random(), 2 + 20 * random()];
      rows.push([`random ${k + 1}`, score(mean.toFixed(2), sd.toFixed(2), n, (mean + 1.5 * sd * normal()).toFixed(1))]);
    } else {
      const [meanX, sdX, meanY, sdY] = [20 + 150 * random(), 2 + 20 * random(), 20 + 150 * random(), 2 + 20 * random()];
      const r = -0.9 + 1.87 * random();
      const caseX = meanX + 1.5 * sdX * normal();
      const caseY = meanY + r * (sdY / sdX) * (caseX - meanX) + 1.5 * sdY * Math.sqrt(1 - r * r) * normal();
      rows.push([`random ${k + 1}`, pair(meanX.toFixed(2), sdX.toFixed(2), meanY.toFixed(1), sdY.toFixed(2),
        r.toFixed(3), n, caseX.toFixed(1), caseY.toFixed(1))]);
    }
  }
  return rows;
}

// Fewer than the worksheet's: each case here is run for four settings, and the exact limits of
// software floating point take some 10 to 100 ms a case.
const kRandomCases = Math.ceil(Number(process.env.QUENLOCK_WEB_RANDOM_CASES ?? 300) / 50);
const analyses = [
  ['score', scoreKeys, [...scoreExtremes, ...randomEntries(scoreKeys, kRandomCases, 7)]],
  ['difference', pairKeys, [...pairExtremes, ...randomEntries(pairKeys, kRandomCases, 11)]],
  ['standardized-difference', pairKeys, [...pairExtremes, ...randomEntries(pairKeys, kRandomCases, 13)]],
  ['regression', pairKeys, [...pairExtremes, ...randomEntries(pairKeys, kRandomCases, 17)]],
];
// Two-sided limits with both tails of one score, then one-sided limits.
const settings = [['two-sided', 'lower'], ['two-sided', 'upper'], ['lower', 'lower'], ['upper', 'upper']];

const core = await loadCore();
const dir = scratchDir();

// Results are full doubles of extended values whose last bits the two builds need not share (the
// native build rounds to 64 bits, the web build to 113), the more so where r near 1 leaves the
// difference little spread; the printed digits are compared in the reports.
const kRelativeAgreement = 1e-9;
function assertSameRecord(actual, expected, what) {
  if (typeof expected === 'number' && typeof actual === 'number') {
    assert.ok(Math.abs(actual - expected) <= kRelativeAgreement * Math.abs(expected), `${what}: ${actual} against ${expected}`);
  } else if (expected !== null && typeof expected === 'object') {
    assert.equal(typeof actual, 'object', what);
    assert.deepEqual(Object.keys(actual ?? {}), Object.keys(expected), what);
    for (const key of Object.keys(expected)) assertSameRecord(actual[key], expected[key], `${what}, ${key}`);
  } else {
    assert.equal(actual, expected, what);
  }
}

for (const [analysis, keys, cases] of analyses) {
  const file = join(dir, `${analysis}.csv`);
  writeFileSync(file, [keys.join(','), ...cases.map(([, fields]) => keys.map((key) => fields[key]).join(','))].join('\n') + '\n');
  for (const [limits, tail] of settings) {
    if (analysis !== 'score' && limits === 'two-sided' && tail === 'upper') continue;
    const mode = `${analysis}, ${limits} limits${analysis === 'score' ? `, ${tail} tail` : ''}`;
    const replies = cases.map(([, fields]) => core.analyseCase({ analysis, fields, limits, tail, notes: [], sample: null }));
    // The command line takes the regression with r given for the worksheet's unless --r is there;
    // each row's own r then replaces it.
    const own = { score: ['--tail', tail], regression: ['--r', '0.5'] }[analysis] ?? [];
    const args = ['--analysis', analysis, '--cases', file, '--limits', limits, ...own];

    test(`reports, summary sentences, JSON lines and messages are the command line's (${mode})`, () => {
      const page = replies
        .map((reply, index) => (reply.report === '' ? null : `Case on line ${index + 2}\n${reply.report}${reply.summary}\n\n`))
        .filter((text) => text !== null)
        .join(`${separator}\n`);
      assert.equal(page, runCli([...args, '--summary']).stdout);
      const lines = runCli([...args, '--format', 'json']).stdout.trimEnd().split('\n');
      assert.equal(lines.length, cases.length);
      replies.forEach((reply, index) => {
        const expected = JSON.parse(lines[index]);
        expected.line = null;
        assertSameRecord(JSON.parse(reply.json), expected, cases[index][0]);
      });
    });
  }
}

test('a refused case names the field its message concerns', () => {
  const rows = [
    ['score', score('50', '10', '1', '20'), 'n', false],
    ['score', score('50', '-1', '30', '20'), 'sd', false],
    // Some 90 times slower than the native programs, the page stops at 10,000,000 controls.
    ['score', score('50', '10', '20000000', '20'), 'n', false],
    ['difference', pair('100', '15', '90', '12', '0.7', '20000000', '110', '80'), 'n', false],
    ['difference', pair('100', '15', '90', '12', '1', '40', '110', '80'), 'r', false],
    ['difference', pair('100', '15', '90', '15', '0.99999999999', '40', '110', '80'), 'case_y', false],
    ['regression', pair('100', '15', '90', '12', '0.7', '3', '110', '80'), 'n', false],
    ['standardized-difference', pair('100', '15', '90', '12', '0.7', '40', '110', ''), 'case_y', false],
  ];
  for (const [analysis, fields, key, informs] of rows) {
    const reply = core.analyseCase({ analysis, fields, limits: 'two-sided', tail: 'lower', notes: [], sample: null });
    assert.equal(reply.errorField, key, `${analysis}: ${reply.error}`);
    assert.equal(reply.errorInforms, informs, analysis);
    assert.equal(reply.report, '', analysis);
  }
});
