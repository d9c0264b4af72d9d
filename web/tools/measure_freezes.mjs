// How long the page's main thread freezes while it imports many samples and while it runs, shows
// and sorts a long case series: the longest gap of a 20 ms heartbeat (setInterval) on the main
// thread, in Debian's Chromium, headless. Slow (minutes at 100,000), so it runs outside the tests:
//
//   node web/tools/measure_freezes.mjs [page.html] [samples] [cases...]
//
// page.html defaults to build/web/quenlock.html; samples to 100000 (0 skips the import); cases to
// 10000 100000. Prints one line per measurement, in milliseconds.
import { pathToFileURL } from 'node:url';

import { launchBrowser } from '../tests/browser.mjs';
import { pagePath, seededRandom } from '../tests/support.mjs';

const kHeartbeatMs = 20;
const kLongestWaitMs = 30 * 60 * 1000;
const kWorksheetControls = ['100', '15', '90', '12', '6.5', '40'];
const kSortedHeading = 6;  // a result column, the case's p in every layout

const [file = pagePath, samplesArg = '100000', ...casesArgs] = process.argv.slice(2);
const sampleCount = Number(samplesArg);
const caseCounts = (casesArgs.length > 0 ? casesArgs : ['10000', '100000']).map(Number).filter((count) => count > 0);

function samplesCsv(count) {
  const lines = ['name,mean_x,sd_x,mean_y,sd_y,t,n'];
  for (let k = 0; k < count; ++k) lines.push(`Sample ${String(k).padStart(6, '0')},100,15,90,12,6.5,40`);
  return `${lines.join('\n')}\n`;
}

function casesCsv(count) {
  const random = seededRandom(count);
  const lines = ['id,case_x,case_y'];
  for (let k = 0; k < count; ++k) lines.push(`c${k + 1},${(70 + 60 * random()).toFixed(1)},${(60 + 60 * random()).toFixed(1)}`);
  return `${lines.join('\n')}\n`;
}

// Starts the heartbeat afresh; longestGap() then gives the longest gap since, the one still open
// included.
async function startHeartbeat(page) {
  await page.evaluate((interval) => {
    clearInterval(window.heartbeat?.timer);
    const beat = { last: performance.now(), longest: 0 };
    beat.timer = setInterval(() => {
      const now = performance.now();
      beat.longest = Math.max(beat.longest, now - beat.last);
      beat.last = now;
    }, interval);
    window.heartbeat = beat;
  }, kHeartbeatMs);
}

// Hands the page a file as its chooser would. Playwright's setInputFiles sends the bytes through
// the page's main thread, a freeze of its own (1.3 s for 2.8 MB), so the file is made in the page
// before the heartbeat starts and only chosen while it beats.
async function prepareFile(page, name, text) {
  await page.evaluate(({ name, text }) => { window.preparedFile = new File([text], name, { type: 'text/csv' }); }, { name, text });
}

async function choosePreparedFile(page, selector) {
  await page.$eval(selector, (input) => {
    const chosen = new DataTransfer();
    chosen.items.add(window.preparedFile);
    input.files = chosen.files;
    input.dispatchEvent(new Event('change', { bubbles: true }));
  });
}

const longestGap = (page) => page.evaluate(() => Math.round(Math.max(window.heartbeat.longest, performance.now() - window.heartbeat.last)));

async function settle(page) {
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

async function measureImport(page, count) {
  await prepareFile(page, 'samples.csv', samplesCsv(count));
  await startHeartbeat(page);
  const started = Date.now();
  await choosePreparedFile(page, '#sample-import');
  await page.waitForFunction(() => /Imported/.test(document.getElementById('samples-message').textContent), null, { timeout: kLongestWaitMs, polling: 500 });
  await settle(page);
  console.log(`import of ${count} samples: longest gap ${await longestGap(page)} ms, ${Date.now() - started} ms in all`);
}

async function measureSeries(page, count) {
  await prepareFile(page, 'cases.csv', casesCsv(count));
  await choosePreparedFile(page, '#series-file');
  await page.waitForFunction(() => document.getElementById('series-source').textContent !== '');
  await startHeartbeat(page);
  let started = Date.now();
  await page.click('#series-run');
  await page.waitForFunction((all) => document.getElementById('series-status').textContent.startsWith(`${all} of ${all}`) && document.querySelector('#series-table tbody') !== null,
    count, { timeout: kLongestWaitMs, polling: 500 });
  await settle(page);
  console.log(`series of ${count} cases, run and table shown: longest gap ${await longestGap(page)} ms, ${Date.now() - started} ms in all`);
  await startHeartbeat(page);
  started = Date.now();
  await page.click(`#series-table th:nth-child(${kSortedHeading}) button`);
  await page.waitForFunction((column) => document.querySelector(`#series-table th:nth-child(${column})`).getAttribute('aria-sort') === 'ascending',
    kSortedHeading, { timeout: kLongestWaitMs, polling: 500 });
  await settle(page);
  console.log(`series of ${count} cases, sorted: longest gap ${await longestGap(page)} ms, ${Date.now() - started} ms in all`);
}

// Each measurement in a page of its own, with storage of its own: a series runs without the
// samples imported before it.
async function freshPage(browser) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  const page = await context.newPage();
  page.setDefaultTimeout(kLongestWaitMs);
  await page.goto(pathToFileURL(file).href);
  await page.waitForSelector('body[data-ready="true"]');
  return page;
}

const browser = await launchBrowser();
try {
  if (sampleCount > 0) await measureImport(await freshPage(browser), sampleCount);
  for (const count of caseCounts) {
    const page = await freshPage(browser);
    for (const [k, id] of ['mean-x', 'sd-x', 'mean-y', 'sd-y', 't', 'n'].entries()) await page.fill(`#${id}`, kWorksheetControls[k]);
    await measureSeries(page, count);
    await page.context().close();
  }
} finally {
  await browser.close();
}
