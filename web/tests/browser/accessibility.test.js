// What every player can read and reach, in headless Chromium against the real wasm brain:
// axe-core finds no violation on the desktop, phone, dark, renju and review views, on a
// game with variations in its move list, in the middle of a swap2 opening, in the set-up
// editor with a renju opening, with an SGF file of two games open, with the threats
// shown on a renju game and with a forced win found, its line on the board (desktop, and a
// dark phone); the
// chart's move numbers, the board's edge names and the review's buttons fit a phone; the
// hint's ring stands out on the board in both themes.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { createRequire } from 'node:module';
import { startBrowser, click, stonesShownAre, drawn, solverLoaded, SHOTS, DESKTOP, PHONE, RENJU_THREATS } from './chromium.js';

// axe-core is a dev dependency of the tests, injected into the page; the site never ships it.
const AXE = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
const here = path.dirname(fileURLToPath(import.meta.url));
const ON_ITS_SIDE = { width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
// 15 x 15: white lets black's three become an open four (move 6); black, with five at
// 11,7 on the board, plays 1,13 (9). Its analysis marks both.
const MISSED = '7,7;0,0;8,7;0,2;9,7;0,4;10,7;6,7;1,13;11,7;12,12';
// A renju game at move 45, white to move, with a VCF of 6; a standard game at move 10, black
// to move, with a VCT of 6 whose defences the panel offers.
const RENJU_45 = '9,9;10,9;10,10;11,11;8,8;11,9;11,8;7,8;7,7;6,6;10,8;11,7;9,8;12,8;9,7;9,10;9,5;9,6;10,6;11,5;6,10;7,9;8,6;6,8;10,4;11,3;10,5;10,7;11,6;6,4;6,7;8,7;10,3;10,2;9,4;8,3;8,5;7,6;12,1;11,2;7,5;6,5;11,4;8,4;9,2';
const THREES = '7,7;6,6;7,6;7,5;5,7;8,7;7,8;8,4;8,8;9,8';
// A game of three lines, the one played a side line: others at moves 2 and 4.
const VARIED = '7,7;8,8;9,9;6,6;10,10&lines=2:5,5;4,4/1:8,6&line=1';

let chrome;
before(async () => { chrome = await startBrowser(); });
after(async () => { await chrome?.close(); });


async function violations(p) {
  await p.addScriptTag({ path: AXE });
  return p.evaluate(async () => (await window.axe.run(document)).violations
    .flatMap((v) => v.nodes.map((n) => `${v.id}: ${n.target.join(' ')}: ${n.failureSummary.replace(/\s+/g, ' ')}`)));
}

// A game studied as a player does: the brain's search shown after a move of the person,
// the analysis marking a missed win, the move list long enough to scroll.
async function studied(viewport, scheme) {
  const p = await chrome.newPage(viewport);
  await p.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
  await chrome.open(p, `#first=brain&time=5000&size=15&moves=${MISSED}`);
  await p.waitForFunction(() => document.getElementById('brain-name').textContent.includes('quintet'), { timeout: 30000 });
  await click(p, 3, 12);
  await p.waitForFunction(() => document.querySelectorAll('#moves li').length === 13 && !document.getElementById('considered').hidden, { timeout: 30000 });
  await solverLoaded(p);
  await p.click('#analyse');
  await p.waitForFunction(() => window.quintet.analysis.phase === 'done' && window.quintet.forced.phase === 'done', { timeout: 60000 });
  await drawn(p);
  return p;
}

// Both sides' threats on the board; forgotten again, so that the views opened after this
// one open without them.
async function threatsShown(viewport, scheme) {
  const p = await chrome.newPage(viewport);
  await p.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
  await chrome.open(p, RENJU_THREATS);
  await stonesShownAre(p, 12);
  await p.click('label[for=threats-both]');
  await p.waitForSelector('.board .threat');
  await p.evaluate(() => localStorage.removeItem('quintet.threats'));
  return p;
}

// A forced win found by the solver, its line drawn on the board and listed in its panel.
async function forcedWin(viewport, scheme, hash, kind) {
  const p = await chrome.newPage(viewport);
  await p.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
  await chrome.open(p, hash);
  await solverLoaded(p);
  await p.click(`label[for=solver-kind-${kind}]`);
  await p.click('#solve');
  await p.waitForFunction(() => window.quintet.finder.phase === 'shown' && document.querySelector('.board .ghost'), { timeout: 30000 });
  await p.click('#solve-back');
  await drawn(p);
  return p;
}

const VIEWS = [
  ['desktop', () => studied(DESKTOP, 'light')],
  ['phone', () => studied(PHONE, 'light')],
  ['dark', () => studied(DESKTOP, 'dark')],
  ['dark phone', () => studied(PHONE, 'dark')],
  ['review', async () => {
    const p = await studied(DESKTOP, 'light');
    await p.evaluate(() => window.quintet.showMove(9));
    await stonesShownAre(p, 9);
    return p;
  }],
  ...[['variations', DESKTOP, 'light'], ['variations, dark phone', PHONE, 'dark']].map(([name, viewport, scheme]) => [name, async () => {
    const p = await chrome.newPage(viewport);
    await p.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
    await chrome.open(p, `#brain=off&size=15&moves=${VARIED}`);
    await p.evaluate(() => window.quintet.showMove(3));
    await p.waitForFunction(() => document.querySelectorAll('#moves .alt').length === 2 && !document.getElementById('line-actions').hidden);
    return p;
  }]),
  ['mid-swap2, phone', async () => {
    const p = await chrome.newPage(PHONE);
    await chrome.open(p, '#brain=off&size=15');
    await p.click('#setup-start');
    await p.click('#swap2-start');
    for (const [x, y] of [[7, 7], [8, 6], [6, 6]]) { await click(p, x, y); await drawn(p); }
    await p.waitForFunction(() => !document.getElementById('swap-add').hidden);
    return p;
  }],
  ['set-up from a renju opening', async () => {
    const p = await chrome.newPage(DESKTOP);
    await chrome.open(p, '#brain=off&size=15&rule=renju');
    await p.click('#setup-start');
    await p.select('#setup-opening', 'D1');
    await p.waitForFunction(() => document.querySelectorAll('.stones circle').length === 3);
    return p;
  }],
  ['an SGF file of two games', async () => {
    const p = await chrome.newPage(DESKTOP);
    await chrome.open(p, '#first=you');
    await (await p.$('#import-file')).uploadFile(path.join(here, '../page/sgf-fixtures/cgc-standard-two-games.sgf'));
    await p.waitForFunction(() => !document.getElementById('record-games').hidden && !document.getElementById('record-result').hidden);
    return p;
  }],
  ['threats, renju', () => threatsShown(DESKTOP, 'light')],
  ['threats, renju, dark phone', () => threatsShown(PHONE, 'dark')],
  ['a forced win, renju', () => forcedWin(DESKTOP, 'light', `#rule=renju&brain=off&size=15&moves=${RENJU_45}`, 'vcf')],
  ['a forced win, its defences to choose, dark phone', () => forcedWin(PHONE, 'dark', `#rule=standard&brain=off&size=15&moves=${THREES}`, 'vct')],
  ['renju', async () => {
    const p = await chrome.newPage(DESKTOP);
    await chrome.open(p, '#rule=renju&brain=off&moves=5,5;0,0;6,5;0,2;7,6;0,4;7,7;0,6');
    await p.waitForFunction(() => document.querySelectorAll('.fouls g').length === 1);
    return p;
  }],
];

for (const [name, open] of VIEWS) {
  test(`axe-core finds no violation: ${name}`, async () => {
    const p = await open();
    assert.deepEqual(await violations(p), []);
    await p.close();
  });
}

// Two people's game of `n` moves on 15 x 15 with no five: (x + 2y) mod 4 gives no run of three.
function longGame(n) {
  const black = [], white = [];
  for (let y = 0; y < 15; y++) for (let x = 0; x < 15; x++) ((x + 2 * y) % 4 < 2 ? black : white).push([x, y]);
  return black.flatMap((b, i) => (white[i] ? [b, white[i]] : [b])).slice(0, n).map((c) => c.join(',')).join(';');
}

for (const [name, viewport] of [['desktop', DESKTOP], ['phone', PHONE]]) {
  test(`the chart keeps its last move number whole in games of 100 and 198 moves (${name})`, async () => {
    const p = await chrome.newPage(viewport);
    for (const n of [100, 198]) {
      await chrome.open(p, `#brain=off&size=15&moves=${longGame(n)}`);
      await p.waitForFunction((k) => document.querySelectorAll('#moves li').length === k, {}, n);
      await p.click('#analyse');
      await p.waitForFunction(() => window.quintet.analysis.done >= 1, { timeout: 60000 });
      await p.click('#analysis-cancel');
      await drawn(p);
      const labels = await p.$$eval('#score-chart .axis.move', (ts) => ts.map((t) => {
        const box = t.getBoundingClientRect(), chart = document.getElementById('score-chart').getBoundingClientRect();
        return { text: t.textContent, inside: box.left >= chart.left && box.right <= chart.right };
      }));
      assert.deepEqual(labels, ['1', String(n / 2), String(n)].map((text) => ({ text, inside: true })));
      if (n === 198) {
        await p.$eval('#analysis-title', (h) => h.scrollIntoView());
        await p.screenshot({ path: path.join(SHOTS, `chart-198-${name}.png`) });
      }
    }
    await p.close();
  });
}

test('on a phone, upright and on its side, a 20 x 20 board names its edges at 10 px or more', async () => {
  for (const viewport of [PHONE, ON_ITS_SIDE]) {
    const p = await chrome.newPage(viewport);
    await chrome.open(p, '#brain=off');
    await p.waitForFunction(() => document.querySelectorAll('.coords text').length === 40);
    const px = await p.$eval('#board', (svg) => parseFloat(getComputedStyle(svg.querySelector('.coords text')).fontSize)
      * svg.getBoundingClientRect().width / svg.viewBox.baseVal.width);
    assert.ok(px >= 10, `edge names ${px.toFixed(2)} px at ${viewport.width} x ${viewport.height}`);
    // And none is cut by the screen's edge.
    assert.ok(await p.$$eval('.coords text', (ts) => ts.every((t) => t.getBoundingClientRect().left >= 0)), 'an edge name is cut');
    await p.close();
  }
});

test('on a phone, upright and on its side, the review\'s buttons stay on one row, live and reviewing', async () => {
  for (const viewport of [PHONE, ON_ITS_SIDE]) {
    const p = await chrome.newPage(viewport);
    await chrome.open(p, `#first=brain&time=5000&size=15&moves=${MISSED}`);
    await stonesShownAre(p, 11);
    // Each one's middle on the same line as the first's.
    const oneRow = () => p.$$eval('.review > :not([hidden])', (es) => es.map((e) => e.getBoundingClientRect())
      .every((r, _, all) => Math.abs(r.top + r.height / 2 - (all[0].top + all[0].height / 2)) < 4));
    assert.ok(await oneRow(), `live, ${viewport.width} px wide`);
    await p.evaluate(() => window.quintet.showMove(4));
    await stonesShownAre(p, 4);
    assert.equal(await p.$eval('#review-at', (e) => e.innerText), '4 of 11');
    assert.ok(await oneRow(), `reviewing, ${viewport.width} px wide`);
    await p.$eval('.review', (e) => e.scrollIntoView({ block: 'center' }));
    await p.screenshot({ path: path.join(SHOTS, `review-buttons-phone-${viewport.width}.png`) });
    await p.close();
  }
});

test('the hint\'s ring stands out on the board in both themes', async () => {
  for (const scheme of ['light', 'dark']) {
    const p = await chrome.newPage(DESKTOP);
    await p.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
    await chrome.open(p, '#brain=off&size=15&moves=7,7');
    await p.waitForFunction(() => document.getElementById('brain-name').textContent.includes('quintet'));
    await p.click('#hint');
    await p.waitForSelector('.hint-mark', { timeout: 20000 });
    const ratio = await p.evaluate(() => {
      const lum = (c) => {
        const [r, g, b] = c.match(/\d+/g).slice(0, 3).map((v) => Number(v) / 255).map((v) => (v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4));
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
      };
      const [a, b] = [getComputedStyle(document.querySelector('.hint-mark')).stroke, getComputedStyle(document.querySelector('.board .wood')).fill].map(lum);
      return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
    });
    assert.ok(ratio >= 3, `the ring is ${ratio.toFixed(2)}:1 against the wood (${scheme})`);
    await p.close();
  }
});
