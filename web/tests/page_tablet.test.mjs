// The page on a tablet: held upright the report comes after the fields, and Compute brings it into
// view; held sideways its long lines fit the pane; at neither size does anything overflow
// sideways. At a desktop's size the report is already in view, and Compute leaves the page where
// it is.
import test from 'node:test';
import assert from 'node:assert/strict';

import { launchBrowser, openPage, typeFields } from './browser.mjs';

const browser = await launchBrowser();
test.after(() => browser.close());

const workedExample = ['100', '15', '90', '12', '6.5', '40', '110', '80'];

async function computedAt(viewport) {
  const opened = await openPage(browser, viewport);
  await typeFields(opened.page, workedExample);
  // Enter in the last field, as a user would: a click would first scroll to the button.
  await opened.page.focus('#case-y');
  opened.scrollBefore = await opened.page.evaluate(() => window.scrollY);
  await opened.page.keyboard.press('Enter');
  await opened.page.waitForFunction(() => document.getElementById('report').textContent !== '');
  return opened;
}

async function layout(page) {
  return page.evaluate(() => {
    const report = document.getElementById('report');
    const top = document.getElementById('results').getBoundingClientRect().top;
    return {
      resultsTop: top,
      scrollY: window.scrollY,
      pageOverflow: document.documentElement.scrollWidth - document.documentElement.clientWidth,
      reportOverflow: report.scrollWidth - report.clientWidth,
    };
  });
}

test('held upright, Compute brings the report into view, and nothing overflows sideways', async () => {
  const { page, problems, context, scrollBefore } = await computedAt({ width: 768, height: 1024 });
  const shown = await layout(page);
  assert.ok(shown.scrollY > scrollBefore, 'the page scrolled');
  // Scrolled to its top, give or take the rounding of a fraction of a pixel.
  assert.ok(shown.resultsTop > -1 && shown.resultsTop < 1024 / 2, `the report's top at ${shown.resultsTop}`);
  assert.equal(shown.pageOverflow, 0);
  assert.equal(shown.reportOverflow, 0);
  assert.deepEqual(problems, []);
  await context.close();
});

test('held sideways, the report\'s long lines fit its pane', async () => {
  const { page, problems, context } = await computedAt({ width: 1024, height: 768 });
  const shown = await layout(page);
  assert.equal(shown.reportOverflow, 0, 'no line clipped');
  assert.equal(shown.pageOverflow, 0);
  assert.deepEqual(problems, []);
  await context.close();
});

test('at a desktop\'s size the report stands beside the fields and the page stays put', async () => {
  const { page, problems, context, scrollBefore } = await computedAt({ width: 1280, height: 900 });
  const shown = await layout(page);
  assert.equal(shown.scrollY, scrollBefore);
  assert.ok(shown.resultsTop < 900 / 2);
  assert.equal(shown.pageOverflow, 0);
  assert.deepEqual(problems, []);
  await context.close();
});
