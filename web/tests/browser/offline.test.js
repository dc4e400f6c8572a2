// How the page is run: opened as a file it says it must be served and how; served once it
// installs as an app, a new build replaces its offline copy, and with the server gone it
// still loads, plays and solves from its service worker.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { startBrowser, statusText, stones, exchange, solverLoaded, drawn, SITE, SHOTS, PHONE } from './chromium.js';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '../../..');
const stamp = path.join(repo, 'web/stamp-service-worker.mjs');

// A copy of the built site, for a "new build" made by changing a file and stamping again.
const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'quintet-site-'));
fs.cpSync(SITE, copy, { recursive: true });

let chrome, page;
before(async () => {
  chrome = await startBrowser(copy);
  page = await chrome.newPage();
});
after(async () => {
  await chrome?.close();
  fs.rmSync(copy, { recursive: true, force: true });
});

const controlled = (p) => p.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 15000 });
const cacheNames = (p) => p.evaluate(() => caches.keys());
const versionOf = (dir) => /^const VERSION = "([0-9a-f]+)";$/m.exec(fs.readFileSync(path.join(dir, 'sw.js'), 'utf8'))[1];

test('opened as a file, the page says it must be served, and how', async () => {
  const p = await chrome.newPage(PHONE);
  await p.goto(`file://${path.join(SITE, 'index.html')}`, { waitUntil: 'load' });
  const notice = await p.waitForSelector('#file-notice', { visible: true, timeout: 5000 });
  const text = await notice.evaluate((n) => n.textContent);
  assert.match(text, /has to be served/);
  assert.match(text, /web\/serve\.sh/);
  assert.match(text, /any static web server/);
  assert.doesNotMatch(await p.$eval('#brain-name', (e) => e.textContent), /Loading/);
  assert.doesNotMatch(await statusText(p), /Loading|Starting/);
  // Nothing that cannot work is offered: no board, no review buttons, no settings.
  assert.deepEqual(await p.$$eval('.board-wrap, .review, .side', (es) => es.map((e) => getComputedStyle(e).display)),
    ['none', 'none', 'none']);
  await p.screenshot({ path: path.join(SHOTS, 'opened-as-file.png') });
  await p.close();
});

test('served, the page has what a phone needs to install it', async () => {
  await chrome.open(page, '#first=you&time=200');
  await controlled(page);
  const cdp = await page.createCDPSession();
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
  assert.equal(manifest.display, 'standalone');
  for (const size of ['192x192', '512x512']) assert.ok(manifest.icons.some((i) => i.sizes === size), `no ${size} icon`);
  // The offline copy holds this build, under its version.
  assert.deepEqual(await cacheNames(page), [`quintet ${chrome.server.url} ${versionOf(copy)}`]);
});

test('a new build replaces the offline copy', async () => {
  const old = versionOf(copy);
  const index = path.join(copy, 'index.html');
  fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('<title>', '<title>rebuilt '));
  execFileSync('node', [stamp, copy]);
  assert.notEqual(versionOf(copy), old);
  // The reload still shows the copy it was served from: the new one waits beside it, and
  // the page offers to reload; only that reload drops the old copy.
  await page.reload({ waitUntil: 'domcontentloaded' });
  await page.waitForSelector('#update-notice', { visible: true, timeout: 15000 });
  assert.doesNotMatch(await page.title(), /^rebuilt /);
  assert.equal((await cacheNames(page)).length, 2);
  await page.screenshot({ path: path.join(SHOTS, 'new-build-ready.png') });
  await Promise.all([page.waitForNavigation({ waitUntil: 'domcontentloaded' }), page.click('#update-notice button')]);
  assert.match(await page.title(), /^rebuilt /);
  await page.waitForFunction(async () => (await caches.keys()).length === 1, { timeout: 15000 });
  assert.deepEqual(await cacheNames(page), [`quintet ${chrome.server.url} ${versionOf(copy)}`]);
});

test('with the server gone, a reload is served by the service worker and the brain plays', async () => {
  await controlled(page);
  await chrome.server.close();
  assert.equal(await page.evaluate(() => fetch('not-in-the-copy').then(() => 'answered', () => 'failed')), 'failed');
  await chrome.open(page, '#first=brain&time=200');
  await page.waitForFunction(() => document.querySelectorAll('.stones circle').length === 1, { timeout: 30000 });
  assert.deepEqual(await stones(page), ['10,10']);
  assert.match(await page.title(), /^rebuilt /);
  const ok = (await exchange(page)).find((e) => e.dir === 'recv' && e.line === 'OK');
  console.log(`offline, from the service worker: page open -> first answer (OK to START) ${ok.t.toFixed(0)} ms`);
  // The solver's worker comes from the copy too.
  await solverLoaded(page);
  await page.click('#solve');
  await page.waitForFunction(() => window.quintet.finder.phase === 'shown', { timeout: 15000 });
  await drawn(page);
  assert.equal(await page.$eval('#solve-status', (e) => e.textContent), 'No forced win for white: no VCF of 20 attacker moves or fewer.');
  await page.click('.hits rect[data-x="9"][data-y="9"]');
  await page.waitForFunction(() => document.querySelectorAll('.stones circle').length === 3, { timeout: 15000 });
});
