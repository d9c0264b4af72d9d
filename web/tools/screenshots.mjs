// The web page's pictures for the manual, from the real page in Debian's headless Chromium: the
// worked example computed, at a laptop's 1280 x 800 and a tablet's 768 x 1024, held upright.
// Usage: node screenshots.mjs OUTPUT_FOLDER
import { join } from 'node:path';

import { launchBrowser, openPage, typeFields } from '../tests/browser.mjs';

const out = process.argv[2];
const browser = await launchBrowser();
try {
  for (const [name, viewport] of [['web-page', { width: 1280, height: 800 }], ['web-page-tablet', { width: 768, height: 1024 }]]) {
    const { page, context } = await openPage(browser, viewport);
    await typeFields(page, ['100', '15', '90', '12', '6.5', '40', '110', '80']);
    await page.click('#compute');
    await page.waitForSelector('#compute:not([disabled])');
    // The report's start in view beside the fields, or where Compute brought it on a tablet; no
    // focus ring.
    await page.evaluate(() => document.activeElement.blur());
    if (viewport.width >= 960) await page.evaluate(() => window.scrollTo(0, 0));
    await page.screenshot({ path: join(out, `${name}.png`) });
    await context.close();
  }
} finally {
  await browser.close();
}
