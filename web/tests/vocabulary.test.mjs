// The page names fields, analyses, limits and tails only as the core describes them: its field
// elements' keys, the analysis names its script compares with, and the choices it offers all come
// from, or are defined by, the core's descriptions.
import test from 'node:test';
import assert from 'node:assert/strict';

import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import { loadCore } from './support.mjs';

const pageDir = resolve(dirname(fileURLToPath(import.meta.url)), '../page');
const html = readFileSync(join(pageDir, 'quenlock.html'), 'utf8');
const scripts = readdirSync(pageDir).filter((name) => name.endsWith('.js'))
  .map((name) => [name, readFileSync(join(pageDir, name), 'utf8')]);

const core = await loadCore();
const described = core.descriptions();
const names = (choices) => new Set(choices.map(({ name }) => name));
const analysisNames = names(described.analyses);
const fieldKeys = new Set([
  ...core.worksheetFields().map(({ key }) => key),
  ...Object.values(core.analysisFields()).flat().map(({ key }) => key),
]);

test('every field element of the page is keyed by a field the core describes', () => {
  const keys = [...html.matchAll(/data-key="([^"]*)"/g)].map((match) => match[1]);
  assert.ok(keys.length > 0);
  for (const key of keys) assert.ok(fieldKeys.has(key), `data-key="${key}"`);
  for (const key of fieldKeys) assert.ok(keys.includes(key), `no element for the field ${key}`);
});

test('the choices of analysis, limits and tail come from the core alone', () => {
  for (const id of ['analysis', 'limits', 'tail']) {
    const select = html.match(new RegExp(`<select id="${id}">([\\s\\S]*?)</select>`));
    assert.ok(select, `select#${id}`);
    assert.equal(select[1].trim(), '', `select#${id} lists choices of its own`);
  }
  for (const choices of [described.analyses, described.limits, described.tails]) {
    assert.ok(choices.length > 0);
    for (const { name, words } of choices) assert.ok(name !== '' && words !== '', name);
  }
});

test('the analysis names the script compares with are those the core describes', () => {
  const compared = /(?:chosenAnalysis\(\)|\bname)\s*[!=]==\s*'([^']*)'/g;
  for (const [file, text] of scripts) {
    for (const match of text.matchAll(compared)) {
      assert.ok(analysisNames.has(match[1]), `${file}: '${match[1]}'`);
    }
  }
});
