// The entries as people type them and the report they give: kept across a reload, a decimal comma
// taken as a point, the summary sentence under the report, a report marked once its entries
// change, and each copy confirmed beside its button.
import test from 'node:test';
import assert from 'node:assert/strict';

import { computeAndWait, launchBrowser, openPage, typeFields } from './browser.mjs';
import { runCli } from './support.mjs';

const browser = await launchBrowser();
test.after(() => browser.close());

const workedExample = ['100', '15', '90', '12', '6.5', '40', '110', '80'];
const cliOptions = ['--mean-x', '--sd-x', '--mean-y', '--sd-y', '--t', '--n', '--case-x', '--case-y'];

test('typed entries, choices and notes come back after a reload, until the fields are cleared', async () => {
  const { page, problems, context } = await openPage(browser);
  await typeFields(page, workedExample);
  await page.selectOption('#limits', 'lower');
  await page.fill('#notes', 'Seen on 3 May');
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await page.inputValue('#sd-y'), '12');
  assert.equal(await page.inputValue('#case-y'), '80');
  assert.equal(await page.inputValue('#limits'), 'lower');
  assert.equal(await page.inputValue('#notes'), 'Seen on 3 May');
  await page.selectOption('#analysis', 'score');
  await page.fill('#mean', '12.78');
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await page.inputValue('#analysis'), 'score');
  assert.equal(await page.isVisible('#mean'), true, 'the question\'s own fields on show');
  assert.equal(await page.inputValue('#mean'), '12.78');
  page.once('dialog', (dialog) => dialog.dismiss());
  await page.click('#clear-fields');
  assert.equal(await page.inputValue('#mean'), '12.78', 'not cleared unless confirmed');
  page.once('dialog', (dialog) => dialog.accept());
  await page.click('#clear-fields');
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.equal(await page.inputValue('#mean'), '');
  assert.equal(await page.inputValue('#notes'), '');
  assert.deepEqual(problems, []);
  await context.close();
});

test('a decimal comma is taken as the point, as the command line takes the point', async () => {
  const { page, problems, context } = await openPage(browser);
  await page.selectOption('#analysis', 'score');
  const fields = { mean: '12,78', sd: '3,45', n: '16', case: '4' };
  await page.focus('#mean');
  for (const [key, text] of Object.entries(fields)) {
    await page.focus(`#${key}`);
    await page.keyboard.type(text);
  }
  assert.equal(await page.inputValue('#mean'), '12.78', 'the caret kept its place while typing');
  await computeAndWait(page);
  const cli = runCli(['--analysis', 'score', '--mean', '12.78', '--sd', '3.45', '--n', '16', '--case', '4']);
  assert.equal(await page.textContent('#report'), cli.stdout);
  assert.deepEqual(problems, []);
  await context.close();
});

test('the summary sentence stands under the report, which an edit marks out of date', async () => {
  const { page, problems, context } = await openPage(browser);
  await typeFields(page, workedExample);
  await computeAndWait(page);
  const args = workedExample.flatMap((text, k) => [cliOptions[k], text]);
  assert.equal(`${await page.textContent('#summary')}\n`, runCli([...args, '--format', 'summary']).stdout);
  const report = await page.locator('#report').boundingBox();
  const summary = await page.locator('#summary').boundingBox();
  assert.ok(summary.y >= report.y + report.height, 'under the report');
  assert.equal(await page.isVisible('#report-out-of-date'), false);
  for (const edit of [() => page.fill('#case-y', '81'), () => page.fill('#notes', 'Retest'),
    () => page.selectOption('#limits', 'upper')]) {
    await edit();
    assert.equal(await page.isVisible('#report-out-of-date'), true);
    assert.match(await page.getAttribute('#results', 'class'), /stale/);
    await computeAndWait(page);
    assert.equal(await page.isVisible('#report-out-of-date'), false, 'computed again');
  }
  // Typed back as it was, the entries fit the report again.
  await page.fill('#case-y', '82');
  await page.fill('#case-y', '81');
  assert.equal(await page.isVisible('#report-out-of-date'), false);
  assert.deepEqual(problems, []);
  await context.close();
});

test('a copy is confirmed beside the button that copied', async () => {
  const { page, problems, context } = await openPage(browser);
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await typeFields(page, workedExample);
  await computeAndWait(page);
  for (const [button, done] of [['copy-summary', 'Summary sentence copied.'], ['copy-report', 'Report copied.']]) {
    await page.click(`#${button}`);
    await page.waitForFunction(([id, text]) => document.getElementById(id).textContent === text, [`${button}-done`, done]);
    const pressed = await page.locator(`#${button}`).boundingBox();
    const confirmation = await page.locator(`#${button}-done`).boundingBox();
    assert.ok(Math.abs(confirmation.y + confirmation.height / 2 - (pressed.y + pressed.height / 2)) < pressed.height / 2, button);
    assert.ok(confirmation.x >= pressed.x + pressed.width && confirmation.x < pressed.x + pressed.width + 24, button);
  }
  assert.equal(await page.textContent('#copy-summary-done'), '', 'the earlier confirmation goes');
  assert.deepEqual(problems, []);
  await context.close();
});
