// Headless Debian chromium under puppeteer-core, a page server, and the page as the
// browser tests open it.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';
import { serveStatic } from './static-server.js';
import { instrumentPage } from './exchange.js';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
// The built site the tests serve, where they leave their screenshots, and the screens they use.
export const SITE = process.env.SITE_DIR || path.join(repo, 'build-web/site');
export const SHOTS = path.join(repo, 'build-web/screenshots');
export const DESKTOP = { width: 1280, height: 800 };
export const PHONE = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
// Renju, two people, black to move. Black's three across f8-h8 (5..7,7) is open at e8 only:
// i8 (8,7) would also make the i9-i11 column a four, a double four. White's three k3-m3 is
// open at both ends.
export const RENJU_THREATS = '#rule=renju&brain=off&size=15&moves=5,7;8,3;6,7;10,12;7,7;11,12;8,4;12,12;8,5;0,0;8,6;14,0';

function findChromium() {
  if (process.env.CHROME_PATH) return process.env.CHROME_PATH;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try { return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim(); } catch { /* next */ }
  }
  throw new Error('no chromium found: apt-get install -y chromium, or set CHROME_PATH');
}

// Serves `site` and starts a browser with a fresh profile. `pageErrors` collects uncaught
// errors of every page opened through `open`.
export async function startBrowser(site = SITE) {
  fs.mkdirSync(SHOTS, { recursive: true });
  const server = await serveStatic(site);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quintet-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, pipe: true, userDataDir: profile, args });
  const pageErrors = [];
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'quintet-downloads-'));
  let loads = 0;
  return {
    server,
    pageErrors,
    async newPage(viewport = { width: 1280, height: 900 }) {
      const p = await browser.newPage();
      await p.setViewport(viewport);
      await p.evaluateOnNewDocument(instrumentPage);
      p.on('pageerror', (e) => pageErrors.push(e.message));
      // A query and its look in one evaluation: puppeteer's own $eval and $$eval query in one
      // round trip and look in another, and a frame drawn between them leaves the look to
      // elements no longer on the page (no box, no style).
      const atOnce = (all) => (selector, fn, ...args) => {
        const sel = JSON.stringify(selector);
        const found = all ? `[...document.querySelectorAll(${sel})]`
          : `(document.querySelector(${sel}) ?? (() => { throw new Error(${JSON.stringify(`failed to find element matching selector "${selector}"`)}); })())`;
        return p.evaluate(`(${fn})(${found}, ...${JSON.stringify(args)})`);
      };
      p.$eval = atOnce(false);
      p.$$eval = atOnce(true);
      return p;
    },
    // A fresh load with a game in the address (a new query, so never a mere hash change).
    open: (p, hash = '') => p.goto(`${server.url}?load=${++loads}${hash}`, { waitUntil: 'domcontentloaded' }),
    // A new page at `viewport` on the game of `hash`, its brain and its solver loaded.
    async loaded(viewport, hash) {
      const p = await this.newPage(viewport);
      await this.open(p, hash);
      await brainLoaded(p);
      await solverLoaded(p);
      return p;
    },
    // The bytes of the file `name` that a click on `selector` saves.
    async saved(p, selector, name) {
      const file = path.join(downloads, name);
      fs.rmSync(file, { force: true });
      await (await p.createCDPSession()).send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
      await p.click(selector);
      for (let i = 0; i < 100 && !fs.existsSync(file); i++) await new Promise((r) => setTimeout(r, 50));
      return fs.readFileSync(file);
    },
    async close() {
      await browser.close();
      await server.close();
      fs.rmSync(profile, { recursive: true, force: true });
      fs.rmSync(downloads, { recursive: true, force: true });
      assert.deepEqual(pageErrors, [], 'errors in the page');
    },
  };
}

// The page draws a change on the next animation frame: waits for it.
export const drawn = (p) => p.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));

// What the tests read off the page.
export const phase = (p) => p.$eval('#status', (e) => e.dataset.phase);
export const statusText = (p) => p.$eval('#status-text', (e) => e.textContent);
export const stones = (p) => p.$$eval('.stones circle', (cs) => cs.map((c) => `${c.dataset.x},${c.dataset.y}`));
// An element's text, '' while it is hidden.
export const shownText = (p, sel) => p.$eval(sel, (e) => (e.hidden ? '' : e.textContent));
// Waits for the brain to have loaded and said its name.
export const brainLoaded = (p) => p.waitForFunction(() => document.getElementById('brain-name').textContent.includes('quintet'), { timeout: 30000 });
// Waits for the solver's modules, which load once the page has started.
export const solverLoaded = (p) => p.waitForFunction(() => Boolean(window.quintet && window.quintet.finder), { timeout: 30000 });
// Waits for the board to show n stones.
export const stonesShownAre = (p, n) => p.waitForFunction((k) => document.querySelectorAll('.stones circle').length === k, {}, n);
export const movesListed = (p) => p.$$eval('#moves li', (ls) => ls.map((l) => `${l.dataset.x},${l.dataset.y},${l.dataset.by}`));
export const listedCount = (p, n) => p.waitForFunction((k) => document.querySelectorAll('#moves li').length === k, {}, n);
export const click = (p, x, y) => p.click(`.hits rect[data-x="${x}"][data-y="${y}"]`);
export const exchange = (p) => p.evaluate(() => window.__test.exchange.slice());
// The lines the page sent from exchange entry `from` on.
export const sentSince = async (p, from) => (await exchange(p)).slice(from).filter((e) => e.dir === 'send').map((e) => e.line);
