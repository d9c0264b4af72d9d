// The page's own help, inside the page: it opens over the entries and leaves them as they are,
// asks nothing of the network, and gives How to cite as quenlock-cli --cite does.
import test from 'node:test';
import assert from 'node:assert/strict';

import { launchBrowser, openPage, typeFields } from './browser.mjs';
import { runCli } from './support.mjs';

const browser = await launchBrowser();
test.after(() => browser.close());

const workedExample = ['100', '15', '90', '12', '6.5', '40', '110', '80'];

test('the help opens inside the page, cites as --cite does, and closes with the entries kept', async () => {
  const { page, problems, context } = await openPage(browser);
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  await typeFields(page, workedExample);
  const cite = runCli(['--cite']).stdout.trimEnd().split('\n');
  for (const opener of ['#help-open', '#help-link']) {
    await page.click(opener);
    assert.equal(await page.evaluate(() => document.getElementById('help').open), true, opener);
    assert.equal(await page.textContent('#citation-heading'), 'How to cite');
    assert.equal(await page.textContent('#citation-text'), cite[0]);
    assert.equal(await page.textContent('#citation-reference'), cite.at(-1));
    await page.keyboard.press('Escape');
    assert.equal(await page.evaluate(() => document.getElementById('help').open), false, opener);
  }
  await page.click('#help-open');
  await page.click('#help-close');
  assert.equal(await page.evaluate(() => document.getElementById('help').open), false);
  assert.equal(await page.inputValue('#t'), '6.5', 'the entries stay');
  assert.deepEqual(requests, [], 'nothing is fetched, not even a manual');
  assert.deepEqual(problems, []);
  await context.close();
});

// The statement stands under the title, above the first fields.
test('the page says near its title that nothing leaves the computer', async () => {
  const { page, context } = await openPage(browser, { width: 1280, height: 900 });
  assert.match(await page.textContent('header #private'), /^Nothing you type here leaves this computer/);
  const statement = await page.locator('#private').boundingBox();
  const fields = await page.locator('#worksheet').boundingBox();
  assert.ok(statement.y + statement.height <= fields.y, 'above the fields');
  assert.ok(statement.y < 900 / 4, 'in the first quarter of the window');
  await context.close();
});
