// The real page in headless Chromium, opened from file:// as a user would open it: the worked
// example against the command line's report, and the field checks shown beside their fields.
import test from 'node:test';
import assert from 'node:assert/strict';

import { computeAndWait, launchBrowser, openPage, pageUrl, typeFields } from './browser.mjs';
import { readFileSync } from 'node:fs';

import { runCli } from './support.mjs';

const workedExample = ['100', '15', '90', '12', '6.5', '40', '110', '80'];
const cliOptions = ['--mean-x', '--sd-x', '--mean-y', '--sd-y', '--t', '--n', '--case-x', '--case-y'];
const fieldIds = ['mean-x', 'sd-x', 'mean-y', 'sd-y', 't', 'n', 'case-x', 'case-y'];

const browser = await launchBrowser();
test.after(() => browser.close());

test('the worked example reports what quenlock-cli prints, for each kind of limits', async () => {
  const { page, problems, context } = await openPage(browser);
  await typeFields(page, workedExample);
  for (const limits of ['two-sided', 'lower', 'upper']) {
    await page.selectOption('#limits', limits);
    await page.fill('#notes', `Seen on 3 May\nRetest in ${limits} mode`);
    await computeAndWait(page);
    const args = workedExample.flatMap((text, k) => [cliOptions[k], text]);
    const cli = runCli([...args, '--limits', limits, '--notes', 'Seen on 3 May', '--notes', `Retest in ${limits} mode`]);
    assert.equal(await page.textContent('#report'), cli.stdout, limits);
  }
  assert.deepEqual(problems, []);
  await context.close();
});

test('exact mode reports what quenlock-cli --exact prints', async () => {
  const { page, problems, context } = await openPage(browser);
  await typeFields(page, workedExample);
  await page.check('#exact');
  await computeAndWait(page);
  const args = workedExample.flatMap((text, k) => [cliOptions[k], text]);
  assert.equal(await page.textContent('#report'), runCli([...args, '--exact']).stdout);
  assert.deepEqual(problems, []);
  await context.close();
});

// The labels are written into the page: a slow start, or a browser with scripts off, still shows
// what each field asks for.
test('the worksheet fields are labelled before any script runs', async () => {
  const context = await browser.newContext({ javaScriptEnabled: false });
  const page = await context.newPage();
  await page.goto(pageUrl);
  const labels = await page.$$eval('.field:not([hidden]) label', (all) => all.map((label) => label.textContent));
  assert.deepEqual(labels, [
    'Mean for predictor variable (X) in sample used to build the equation:',
    'Standard deviation for predictor variable (X) in sample:',
    'Mean for the criterion variable (Y) in sample:',
    'Standard deviation for the criterion variable (Y) in sample:',
    't value from a paired samples t-test comparing the X and Y means:',
    'Sample size:',
    "Case's score on the predictor (X) variable :",
    "Case's OBTAINED score on Y :",
  ]);
  await context.close();
});

// Each entry the desktop program refuses, with its message beside the field it focuses.
test('a refused entry is explained beside its field, which takes the focus', async () => {
  const rows = [
    ['an empty field', 'sd-x', ''],
    ['letters', 'mean-y', '9o'],
    ['a zero SD', 'sd-y', '0'],
    ['a sample of two', 'n', '2'],
    ['an impossible t', 't', '0.5'],
    ['a second decimal point', 'case-x', '1.1.0'],
  ];
  const { page, problems, context } = await openPage(browser);
  for (const [what, id, text] of rows) {
    const fields = [...workedExample];
    fields[fieldIds.indexOf(id)] = text;
    await typeFields(page, fields);
    await computeAndWait(page);
    const args = fields.flatMap((value, k) => [cliOptions[k], value]);
    const expected = runCli(args).stderr.trim();
    assert.notEqual(expected, '', what);
    assert.equal((await page.textContent(`#${id}-message`)).trim(), expected, what);
    assert.equal(await page.evaluate(() => document.activeElement.id), id, what);
    assert.equal(await page.getAttribute(`#${id}`, 'aria-invalid'), 'true', what);
    // Editing the field takes its message away.
    await page.fill(`#${id}`, workedExample[fieldIds.indexOf(id)]);
    assert.equal(await page.textContent(`#${id}-message`), '', what);
  }
  assert.deepEqual(problems, []);
  await context.close();
});

test('the page asks for nothing from the network', async () => {
  const { page, context } = await openPage(browser);
  const requests = [];
  page.on('request', (request) => {
    if (!/^(file|blob|data):/.test(request.url())) requests.push(request.url());
  });
  await typeFields(page, workedExample);
  await computeAndWait(page);
  assert.deepEqual(requests, []);
  await context.close();
});

test('the plot is drawn from the report, and saves as SVG and as PNG', async () => {
  const { page, problems, context } = await openPage(browser);
  await typeFields(page, workedExample);
  await computeAndWait(page);
  const titles = await page.$$eval('#plot svg text[font-weight="600"]', (texts) => texts.map((t) => t.textContent));
  assert.deepEqual(titles, ['Y predicted from X', 't(38) = \u22122.01, one-tailed p = .026']);
  const saved = async (button) => {
    const download = page.waitForEvent('download');
    await page.click(button);
    return readFileSync(await (await download).path());
  };
  assert.match((await saved('#save-svg')).toString('utf8'), /^<svg xmlns="http:\/\/www.w3.org\/2000\/svg"/);
  assert.deepEqual([...(await saved('#save-png')).subarray(0, 4)], [0x89, 0x50, 0x4e, 0x47]);
  assert.deepEqual(problems, []);
  await context.close();
});

test('the keyboard alone computes, and the report and its summary copy to the clipboard', async () => {
  const { page, problems, context } = await openPage(browser);
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await page.focus('#mean-x');
  for (const text of workedExample) {
    await page.keyboard.type(text);
    await page.keyboard.press('Tab');
  }
  await page.focus('#case-y');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('report').textContent !== '');
  await page.waitForSelector('#compute:not([disabled])');
  const args = workedExample.flatMap((text, k) => [cliOptions[k], text]);
  await page.click('#copy-report');
  await page.waitForFunction(() => document.getElementById('copy-report-done').textContent === 'Report copied.');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), runCli(args).stdout);
  await page.click('#copy-summary');
  await page.waitForFunction(() => document.getElementById('copy-summary-done').textContent === 'Summary sentence copied.');
  assert.equal(await page.textContent('#copy-report-done'), '', 'one confirmation, beside the button that copied');
  assert.equal(`${await page.evaluate(() => navigator.clipboard.readText())}\n`, runCli([...args, '--format', 'summary']).stdout);
  assert.deepEqual(problems, []);
  await context.close();
});

// The other questions, each with only its own fields on show, against quenlock-cli --analysis.
test('each other question shows its own fields and reports what quenlock-cli --analysis prints', async () => {
  const pairs = { mean_x: '100', sd_x: '15', mean_y: '90', sd_y: '12', r: '0.762', n: '40', case_x: '110', case_y: '80' };
  const rows = [
    ['score', { mean: '12.78', sd: '3.45', n: '16', case: '4' }, 'two-sided', 'upper'],
    ['difference', pairs, 'lower', 'lower'],
    ['standardized-difference', { ...pairs, mean_y: '50', sd_y: '10', r: '0.6', n: '20', case_y: '55' }, 'two-sided', 'lower'],
    ['regression', pairs, 'upper', 'lower'],
  ];
  const { page, problems, context } = await openPage(browser);
  for (const [analysis, fields, limits, tail] of rows) {
    await page.selectOption('#analysis', analysis);
    const shown = await page.$$eval('.field[data-key]:not([hidden])', (divs) => divs.map((div) => div.dataset.key));
    assert.deepEqual(shown.sort(), Object.keys(fields).sort(), analysis);
    for (const [key, text] of Object.entries(fields)) await page.fill(`#${key.replaceAll('_', '-')}`, text);
    await page.selectOption('#limits', limits);
    if (analysis === 'score') await page.selectOption('#tail', tail);
    await computeAndWait(page);
    const args = Object.entries(fields).flatMap(([key, text]) => [`--${key.replaceAll('_', '-')}`, text]);
    const cli = runCli(['--analysis', analysis, ...args, '--limits', limits, ...(analysis === 'score' ? ['--tail', tail] : [])]);
    assert.equal(await page.textContent('#report'), cli.stdout, analysis);
  }
  // A refusal beside its field, in the command line's words.
  await page.selectOption('#analysis', 'difference');
  await page.fill('#r', '1.2');
  await computeAndWait(page);
  const args = Object.entries({ ...pairs, r: '1.2' }).flatMap(([key, text]) => [`--${key.replaceAll('_', '-')}`, text]);
  assert.equal((await page.textContent('#r-message')).trim(), runCli(['--analysis', 'difference', ...args]).stderr.trim());
  assert.equal(await page.evaluate(() => document.activeElement.id), 'r');
  assert.equal(await page.textContent('#report'), '');
  assert.deepEqual(problems, []);
  await context.close();
});
