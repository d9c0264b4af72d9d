// Debian's Chromium, headless, driven through playwright-core; no browser is downloaded.
import { chromium } from 'playwright-core';
import { pathToFileURL } from 'node:url';

import { pagePath } from './support.mjs';

export const pageUrl = pathToFileURL(pagePath).href;

export async function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.QUENLOCK_CHROMIUM ?? '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
  });
}

// A fresh page with its own storage, loaded and ready (the core started and the labels filled).
export async function openPage(browser, viewport = { width: 1280, height: 800 }) {
  const context = await browser.newContext({ viewport, acceptDownloads: true });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(message.text());
  });
  await page.goto(pageUrl);
  await page.waitForSelector('body[data-ready="true"]');
  return { context, page, problems };
}

// Compute, and wait until it is done.
export async function computeAndWait(page) {
  await page.click('#compute');
  await page.waitForSelector('#compute:not([disabled])');
}

export async function typeFields(page, fields) {
  const ids = ['mean-x', 'sd-x', 'mean-y', 'sd-y', 't', 'n', 'case-x', 'case-y'];
  for (let k = 0; k < ids.length; ++k) await page.fill(`#${ids[k]}`, fields[k]);
}
