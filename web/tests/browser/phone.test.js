// The page on a phone, upright and on its side: the whole board in view, a tap that shows
// the stone and a second tap that plays it; what a screen reader hears; the dark theme.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { startBrowser, statusText, stones, exchange, SHOTS, PHONE } from './chromium.js';

const PHONES = [
  { name: 'upright', width: 390, height: 844 },
  { name: 'on its side', width: 844, height: 390 },
];

let chrome;
before(async () => {
  chrome = await startBrowser();
});
after(async () => { await chrome?.close(); });

const cell = (x, y) => `.hits rect[data-x="${x}"][data-y="${y}"]`;
const previewed = (p) => p.$$eval('.preview .stone', (cs) => cs.map((c) => `${c.dataset.x},${c.dataset.y}`));
const moveRequests = async (p) => (await exchange(p)).filter((e) => e.dir === 'send' && /^(TURN|BOARD|BEGIN)/.test(e.line)).length;
const size = (p) => p.$$eval('.hits rect', (rs) => Math.round(Math.sqrt(rs.length)));

// Where a tap on the centre of cell (x, y) lands, with the page as it is scrolled now:
// true when it is that cell's own target, on the screen.
const tapLands = (p, x, y) => p.$eval(cell(x, y), (r) => {
  const b = r.getBoundingClientRect();
  const cx = b.left + b.width / 2, cy = b.top + b.height / 2;
  return cx >= 0 && cy >= 0 && cx < innerWidth && cy < innerHeight && document.elementFromPoint(cx, cy) === r;
});

for (const phone of PHONES) {
  test(`a phone ${phone.name} (${phone.width} x ${phone.height}): the board fits, a tap shows the stone, a second tap plays it`, async () => {
    const p = await chrome.newPage({ width: phone.width, height: phone.height, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    await chrome.open(p, '#first=you&time=200');
    await p.waitForFunction(() => window.__test.exchange.some((e) => e.line.startsWith('OK')), { timeout: 30000 });
    const box = await (await p.$('#board')).boundingBox();
    const cellBox = await (await p.$(cell(0, 0))).boundingBox();
    console.log(`${phone.width} x ${phone.height}: board ${box.width.toFixed(0)} px, a cell ${cellBox.width.toFixed(1)} CSS px`);
    assert.ok(await p.evaluate(() => document.documentElement.scrollWidth <= innerWidth), 'the page scrolls sideways');
    if (phone.width < phone.height) assert.ok(box.width >= phone.width - 2, `board ${box.width} px wide on a ${phone.width} px screen`);
    // On its side the whole board is on the screen as the page opens, every corner tappable.
    const n = await size(p);
    for (const [x, y] of [[0, 0], [n - 1, 0], [0, n - 1], [n - 1, n - 1]]) {
      if (phone.width > phone.height) assert.ok(await tapLands(p, x, y), `cell ${x},${y} is off the screen or covered`);
    }

    await p.tap(cell(9, 9));
    assert.deepEqual(await previewed(p), ['9,9']);
    await p.tap(cell(9, n - 1)); // another cell moves the preview, on the bottom row
    assert.deepEqual(await previewed(p), [`9,${n - 1}`]);
    assert.equal(await p.$eval('.preview-tag text', (t) => t.textContent), 'j1: tap again to play');
    assert.deepEqual(await stones(p), []);
    assert.equal(await moveRequests(p), 0, 'a preview asked the brain for a move');
    await p.screenshot({ path: path.join(SHOTS, `phone-${phone.width}x${phone.height}-preview.png`) });

    await p.tap(cell(9, n - 1));
    await p.waitForFunction(() => document.querySelectorAll('.stones circle').length === 2, { timeout: 15000 });
    assert.deepEqual((await stones(p))[0], `9,${n - 1}`);
    assert.deepEqual(await previewed(p), []);
    // A tap on a taken cell shows nothing; a preview does not survive the brain's move.
    const brainCell = (await stones(p))[1].split(',').map(Number);
    await p.tap(cell(...brainCell));
    assert.deepEqual(await previewed(p), []);
    await p.tap(cell(0, 0));
    assert.deepEqual(await previewed(p), ['0,0']);
    await p.click('#undo'); // a mouse on the button: the game changes under the preview
    await p.waitForFunction(() => document.querySelectorAll('.stones circle').length === 0);
    assert.deepEqual(await previewed(p), []);
    await p.tap(cell(10, 10));
    await p.tap(cell(10, 10));
    await p.waitForFunction(() => document.querySelectorAll('.stones circle').length === 2, { timeout: 15000 });
    await p.screenshot({ path: path.join(SHOTS, `phone-${phone.width}x${phone.height}.png`) });
    await p.close();
  });
}

test('a mouse click still plays at once', async () => {
  const p = await chrome.newPage();
  await chrome.open(p, '#first=you&time=200');
  await p.click(cell(7, 7));
  await p.waitForFunction(() => document.querySelectorAll('.stones circle').length === 2, { timeout: 15000 });
  assert.deepEqual(await previewed(p), []);
  await p.close();
});

test('a screen reader hears where the brain played, and whose stone the cursor is on', async () => {
  const p = await chrome.newPage();
  await chrome.open(p, '#first=brain&time=200');
  await p.waitForFunction(() => document.querySelectorAll('.stones circle').length === 1, { timeout: 30000 });
  assert.equal(await p.$eval('#status-text', (s) => s.getAttribute('role')), 'status');
  assert.match(await statusText(p), /^The brain played k10\. Your move \(white\)/);
  const label = () => p.$eval('#board', (b) => b.getAttribute('aria-label'));
  await p.$eval('#board', (b) => b.focus());
  // The cursor starts on 9,9.
  for (const key of ['ArrowRight', 'ArrowDown']) await p.keyboard.press(key);
  assert.equal(await label(), 'Board, cursor on k10: the brain\'s stone (black).');
  await p.keyboard.press('ArrowRight');
  assert.equal(await label(), 'Board, cursor on l10: empty. Enter plays there.');
  await p.keyboard.press('Enter');
  await p.waitForFunction(() => document.querySelectorAll('.stones circle').length === 3, { timeout: 15000 });
  assert.equal(await label(), 'Board, cursor on l10: your stone (white).');
  const [x, y] = (await stones(p))[2].split(',').map(Number);
  assert.match(await statusText(p), new RegExp(`^The brain played ${'abcdefghijklmnopqrst'[x]}${20 - y}\\. Your move \\(white\\)`));
  await p.close();
});

test('the dark theme follows the system setting', async () => {
  const luminance = (p, selector, prop) => p.$eval(selector, (e, k) => {
    const [r, g, b] = getComputedStyle(e)[k].match(/\d+/g).map(Number);
    return (0.2126 * r + 0.7152 * g + 0.0722 * b) / 255;
  }, prop);
  for (const [scheme, viewport] of [['light', { width: 1280, height: 900 }], ['dark', { width: 1280, height: 900 }],
    ['dark', PHONE]]) {
    const p = await chrome.newPage(viewport);
    await p.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
    await chrome.open(p, '#first=you&time=200&moves=9,9;10,10;8,8;10,9');
    await p.waitForFunction(() => document.querySelectorAll('.stones circle').length === 4);
    const page = await luminance(p, 'body', 'backgroundColor');
    const text = await luminance(p, 'body', 'color');
    const panel = await luminance(p, '.panel', 'backgroundColor');
    const button = await luminance(p, '#undo', 'backgroundColor');
    if (scheme === 'dark') {
      assert.ok(page < 0.15 && panel < 0.2 && button < 0.25 && text > 0.8, `dark: page ${page}, panel ${panel}, button ${button}, text ${text}`);
    } else {
      assert.ok(page > 0.85 && text < 0.2, `light: page ${page}, text ${text}`);
    }
    if (scheme === 'dark') await p.screenshot({ path: path.join(SHOTS, `dark-${viewport.width}x${viewport.height}.png`) });
    await p.close();
  }
});
