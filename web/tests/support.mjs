// What the web edition's tests share: where the builds are, the native command line to compare
// with, the core module, and the cases both are given.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const buildDir = process.env.QUENLOCK_BUILD_DIR ?? join(root, 'build');
export const webBuildDir = process.env.QUENLOCK_WEB_BUILD_DIR ?? join(root, 'build-web');
export const pagePath = join(buildDir, 'web', 'quenlock.html');
export const cliPath = join(buildDir, 'cli', 'quenlock-cli');

export async function loadCore() {
  const require = createRequire(import.meta.url);
  const factory = require(join(webBuildDir, 'web', 'quenlock_core.js'));
  return factory();
}

export function scratchDir() {
  return mkdtempSync(join(tmpdir(), 'quenlock-web-'));
}

// The native program's standard output, standard error and exit status (1 for rejected cases).
export function runCli(args) {
  const run = spawnSync(cliPath, args, { encoding: 'utf8', maxBuffer: 1 << 28 });
  if (run.error) throw run.error;
  return { stdout: run.stdout, stderr: run.stderr, status: run.status };
}

export const controlColumns = ['mean_x', 'sd_x', 'mean_y', 'sd_y', 't', 'n'];

// A cases file in which every row carries its own control sample, so one run of the command line
// answers for every case.
export function writeCasesFile(dir, cases) {
  const lines = [['id', ...controlColumns, 'case_x', 'case_y'].join(',')];
  cases.forEach((fields, index) => lines.push([`c${index + 1}`, ...fields].join(',')));
  const path = join(dir, 'cases.csv');
  writeFileSync(path, lines.join('\n') + '\n');
  return path;
}

// A small seeded generator (mulberry32), so every run draws the same cases.
export function seededRandom(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// Control samples as published (means to one or two decimals, t to two, n whole), of 4 to
// 20,000, correlations from .05 to .97, and cases up to some four standard errors off the line;
// each case is the eight texts as typed.
export function randomCases(count, seed) {
  const random = seededRandom(seed);
  const normal = () => {
    const u = Math.max(random(), 1e-12);
    return Math.sqrt(-2 * Math.log(u)) * Math.cos(2 * Math.PI * random());
  };
  const cases = [];
  while (cases.length < count) {
    const meanX = 20 + 150 * random();
    const meanY = meanX + (random() < 0.5 ? -1 : 1) * (0.5 + 25 * random());
    const sdX = 2 + 20 * random();
    const sdY = 2 + 20 * random();
    const n = Math.round(4 * Math.pow(5000, random()));
    const r = 0.05 + 0.92 * random();
    const differenceSd = Math.sqrt(sdX * sdX + sdY * sdY - 2 * r * sdX * sdY);
    const t = (Math.abs(meanX - meanY) * Math.sqrt(n)) / differenceSd;
    const caseX = meanX + 1.5 * sdX * normal();
    const residualSd = sdY * Math.sqrt(1 - r * r);
    const caseY = meanY + ((r * sdY) / sdX) * (caseX - meanX) + 2 * residualSd * normal();
    cases.push([meanX.toFixed(2), sdX.toFixed(2), meanY.toFixed(1), sdY.toFixed(2), t.toFixed(2),
      String(n), caseX.toFixed(1), caseY.toFixed(1)]);
  }
  return cases;
}

// The CSV the page exports for a series: the header, then the row of every case with results, in
// the file's order.
export function seriesCsv(core, request) {
  const series = new core.PageSeries(request);
  try {
    const summary = series.summary();
    if (summary.error !== '') throw new Error(summary.error);
    const rows = series.rows(0, summary.count);
    return [summary.csvHeader, ...rows.filter((row) => row.csv !== null).map((row) => row.csv)]
      .map((line) => `${line}\n`).join('');
  } finally {
    series.delete();
  }
}

// How far the two builds' full-precision figures may differ. The native build prints the shortest
// digits of a 64-bit significand (20 or so), the web build those of its 113-bit value rounded to
// 64 bits, and the two computations round differently on the way: the figures computed in
// extended precision agree to some 4e-16 relatively. The p values and percentages come from
// double-precision sums whose last digits depend on the C library's sine and arctangent; they
// agree to some 1e-11 absolutely (on 1,000 random cases: 7e-12 at most).
export const csvRelativeAgreement = 1e-15;
export const csvAbsoluteAgreement = 1e-10;

// A unit in the last digit of a number's text (1e-3 for "20.566", 1 for "20", 1e-302 for
// "2e-300").
function unitInLastPlace(text) {
  const [digits, exponent] = text.split(/e/i);
  const point = digits.indexOf('.');
  const decimals = point < 0 ? 0 : digits.length - point - 1;
  return 10 ** (Number(exponent ?? 0) - decimals);
}

// Two CSV texts with the same lines and cells, the figures equal within the agreement above.
export function compareCsv(page, cli) {
  const pageLines = page.split('\n');
  const cliLines = cli.split('\n');
  assert.equal(pageLines.length, cliLines.length, 'rows');
  pageLines.forEach((line, index) => {
    const ours = line.split(',');
    const theirs = cliLines[index].split(',');
    assert.equal(ours.length, theirs.length, `cells of line ${index + 1}`);
    ours.forEach((cell, k) => {
      if (cell === theirs[k]) return;
      const [a, b] = [Number(cell), Number(theirs[k])];
      // Exact values print only the digits their error bounds leave certain, and the page's
      // bounds, in its wider arithmetic, can leave one digit more: each text is correctly
      // rounded, so they lie within a unit in the last place of the shorter.
      const allowed = Math.max(csvRelativeAgreement * Math.abs(b), csvAbsoluteAgreement,
        unitInLastPlace(cell.length < theirs[k].length ? cell : theirs[k]));
      assert.ok(Number.isFinite(a) && Math.abs(a - b) <= allowed,
        `line ${index + 1}, cell ${k + 1}: ${cell} against ${theirs[k]}`);
    });
  });
}
