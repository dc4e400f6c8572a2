// The page against a worker that misbehaves: a taken cell, an ERROR, then a legal move
// that comes too late. The page must show each, keep its game, and go on when asked.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { startBrowser, phase, stones, listedCount, click } from './chromium.js';

const here = path.dirname(fileURLToPath(import.meta.url));
const pageDir = path.resolve(here, '../../page');
const builtSite = process.env.SITE_DIR || path.resolve(here, '../../../build-web/site');

// Answers START and ABOUT like a brain; its move replies are, in turn, the person's own
// cell, an ERROR, and a legal move after 400 ms.
const FAKE_WORKER = `
postMessage('MESSAGE started!');
let asked = 0;
onmessage = (e) => {
  const line = String(e.data);
  if (line.startsWith('START')) postMessage('OK');
  else if (line === 'ABOUT') postMessage('name="liar"');
  else if (/^(TURN|BEGIN|DONE)/.test(line)) {
    asked += 1;
    if (asked === 1) postMessage('9,9');
    else if (asked === 2) postMessage('ERROR out of ideas');
    else setTimeout(() => postMessage('5,5'), 400);
  }
};`;

let chrome, page, site;

before(async () => {
  site = fs.mkdtempSync(path.join(os.tmpdir(), 'quintet-fake-site-'));
  fs.cpSync(pageDir, site, { recursive: true });
  fs.writeFileSync(path.join(site, 'brain-worker.js'), FAKE_WORKER);
  fs.copyFileSync(path.join(builtSite, 'rules.wasm'), path.join(site, 'rules.wasm')); // the brain's rules, for the page's judge
  chrome = await startBrowser(site);
  page = await chrome.newPage();
});

after(async () => {
  await chrome?.close();
  fs.rmSync(site, { recursive: true, force: true });
});

const notice = () => page.$eval('#notice', (e) => (e.hidden ? '' : e.textContent));
const retryShown = () => page.$eval('#retry', (e) => !e.hidden);

test('illegal, failed and late replies are shown; the game survives them', async () => {
  await chrome.open(page, '#first=you&time=200');
  await click(page, 9, 9);
  await page.waitForFunction(() => document.getElementById('status').dataset.phase === 'halted');
  assert.match(await notice(), /9,9 is on a taken cell/);
  assert.ok(await retryShown());
  assert.deepEqual(await stones(page), ['9,9']);
  await click(page, 3, 3);
  assert.deepEqual(await stones(page), ['9,9'], 'no play while the game is paused');

  await page.click('#retry');
  await page.waitForFunction(() => /ERROR out of ideas/.test(document.getElementById('notice').textContent));
  assert.equal(await phase(page), 'halted');
  assert.deepEqual(await stones(page), ['9,9']);

  await page.click('#retry');
  await listedCount(page, 2);
  assert.equal(await phase(page), 'you');
  assert.deepEqual(await stones(page), ['9,9', '5,5']);
  assert.match(await notice(), /after \d+ ms, over its 200 ms/);
  assert.equal(await page.$eval('#moves li:last-child', (li) => li.classList.contains('late')), true);
  assert.equal(await retryShown(), false);
});
