// The real page in headless Chromium, opened from file:// as a user would open it: the worked
// example against the command line's report, and the field checks shown beside their fields.
import test from 'node:test';
import assert from 'node:assert/strict';

import { launchBrowser, openPage, typeFields } from './browser.mjs';
import { readFileSync } from 'node:fs';

import { runCli } from './support.mjs';

const workedExample = ['100', '15', '90', '12', '6.5', '40', '110', '80'];
const cliOptions = ['--mean-x', '--sd-x', '--mean-y', '--sd-y', '--t', '--n', '--case-x', '--case-y'];
const fieldIds = ['mean-x', 'sd-x', 'mean-y', 'sd-y', 't', 'n', 'case-x', 'case-y'];

const browser = await launchBrowser();
test.after(() => browser.close());

async function computeAndWait(page) {
  await page.click('#compute');
  await page.waitForSelector('#compute:not([disabled])');
}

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
  await page.waitForFunction(() => document.getElementById('status').textContent === 'Report copied.');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), runCli(args).stdout);
  await page.click('#copy-summary');
  await page.waitForFunction(() => document.getElementById('status').textContent === 'Summary sentence copied.');
  assert.equal(`${await page.evaluate(() => navigator.clipboard.readText())}\n`, runCli([...args, '--format', 'summary']).stdout);
  assert.deepEqual(problems, []);
  await context.close();
});
